#pragma once

#include "screens/QVView.h"

namespace qv {

class SettingsItemRenderer;

/// The last tab: the PIN, the time of the last sync, the version, "Sync Now" and "Log Out".
class SettingsView : public QVView {
    Q_OBJECT
public:
    SettingsView();

    /// Brings the time of the last sync up to date.
    void refreshPage() override;

protected:
    void createChildren() override;
    void _determineBackButton() override;
    void _backButtonClick() override;

private:
    QWidget* _buildLinkList();
    void _setupPin();
    void _syncNow();
    void _logOut();
    void _signOut();

    SettingsItemRenderer* _lastSync = nullptr;
};

} // namespace qv
