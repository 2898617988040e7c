#pragma once

#include "widgets/controls/Tappable.h"

#include <QPixmap>

namespace qv {

/// A picture that can be tapped, in the middle of a round, finger-sized target.
class IconButton : public Tappable {
    Q_OBJECT
public:
    /// Without a tint the picture keeps its own colours.
    IconButton(const QString& art, const QString& name, const QColor& tint = {});

    void setArt(const QString& art, const QColor& tint = {});
    /// Changes the size of the target; the picture stays as it is.
    void setSide(int side);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap _picture;
};

/// A white icon on the action bar.
class HeaderButton : public IconButton {
public:
    HeaderButton(const QString& sourceName, const QString& name);
};

} // namespace qv
