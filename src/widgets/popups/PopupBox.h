#pragma once

#include "support/Response.h"
#include "widgets/controls/Button.h"

#include <QPointer>
#include <QWidget>

class QVBoxLayout;

namespace qv {

class Label;
class Scrim;
class ScrollArea;

/// A panel floating inside the window. From top to bottom it holds a title, a scrolling content column,
/// elements that size themselves, and a row of buttons; each takes room only once it is used. The box
/// follows its content and the window's size by itself and never outgrows the window.
/// It is made for one showing; PopupService opens and deletes it.
class PopupBox : public QWidget {
    Q_OBJECT
public:
    ~PopupBox() override;

    /// A modal box dims the window and keeps taps and keys from everything beneath. Over a window that is
    /// dimmed already, `dimmed` keeps its dark layer from fading in again.
    void open(QWidget* window, bool modal = true, bool dimmed = false);
    /// Does nothing when the box is not open.
    void close();
    bool isOpen() const { return _open; }
    /// Brings the box, with its dark layer, above all others.
    void bringToFront();
    bool isModal() const;
    /// Shows or hides the dark layer of a modal box, which still keeps what is beneath from taps. Only the
    /// topmost box dims, so that boxes stacked on one another do not darken the window twice.
    void setDimming(bool dimming);

    void setTitle(const QString& title);
    /// Puts a control, such as "Close", at the right end of the title line.
    void addTitleAction(QWidget* action);

    /// The content column. It scrolls when the box cannot be high enough.
    QVBoxLayout* vgroup();
    template <class Widget>
    Widget* addItem(Widget* element)
    {
        _addItem(element);
        return element;
    }
    void removeAllItems();

    /// Adds an element below the content column, from edge to edge: a list that does its own scrolling.
    template <class Widget>
    Widget* addElement(Widget* element)
    {
        _addElement(element);
        return element;
    }

    /// Appends a button to the bottom row, which always stays in reach.
    Button* addButton(const QString& label, Button::Look look, Action tapped = {});

    void setColors(const QColor& background, const QColor& border = {});
    void setCornerRadius(int radius);
    /// Sizes and places the box now, rather than on the next frame.
    void setSize();

    bool closeOnBackKey = false;

signals:
    /// On the frame after `open`.
    void opened();
    /// From `close`, whoever called it.
    void closed();

protected:
    PopupBox();

    virtual QRect _geometryIn(QSize window) const = 0;
    /// The height that shows everything at this width.
    int _contentHeight(int width) const;
    /// Keeps the box unseen for a moment after opening, so that a short wait does not flash.
    void _delayEntrance() { _delayed = true; }

    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void _addItem(QWidget* element);
    void _addElement(QWidget* element);
    void _fadeIn();

    QVBoxLayout* _frame;
    QWidget* _titleRow;
    Label* _title;
    ScrollArea* _body;
    QWidget* _buttonRow;
    QPointer<Scrim> _bg;
    QPointer<QWidget> _focusBefore;
    QColor _background = color::card;
    QColor _border;
    int _cornerRadius = metric::popupRadius;
    bool _open = false;
    bool _delayed = false;
};

} // namespace qv
