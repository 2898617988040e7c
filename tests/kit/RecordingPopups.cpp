/*
 * Stands in for the popups of a client: it records what would be shown and leaves the answering to
 * the test. Alerts and questions go through `_show` into the lists of texts and titles and onto a
 * stack of open boxes, from which `answer` takes the newest. Callbacks for opening and closing are
 * put off through `_later`, so they run after the call that asked for them has returned.
 */
#include "kit/RecordingPopups.h"

#include <gtest/gtest.h>

namespace qv {

void RecordingPopups::Loading::hide(Action closed)
{
    isOpen = false;
    callIfSet(closed);
}

void RecordingPopups::Loading::setLoadingMessage(const QString& text)
{
    if (isOpen)
        texts.append(text);
}

void RecordingPopups::Loading::setProgress(double value)
{
    // Rounded, then capped: 41.6 is recorded as 42, and 104 as 100.
    if (isOpen && hasBar)
        progressValues.append(std::min(qRound(value), 100));
}

void RecordingPopups::forget()
{
    alerts.clear();
    titles.clear();
    notices.clear();
    // Screens still open stay, so that `isLoading` remains right.
    loadingScreens.removeIf([](const auto& screen) { return !screen->isOpen; });
}

void RecordingPopups::reset()
{
    dropCallbacks();
    closeAlerts({});
    closeAllOverlays({});
    // Comes last, because it removes only the loading screens that have been closed.
    forget();
}

bool RecordingPopups::isLoading() const
{
    return std::ranges::any_of(loadingScreens, [](const auto& screen) { return screen->isOpen; });
}

void RecordingPopups::answer(bool yes)
{
    ASSERT_FALSE(_open.isEmpty()) << "no alert is open";
    // The box leaves the stack before its callback runs, so an alert opened by that callback is
    // not the one removed.
    callIfSet(_open.takeLast().answer, yes);
}

void RecordingPopups::alert(const QString& content, const QString& title, Action closed)
{
    // A plain alert has one way out, so `closed` runs whether the test answers yes or no.
    _show(title, {content, [closed](bool) { callIfSet(closed); }});
}

void RecordingPopups::confirm(const QString& content, const QString& title, Answer answer, const QString&,
                              const QString&, Action opened)
{
    _show(title, {content, std::move(answer), true});
    _later(std::move(opened));
}

LoadingHandle RecordingPopups::showLoadingScreen(const QString& text, Action opened)
{
    loadingScreens.append(std::make_shared<Loading>());
    loadingScreens.last()->texts = {text};
    _later(std::move(opened));
    return loadingScreens.last();
}

LoadingHandle RecordingPopups::showProgressLoader(const QString& text, Action opened)
{
    showLoadingScreen(text, std::move(opened));
    loadingScreens.last()->hasBar = true;
    return loadingScreens.last();
}

void RecordingPopups::closeAlerts(Action closed)
{
    // Drops the open boxes without calling their answers.
    _open.clear();
    _later(std::move(closed));
}

void RecordingPopups::closeAllOverlays(Action closed)
{
    for (const auto& screen : loadingScreens)
        screen->isOpen = false;
    _later(std::move(closed));
}

void RecordingPopups::_show(const QString& title, Box box)
{
    alerts.append(box.text);
    titles.append(title);
    _open.append(std::move(box));
}

void RecordingPopups::_later(Action action)
{
    if (action)
        callLater(this, std::move(action));
}

} // namespace qv
