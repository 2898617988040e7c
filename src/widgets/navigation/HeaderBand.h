#pragma once

#include <QWidget>

class QGridLayout;

namespace qv {

class Label;
class Picture;
class SimpleTextInput;

/// The white band above a tab's screens: the logo, the user's name over the connection status, and the
/// search row. In a wide window all three share one line.
class HeaderBand : public QWidget {
    Q_OBJECT
public:
    HeaderBand();

    void setUserName(const QString& name);
    void setOffline(bool offline);
    void setNameVisible(bool visible);
    void setSearchVisible(bool visible);
    /// Chooses the logo and the arrangement that suit the device and the band's width.
    void resizeTop(bool isPhone);
    void focusSearch();
    void clearSearch();

signals:
    void searchRequested(const QString& term);

private:
    QWidget* _buildNameBand();
    QWidget* _buildSearchRow();

    QGridLayout* _grid;
    Picture* _logo;
    Label* _userName;
    Label* _offlineStatus;
    SimpleTextInput* _searchInput;
    QWidget* _cgroup;
    QWidget* _sgroup;
};

} // namespace qv
