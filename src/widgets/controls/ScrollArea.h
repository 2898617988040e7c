#pragma once

#include <QScrollArea>

class QVBoxLayout;

namespace qv {

/// Makes any of Qt's scrolling widgets (a list, a text area) scroll by dragging and flicking, with a thin
/// passing indicator in place of scroll bars. A drag that starts on a row or a button does not tap it.
void makeKinetic(QAbstractScrollArea* area);

/// A transparent kinetic scroller around one column. It asks its layout for the room its content needs
/// and scrolls when it gets less; in the direction in which it does not scroll, the content fits it.
class ScrollArea : public QScrollArea {
    Q_OBJECT
public:
    explicit ScrollArea(Qt::Orientation direction = Qt::Vertical);

    /// The content's layout, without margins at first.
    QVBoxLayout* column() const { return _column; }

    int scrollPosition() const;
    /// Scrolls on the next frame, when content added just now has been laid out. A later call wins.
    void vscrollTo(int scrollPos = 0);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    Qt::Orientation _direction;
    QVBoxLayout* _column;
};

} // namespace qv
