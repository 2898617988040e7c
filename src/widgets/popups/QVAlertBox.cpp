/*
 * Fills a box with a message and one or two buttons that both lead to answer(), and centres it in
 * the window.
 */
#include "widgets/popups/QVAlertBox.h"

#include "widgets/controls/Label.h"

namespace qv {
namespace {
constexpr Dp widest{400};
constexpr int widthPercent = 80;
} // namespace

QVAlertBox::QVAlertBox(Kind kind, const QString& message, const QString& title, const QString& yesLabel,
                       const QString& noLabel)
{
    setObjectName("qvAlertBox");
    closeOnBackKey = kind == QV_ALERT;
    setTitle(title);
    addItem(new Label(message));
    addButton(yesLabel.isEmpty() ? "OK" : yesLabel, Button::Look::Primary, [this] { answer(true); });
    if (kind == QV_CONFIRM)
        addButton(noLabel.isEmpty() ? "Cancel" : noLabel, Button::Look::Secondary, [this] { answer(false); });
}

void QVAlertBox::answer(bool yes)
{
    if (!isOpen())
        return;
    // Closing first makes a second tap stop at the check above, and lets listeners of closed()
    // finish before answered() goes out.
    close();
    emit answered(yes);
}

QRect QVAlertBox::_geometryIn(QSize window) const
{
    // 80 percent of a 360 wide window is 288, unless `widest` is less. The height follows from
    // that width.
    const int width = std::min<int>(widest, window.width() * widthPercent / 100);
    const int height = std::min(_contentHeight(width), std::max(window.height() - 2 * space::m, 0));
    return {(window.width() - width) / 2, (window.height() - height) / 2, width, height};
}

} // namespace qv
