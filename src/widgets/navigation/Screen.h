#pragma once

#include "support/Observable.h"
#include "support/Value.h"

#include <QWidget>

#include <optional>

class QVBoxLayout;

namespace qv {

class ActionBar;
class Screen;

/// What other code needs to tell about a screen without knowing its class.
enum class ScreenKind {
    Other,
    Login,
    Dashboard,
    Settings,
    List,
    Record,
    Bookmarks,
    SearchResults,
    Referrals
};

/// The screen from which another was opened. That screen itself is gone by then.
struct FromView {
    ScreenKind kind = ScreenKind::Other;
    QString obj;
};

/// Makes a new screen, each time its place on a stack comes into view.
using ViewClass = std::function<Screen*()>;

template <class View, class... Arguments>
ViewClass viewClassOf(Arguments... arguments)
{
    return [=] { return new View(arguments...); };
}

/// A page on a tab's stack: an action bar over a body. The navigator makes it, hands it its `data` and builds
/// it. A covered screen is released and later made again, so whatever must survive belongs in `data`.
class Screen : public QWidget {
    Q_OBJECT
public:
    const ScreenKind kind;
    /// The object that the screen shows; may be empty.
    QString obj;
    /// The navigation data, a record. Set after the constructor and before `createChildren`.
    Value data = Value::record();
    std::optional<FromView> fromView;

    /// What shows around the screen. Set them in the constructor or in `createChildren`.
    bool actionContentVisible = true;
    bool searchVisible = false;
    bool tabBarVisible = true;

    ActionBar* actionBar() const { return _actionBar; }
    QString title() const;
    void setTitle(const QString& title);

    /// True when the key has been dealt with; otherwise the tab goes back to the previous screen.
    virtual bool handleBackKey() { return false; }
    virtual void handleMenuKey() {}
    /// Something outside is about to release the screen: runs `leave`, unless the user would rather keep
    /// edits.
    virtual void askToLeave(const Action& leave) { leave(); }
    /// Whether the screen holds edits that leaving it would lose.
    virtual bool hasUnsavedChanges() const { return false; }
    /// Data that the screen may show have changed.
    virtual void refreshPage() {}

    /// Calls `setter` with the value now and on every change, until this screen is released.
    template <class T>
    void bindPageWatcher(Observable<T>& property, typename Observable<T>::Watcher setter)
    {
        property.watch(&_watchers, std::move(setter));
    }
    void unbindWatchers() { _watchers.dropCallbacks(); }

protected:
    explicit Screen(ScreenKind kind);

    /// Builds the content. An override calls the base first.
    virtual void createChildren() {}
    /// Runs right after `createChildren`, with the screen on display. An override calls the base first.
    virtual void _creationComplete() {}
    /// The screen's tab has been selected again; the screen stayed alive while another tab showed.
    virtual void _resumed() { refreshPage(); }
    /// The screen is about to be released: the last moment to put something into `data`.
    virtual void _removed() {}

    /// The column that holds the action bar and whatever is put beneath it.
    QVBoxLayout* _frame() const;

private:
    friend class QVViewNavigator;

    ActionBar* _actionBar;
    CallbackOwner _watchers;
};

} // namespace qv
