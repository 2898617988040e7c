#pragma once

#include "kit/Recorded.h"
#include "support/Guard.h"
#include "support/Popups.h"

#include <QList>

namespace qv {

/// Pop-ups without a window: it keeps what was shown, and a test answers as the user would.
class RecordingPopups final : public Popups, private CallbackOwner {
public:
    struct Loading final : LoadingScreen {
        /// Every text that it has shown, the first included.
        QStringList texts;
        /// Every value that its bar was set to.
        QList<int> progressValues;
        bool hasBar = false;
        bool isOpen = true;

        void hide(Action closed) override;
        void setLoadingMessage(const QString& text) override;
        void setProgress(double value) override;
        int progress() const override { return progressValues.isEmpty() ? 0 : progressValues.last(); }
        void setTimedAmount(double, double, double) override {}
    };

    // All that was shown since `forget`, oldest first.

    /// The texts of alerts and questions, and their titles.
    Recorded<QStringList> alerts;
    Recorded<QStringList> titles;
    Recorded<QStringList> notices;
    Recorded<QList<std::shared_ptr<Loading>>> loadingScreens;

    void forget();
    /// Also closes everything, and drops what was still to be called.
    void reset();
    /// Empty when there was none.
    QString lastAlert() const { return alerts.value(alerts.size() - 1); }
    /// The text of the topmost open alert or question; empty when there is none.
    QString openAlert() const { return _open.isEmpty() ? QString() : _open.last().text; }
    bool isAsking() const { return !_open.isEmpty() && _open.last().isQuestion; }
    bool isLoading() const;
    /// Closes the topmost alert, or answers the topmost question.
    void answer(bool yes = true);

    void alert(const QString& content, const QString& title, Action closed) override;
    void confirm(const QString& content, const QString& title, Answer answer, const QString& yesLabel,
                 const QString& noLabel, Action opened) override;
    void notify(const QString& content) override { notices.append(content); }
    LoadingHandle showLoadingScreen(const QString& text, Action opened) override;
    LoadingHandle showProgressLoader(const QString& text, Action opened) override;
    void closeAlerts(Action closed) override;
    void closeAllOverlays(Action closed) override;

private:
    struct Box {
        QString text;
        Answer answer;
        bool isQuestion = false;
    };

    void _show(const QString& title, Box box);
    void _later(Action action);

    QList<Box> _open;
};

} // namespace qv
