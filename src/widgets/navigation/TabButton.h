#pragma once

#include "widgets/controls/Tappable.h"

#include <QPixmap>

namespace qv {

/// One button of the tab bar: an icon over a label, white on a dark red tile while its tab is selected. A
/// compact one, for a window that is short, puts the icon beside the label and takes less height.
class TabButton : public Tappable {
    Q_OBJECT
public:
    /// `key` names the icon.
    TabButton(const QString& key, const QString& label);

    void setCompact(bool compact);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    /// The navigator decides which tab is selected, not the tap.
    void nextCheckState() override {}

private:
    QPixmap _icon;
    QPixmap _selectedIcon;
    bool _compact = false;
};

} // namespace qv
