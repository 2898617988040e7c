#pragma once

#include "widgets/style/Theme.h"

#include <QAbstractButton>

namespace qv {

/// Anything that can be tapped: it darkens under the finger and emits `clicked`. Give it a layout with
/// labels and pictures, or paint over it in a subclass. Inside a Card it keeps to the card's corners.
class Tappable : public QAbstractButton {
    Q_OBJECT
public:
    /// `name` is what a screen reader says, and what a journey taps by.
    explicit Tappable(const QString& name = {});

    void setFill(const QColor& resting, const QColor& pressed, const QColor& edge = {});
    void setCornerRadius(int radius);

protected:
    /// Under the finger, or focused by someone who moves the focus with the keyboard.
    bool _lit() const;

    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QColor _resting = color::none;
    QColor _pressed = color::pressed;
    QColor _edge;
    int _radius = 0;
};

} // namespace qv
