/*
 * Keeps overlays and alerts in two lists, each with its newest box last, and a single timed notice
 * beside them. Overlays and alerts open through _open(), which shows them modal, puts alerts back
 * above overlays and the notice above both, and leaves only the topmost scrim visible. Hiding an
 * overlay takes it off its list at once, but its deletion and the caller's continuation follow
 * later through callLater(). Loading boxes are driven from outside through a handle that tolerates
 * the box or the service being gone.
 */
#include "widgets/popups/PopupService.h"

#include "support/Guard.h"
#include "widgets/popups/LoadingBox.h"
#include "widgets/popups/NoticeBox.h"
#include "widgets/popups/ProgressBar.h"

#include <algorithm>

namespace qv {
namespace {

constexpr std::chrono::seconds noticeTime{3};

// Lets a caller drive a loading box it does not own. Both pointers turn null when their object is
// deleted, so a handle may be kept longer than either.
class LoadingBoxHandle : public LoadingScreen {
public:
    LoadingBoxHandle(PopupService* popups, LoadingBox* box) : _popups(popups), _box(box) {}

    void hide(Action closed) override
    {
        // A deleted box arrives as null, is not found on the stack, and `closed` runs at once.
        // Without the service, `closed` does not run.
        if (_popups)
            _popups->hideOverlay(_box, std::move(closed));
    }

    void setLoadingMessage(const QString& text) override
    {
        if (_box)
            _box->setLoadingMessage(text);
    }

    void setProgress(double value) override
    {
        if (ProgressBar* bar = _bar())
            bar->setValue(value);
    }

    int progress() const override { return _bar() ? int(_bar()->value()) : 0; }

    void setTimedAmount(double target, double usualTime, double step) override
    {
        if (ProgressBar* bar = _bar())
            bar->setTimedAmount(target, usualTime, step);
    }

private:
    // Null as soon as the box is closed, even while it still awaits deletion; progress() then
    // reads 0 and the setters do nothing.
    ProgressBar* _bar() const { return _box && _box->isOpen() ? _box->progressBar() : nullptr; }

    QPointer<PopupService> _popups;
    QPointer<LoadingBox> _box;
};

} // namespace

PopupService::PopupService(QWidget& window, Clock& clock, int topInset)
    : _window(window), _clock(clock), _topInset(topInset)
{}

void PopupService::clear()
{
    _overlays.clear();
    _alertBoxes.clear();
    // open() makes a box a child of the window, so this search also reaches the notice and boxes
    // that have left the lists but are not deleted yet.
    qDeleteAll(_window.findChildren<PopupBox*>(Qt::FindDirectChildrenOnly));
}

QVOverlayBox* PopupService::showOverlay(const QVOverlayBox::Options& options, Action opened)
{
    auto* box = new QVOverlayBox(options);
    _push(box, std::move(opened));
    return box;
}

QVOverlayBox* PopupService::showEditor(const QString& title)
{
    auto* box = showOverlay(
        {.sizeType = QVOverlayBox::SIZE_AUTO, .width = metric::editorWidth, .closeOnBackKey = true});
    box->setTitle(title);
    return box;
}

void PopupService::_push(QVOverlayBox* box, Action opened)
{
    // Listed before it opens, because _open() works out stacking and dimming from the lists. The
    // inset is likewise set beforehand, so the first placement already respects it.
    _overlays.append(box);
    connect(box, &PopupBox::closed, this, &PopupService::userActivity);
    box->setTopInset(_topInset);
    _open(box);
    emit userActivity();
    if (opened)
        callLater(this, std::move(opened));
}

void PopupService::hideOverlay(Action closed)
{
    hideOverlay(activeOverlay(), std::move(closed));
}

void PopupService::hideOverlay(QVOverlayBox* box, Action closed)
{
    // Removal comes first, so a second call for the same box ends here and cannot schedule another
    // deletion.
    if (!_overlays.removeOne(box)) {
        callIfSet(closed);
        return;
    }
    // A box closed by its own close() stays on the stack until it is hidden here; only its
    // deletion is left to do.
    if (!box->isOpen()) {
        box->deleteLater();
        callIfSet(closed);
        return;
    }
    box->close();
    // The box outlives the continuation, which may still read its inputs.
    callLater(this, [box, closed = std::move(closed)] {
        box->deleteLater();
        callIfSet(closed);
    });
}

void PopupService::closeAllOverlays(Action closed)
{
    if (_overlays.isEmpty()) {
        callIfSet(closed);
        return;
    }
    // Works on a copy, since hideOverlay() removes from _overlays during the loop. The top box
    // goes first.
    const QList<QVOverlayBox*> open = _overlays;
    std::for_each(open.rbegin(), open.rend(), [this](QVOverlayBox* box) { hideOverlay(box); });
    if (closed)
        callLater(this, std::move(closed));
}

QVOverlayBox* PopupService::activeOverlay() const
{
    return _overlays.isEmpty() ? nullptr : _overlays.last();
}

LoadingHandle PopupService::showLoadingScreen(const QString& text, Action opened)
{
    return _showLoading(new LoadingBox(text), std::move(opened));
}

LoadingHandle PopupService::showProgressLoader(const QString& text, Action opened)
{
    auto* box = new LoadingBox(text);
    // Added before the box opens, so the first layout already has room for it.
    box->addProgressBar(_clock);
    return _showLoading(box, std::move(opened));
}

LoadingHandle PopupService::_showLoading(LoadingBox* box, Action opened)
{
    _push(box, std::move(opened));
    return std::make_shared<LoadingBoxHandle>(this, box);
}

void PopupService::showTimedOverlay(const QString& content, std::chrono::milliseconds timeToDisplay)
{
    if (_timedOverlay)
        _timedOverlay->close();
    // The notice is opened non-modal and kept out of both lists: it takes no focus, has no scrim
    // and plays no part in dimming. It deletes itself after closing, which resets the QPointer.
    _timedOverlay = new NoticeBox(content, _clock, timeToDisplay);
    connect(_timedOverlay, &PopupBox::closed, _timedOverlay, &QObject::deleteLater);
    _timedOverlay->open(&_window, false);
}

void PopupService::notify(const QString& content)
{
    showTimedOverlay(content, noticeTime);
}

void PopupService::alert(const QString& content, const QString& title, Action closed)
{
    _ask(new QVAlertBox(QVAlertBox::QV_ALERT, content, title),
         [closed = std::move(closed)](bool) { callIfSet(closed); });
}

void PopupService::confirm(const QString& content, const QString& title, Answer answer,
                           const QString& yesLabel, const QString& noLabel, Action opened)
{
    auto* box = new QVAlertBox(QVAlertBox::QV_CONFIRM, content, title, yesLabel, noLabel);
    if (opened)
        connect(box, &PopupBox::opened, this, [box, opened = std::move(opened)] {
            // opened() comes a frame after opening, and the box may have been closed in the
            // meantime.
            if (box->isOpen())
                opened();
        });
    _ask(box, std::move(answer));
}

void PopupService::_ask(QVAlertBox* box, Answer answer)
{
    _alertBoxes.append(box);
    // QVAlertBox::answer() closes before it emits answered(), so the box is off the list by the
    // time its answer is handled, and activeAlert() then names the one below it.
    connect(box, &PopupBox::closed, this, [this, box] { _alertBoxes.removeOne(box); });
    connect(box, &QVAlertBox::answered, this, [this, box, answer = std::move(answer)](bool yes) {
        emit userActivity();
        callLater(this, [box, answer, yes] {
            box->deleteLater();
            callIfSet(answer, yes);
        });
    });
    _open(box);
}

void PopupService::closeAlerts(Action closed)
{
    // close() emits closed(), which takes the box off the list through the connection made in
    // _ask(); that is what moves the loop on and ends it. No answers are given.
    while (QVAlertBox* box = activeAlert()) {
        box->close();
        box->deleteLater();
    }
    if (closed)
        callLater(this, std::move(closed));
}

QVAlertBox* PopupService::activeAlert() const
{
    return _alertBoxes.isEmpty() ? nullptr : _alertBoxes.last();
}

void PopupService::_open(PopupBox* box)
{
    // Collected before the new box opens, so it does not count itself. If a modal box is open
    // already, the new scrim starts dark and takes over from the old one without a flicker.
    const QList<PopupBox*> beneath = _openBoxes();
    box->open(&_window, true, std::ranges::any_of(beneath, &PopupBox::isModal));
    connect(box, &PopupBox::closed, this, &PopupService::_dimTopmost);
    _keepOrder();
    _dimTopmost();
}

/// A box that opens later must not hide a message that is waiting to be read.
void PopupService::_keepOrder()
{
    // Raised from oldest to newest, so the newest alert ends on top and holds the focus, even when
    // an overlay has just opened.
    for (QVAlertBox* box : std::as_const(_alertBoxes))
        box->bringToFront();
    if (_timedOverlay)
        _timedOverlay->bringToFront();
}

/// Boxes stacked on one another darken the window once.
void PopupService::_dimTopmost()
{
    // With two overlays and an alert open, only the alert's scrim shows. When the alert closes,
    // this runs again and the upper overlay's scrim takes its place.
    QList<PopupBox*> topmostFirst = _openBoxes();
    std::ranges::reverse(topmostFirst);
    bool dimmed = false;
    for (PopupBox* box : std::as_const(topmostFirst)) {
        box->setDimming(!dimmed);
        dimmed = dimmed || box->isModal();
    }
}

QList<PopupBox*> PopupService::_openBoxes() const
{
    QList<PopupBox*> open;
    for (PopupBox* box : _overlays)
        open.append(box);
    for (PopupBox* box : _alertBoxes)
        open.append(box);
    // An overlay can be closed yet still listed, until hideOverlay() is called for it.
    open.removeIf([](const PopupBox* box) { return !box->isOpen(); });
    return open;
}

} // namespace qv
