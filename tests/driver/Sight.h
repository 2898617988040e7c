#pragma once

#include <QList>
#include <QPoint>
#include <QString>

class QAccessibleInterface;
class QWidget;

namespace qv {

/// Something on screen that has a text, found as a screen reader would find it.
struct Sight {
    QString text;
    QAccessibleInterface* element = nullptr;
    /// The widget that is, or draws, the element.
    QWidget* widget = nullptr;

    bool isControl() const;
    /// Scrolls the element into view and gives its middle, in the window's coordinates.
    QPoint reveal() const;
};

/// Everything shown in `root`, scrolled out of view or not, in reading order. An input appears under its
/// name and under its content.
QList<Sight> sightsIn(QWidget* root);

} // namespace qv
