#pragma once

#include "support/Response.h"

#include <memory>

namespace qv {

/// One loading screen, for whoever opened it. Whatever has been opened above it since, this closes that very
/// box. Once the box is gone (hidden, or closed by a sign-out) the setters do nothing.
class LoadingScreen {
public:
    virtual ~LoadingScreen() = default;

    /// `closed` runs when the box has closed; at once if it already has.
    virtual void hide(Action closed = {}) = 0;
    virtual void setLoadingMessage(const QString& text) = 0;

    /// Percent. Without a progress bar the setters do nothing and the progress is 0.
    virtual void setProgress(double value) = 0;
    virtual int progress() const = 0;
    /// Lets the bar creep toward `target` over about `usualTime` seconds; a negative `step` is worked out.
    virtual void setTimedAmount(double target, double usualTime = 6, double step = -1) = 0;
};

/// Never null when it comes from Popups. Letting go of it does not close the box.
using LoadingHandle = std::shared_ptr<LoadingScreen>;

/// How logic that has no widgets speaks to the user. All texts are plain; every continuation may be empty.
class Popups {
public:
    using Answer = std::function<void(bool yes)>;

    virtual ~Popups() = default;

    /// A message with one button. `closed` runs after "OK".
    virtual void alert(const QString& content, const QString& title = "Alert", Action closed = {}) = 0;
    /// A question. Empty labels read "OK" and "Cancel"; an empty title shows none.
    virtual void confirm(const QString& content, const QString& title, Answer answer,
                         const QString& yesLabel = {}, const QString& noLabel = {}, Action opened = {}) = 0;
    /// A notice that blocks nothing and goes by itself.
    virtual void notify(const QString& content) = 0;

    /// `opened` runs on a later turn of the event loop, also when the box has been hidden by then.
    virtual LoadingHandle showLoadingScreen(const QString& text = {}, Action opened = {}) = 0;
    /// A loading screen with a progress bar.
    virtual LoadingHandle showProgressLoader(const QString& text = {}, Action opened = {}) = 0;

    /// Closes every alert and question without answering it.
    virtual void closeAlerts(Action closed = {}) = 0;
    /// Closes every loading screen, editor and menu, topmost first.
    virtual void closeAllOverlays(Action closed = {}) = 0;
};

} // namespace qv
