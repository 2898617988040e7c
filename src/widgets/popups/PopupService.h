#pragma once

#include "support/Popups.h"
#include "widgets/popups/QVAlertBox.h"
#include "widgets/popups/QVOverlayBox.h"

#include <chrono>

namespace qv {

class Clock;
class LoadingBox;

/// Opens every pop-up of the window and owns it: a stack of overlays, the alerts above them, one notice on
/// top. A box that is handed out is open already, and is deleted some time after it has been hidden: keep it
/// in a QPointer. Continuations run on the frame after their box has closed.
class PopupService : public QObject, public Popups {
    Q_OBJECT
public:
    /// `topInset` is the part of the window's top that a system status bar covers.
    PopupService(QWidget& window, Clock& clock, int topInset = 0);

    /// For the window's last moment: deletes every box at once, and runs nothing.
    void clear();

    QVOverlayBox* showOverlay(const QVOverlayBox::Options& options = {}, Action opened = {});
    /// A box for editing one thing, as wide as suits the device, which the back key closes. Fill it with
    /// `addItem` and `addButton`.
    QVOverlayBox* showEditor(const QString& title);
    /// Takes the top box off the stack. `closed` runs at once when there is none, or it was closed before.
    void hideOverlay(Action closed = {});
    /// As above, for this very box wherever it is on the stack. It may be null.
    void hideOverlay(QVOverlayBox* box, Action closed = {});
    void closeAllOverlays(Action closed = {}) override;
    /// The top of the stack, or null.
    QVOverlayBox* activeOverlay() const;

    LoadingHandle showLoadingScreen(const QString& text = {}, Action opened = {}) override;
    LoadingHandle showProgressLoader(const QString& text = {}, Action opened = {}) override;

    /// Replaces the notice that is showing, if any.
    void showTimedOverlay(const QString& content, std::chrono::milliseconds timeToDisplay);
    void notify(const QString& content) override;

    void alert(const QString& content, const QString& title = "Alert", Action closed = {}) override;
    void confirm(const QString& content, const QString& title, Answer answer, const QString& yesLabel = {},
                 const QString& noLabel = {}, Action opened = {}) override;
    void closeAlerts(Action closed = {}) override;
    /// The topmost open alert or question, or null. It lives until its answer has been given.
    QVAlertBox* activeAlert() const;

signals:
    /// An overlay opened or closed, or an alert was answered.
    void userActivity();

private:
    void _push(QVOverlayBox* box, Action opened);
    LoadingHandle _showLoading(LoadingBox* box, Action opened);
    void _ask(QVAlertBox* box, Answer answer);
    void _open(PopupBox* box);
    void _keepOrder();
    void _dimTopmost();
    /// The open boxes, lowest first.
    QList<PopupBox*> _openBoxes() const;

    QWidget& _window;
    Clock& _clock;
    int _topInset;
    QList<QVOverlayBox*> _overlays;
    QList<QVAlertBox*> _alertBoxes;
    QPointer<QVOverlayBox> _timedOverlay;
};

} // namespace qv
