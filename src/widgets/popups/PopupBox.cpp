/*
 * Stacks a title row, a scrolling body and a button row in one vertical frame and takes the box
 * through opening and closing. open() hangs it in the window, puts a Scrim beneath it when modal,
 * places it and fades it in; close() hands the focus back, hides box and scrim and emits closed().
 * The rectangle comes from the subclass's _geometryIn(), asked again through setSize() whenever
 * the layout or the window's size changes. _bg is set only for a modal box, so it also answers
 * isModal().
 */
#include "widgets/popups/PopupBox.h"

#include "support/Guard.h"
#include "widgets/controls/Card.h"
#include "widgets/controls/FlowLayout.h"
#include "widgets/controls/Label.h"
#include "widgets/controls/ScrollArea.h"
#include "widgets/popups/Scrim.h"
#include "widgets/style/Painting.h"

#include <QApplication>
#include <QBoxLayout>
#include <QGraphicsOpacityEffect>
#include <QMouseEvent>
#include <QPainter>
#include <QVariantAnimation>

namespace qv {
namespace {
constexpr int fadeMs = 120;
constexpr int entranceDelayMs = 180;
constexpr int titleLines = 2;
} // namespace

PopupBox::PopupBox()
    : _frame(new QVBoxLayout(this)), _titleRow(new QWidget), _title(new Label({}, Text::Title)),
      _body(new ScrollArea), _buttonRow(new QWidget)
{
    const QMargins inset = margins(space::l, space::xs);
    _title->setMaxLines(titleLines);
    auto* titleLine = new QHBoxLayout(_titleRow);
    titleLine->setContentsMargins(inset);
    titleLine->addWidget(_title, 1);
    _body->column()->setContentsMargins(inset);
    (new FlowLayout(_buttonRow, FlowLayout::Fill::Justified))
        ->setContentsMargins(inset + QMargins(0, space::xs, 0, 0));

    // The size is decided by _geometryIn() alone; the layout must not impose a minimum taken from
    // the content.
    _frame->setSizeConstraint(QLayout::SetNoConstraint);
    _frame->setContentsMargins(margins(0, space::m));
    _frame->setSpacing(0);
    for (QWidget* part : std::initializer_list<QWidget*>{_titleRow, _body, _buttonRow}) {
        // Spare height goes to the body, while title and buttons keep their own. A layout skips
        // hidden widgets, so an unused part takes no room.
        _frame->addWidget(part, part == _body ? 1 : 0);
        part->hide();
    }
}

PopupBox::~PopupBox()
{
    // The scrim is created for the window, not for this box, so it does not go with the box's
    // children. If the window has deleted it already, the QPointer is null and this does nothing.
    delete _bg;
}

void PopupBox::open(QWidget* window, bool modal, bool dimmed)
{
    // Must come before setSize(), which returns at once while the box is not open.
    _open = true;
    setParent(window);
    window->installEventFilter(this);
    if (modal) {
        _focusBefore = window->focusWidget();
        _bg = new Scrim(window);
        // Opacity 0 is also the sign for _fadeIn() to fade the scrim in along with the box; at 1
        // it stays as it is.
        _bg->setOpacity(dimmed ? 1 : 0);
        _bg->show();
    }
    setSize();
    show();
    bringToFront();
    _fadeIn();
    callLater(this, [this] { emit opened(); });
}

void PopupBox::close()
{
    // The flag is cleared before anything else, so a nested or repeated call returns here and
    // closed() is emitted once per opening.
    if (!std::exchange(_open, false))
        return;
    // Hiding a focused widget would hand the focus to an arbitrary input, and raise the soft keyboard.
    const QWidget* focused = window()->focusWidget();
    // Only focus held by the box is moved: back to the widget that had it before opening if that
    // still exists and is visible, otherwise to the window.
    if (focused == this || isAncestorOf(focused))
        (_focusBefore && _focusBefore->isVisible() ? _focusBefore.data() : window())->setFocus();
    // Hidden and no longer open before closed() goes out: PopupService picks the next box to dim
    // in response to that signal and skips those that are not open.
    hide();
    if (_bg)
        _bg->hide();
    emit closed();
}

void PopupBox::bringToFront()
{
    // The scrim is raised first and the box after it, or the scrim would cover its own box. A
    // modal box also takes the focus each time it is raised.
    if (_bg) {
        _bg->raise();
        setFocus();
    }
    raise();
}

bool PopupBox::isModal() const
{
    return _bg;
}

void PopupBox::setDimming(bool dimming)
{
    if (_bg)
        _bg->setVisible(dimming && _open);
}

void PopupBox::setTitle(const QString& title)
{
    _title->setText(title);
    // An empty title hides the whole row, together with any action in it.
    _titleRow->setVisible(!title.isEmpty());
}

void PopupBox::addTitleAction(QWidget* action)
{
    _titleRow->layout()->addWidget(action);
    _titleRow->show();
}

QVBoxLayout* PopupBox::vgroup()
{
    // Asking for the column counts as using it, so the body becomes visible even before a widget
    // is added.
    _body->show();
    return _body->column();
}

void PopupBox::_addItem(QWidget* element)
{
    vgroup()->addWidget(element);
}

void PopupBox::removeAllItems()
{
    clearLayout(_body->column());
    _body->hide();
}

void PopupBox::_addElement(QWidget* element)
{
    // Elements line up above the buttons in the order they were added, and share spare height
    // equally with the body.
    _frame->insertWidget(_frame->indexOf(_buttonRow), element, 1);
}

Button* PopupBox::addButton(const QString& label, Button::Look look, Action tapped)
{
    auto* button = new Button(label, look);
    if (tapped)
        connect(button, &Button::clicked, this, std::move(tapped));
    _buttonRow->layout()->addWidget(button);
    _buttonRow->show();
    return button;
}

void PopupBox::setColors(const QColor& background, const QColor& border)
{
    _background = background;
    _border = border;
    update();
}

void PopupBox::setCornerRadius(int radius)
{
    _cornerRadius = radius;
    update();
}

void PopupBox::setSize()
{
    if (!_open)
        return;
    if (_bg)
        _bg->setGeometry(parentWidget()->rect());
    setGeometry(_geometryIn(parentWidget()->size()));
}

int PopupBox::_contentHeight(int width) const
{
    // Wrapped text gets taller as the box gets narrower, so the height is asked for at the given
    // width where the layout supports that.
    return _frame->hasHeightForWidth() ? _frame->totalHeightForWidth(width)
                                       : _frame->totalSizeHint().height();
}

void PopupBox::_fadeIn()
{
    auto* effect = new QGraphicsOpacityEffect;
    effect->setOpacity(0);
    setGraphicsEffect(effect);

    const int duration = fadeMs + (_delayed ? entranceDelayMs : 0);
    const bool fadesLayer = _bg && _bg->opacity() == 0;
    auto* fade = new QVariantAnimation(this);
    fade->setDuration(duration);
    // The delay is a negative start. Delayed, the fade lasts 300 ms and runs from 1 - 300/120 =
    // -1.5 to 1, crossing 0 after 180 ms; the clamp below keeps the box invisible until then.
    // Without a delay it starts at 0.
    fade->setStartValue(1.0 - double(duration) / fadeMs);
    fade->setEndValue(1.0);
    // With the effect as context, the connection ends when the effect is deleted, so the lambda
    // cannot reach a dead one.
    connect(fade, &QVariantAnimation::valueChanged, effect,
            [this, effect, fadesLayer](const QVariant& value) {
                effect->setOpacity(std::max(value.toDouble(), 0.0));
                if (fadesLayer && _bg)
                    _bg->setOpacity(effect->opacity());
            });
    connect(fade, &QVariantAnimation::finished, this, [this] { setGraphicsEffect(nullptr); });
    fade->start(QAbstractAnimation::DeleteWhenStopped);
}

bool PopupBox::event(QEvent* event)
{
    // Qt sends this when the content's size needs change, which is how an open box follows its
    // content.
    if (event->type() == QEvent::LayoutRequest)
        setSize();
    return QWidget::event(event);
}

bool PopupBox::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        setSize();
    return false;
}

void PopupBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // A box that fills the window gets square corners.
    paintRounded(painter, rect(), size() == parentWidget()->size() ? 0 : _cornerRadius, _background, _border);
}

void PopupBox::mousePressEvent(QMouseEvent* event)
{
    // Accepting the press keeps it from travelling on to the window, and brings the matching
    // release to this box.
    event->accept();
}

/// The Tab key goes round inside the box.
bool PopupBox::focusNextPrevChild(bool next)
{
    // The focus chain is a ring through the whole window. The walk passes over everything outside
    // the box, hidden, disabled or not reachable by Tab, and ends when it is back at its start,
    // leaving the focus where it was.
    QWidget* const start = window()->focusWidget() ? window()->focusWidget() : this;
    const auto step = next ? &QWidget::nextInFocusChain : &QWidget::previousInFocusChain;
    for (QWidget* widget = (start->*step)(); widget != start; widget = (widget->*step)()) {
        if (isAncestorOf(widget) && widget->isVisible() && widget->isEnabled()
            && widget->focusPolicy() & Qt::TabFocus) {
            window()->setAttribute(Qt::WA_KeyboardFocusChange);
            widget->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            break;
        }
    }
    // True even when nothing was found, so that the focus is not passed on outside the box.
    return true;
}

} // namespace qv
