#pragma once

#include <QLabel>

namespace qv {

/// A piece of art as a widget, for decoration beside a text.
class Picture : public QLabel {
public:
    /// Without a tint the art keeps its own colours; without a height, its own size.
    explicit Picture(const QString& art, const QColor& tint = {}, int height = 0);

    void setArt(const QString& art, const QColor& tint = {});

private:
    int _height;
};

} // namespace qv
