/*
 * Keeps a stack of entries, each a way to make a screen plus its data, and turns only the top
 * entry into a widget. All operations that alter the stack go through _change(), which releases
 * the current screen, edits the stack, builds the new top and then announces it. Data returns to
 * the entry on release and is handed out again on the next build, which is how a covered screen
 * gets its state back.
 */
#include "widgets/navigation/QVViewNavigator.h"

#include "app/QVApp.h"
#include "support/Identity.h"
#include "widgets/Context.h"
#include "widgets/navigation/HeaderBand.h"

#include <QVBoxLayout>

namespace qv {

QVViewNavigator::QVViewNavigator(QString obj, ViewClass firstView)
    : obj(std::move(obj)), _firstView(std::move(firstView)), _band(new HeaderBand), _contentGroup(new QWidget)
{
    _contentGroup->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    (new QVBoxLayout(_contentGroup))->setContentsMargins({});

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins({});
    column->setSpacing(0);
    column->addWidget(_band);
    column->addWidget(_contentGroup, 1);
    connect(_band, &HeaderBand::searchRequested, this, &QVViewNavigator::searchRequested);
}

void QVViewNavigator::pushView(ViewClass viewClass, const Value& data, std::optional<FromView> fromView)
{
    // `data` may belong to the screen that is leaving.
    const Entry entry{std::move(viewClass), Value::record().merge(data), std::move(fromView)};
    _change(Transition::Forward, [&] { _stack.push_back(entry); });
}

void QVViewNavigator::replaceView(ViewClass viewClass, const Value& data)
{
    const Entry entry{std::move(viewClass), Value::record().merge(data), {}};
    _change(Transition::Fade, [&] {
        // An empty stack first grows to one entry, so that back() exists; a stack of three stays
        // at three and only its top is replaced.
        _stack.resize(std::max(length(), 1));
        _stack.back() = entry;
    });
}

void QVViewNavigator::popView()
{
    if (length() > 1)
        _change(Transition::Back, [this] { _stack.pop_back(); });
}

void QVViewNavigator::popToFirstView()
{
    if (length() > 1)
        _change(Transition::Back, [this] { _stack.resize(1); });
}

void QVViewNavigator::popAll()
{
    _change(Transition::None, [this] { _stack.clear(); });
}

void QVViewNavigator::activate()
{
    if (_activeView)
        _activeView->_resumed();
    else
        pushView(_firstView);
    // A tab that was not selected may have missed a change of status, so it is read afresh.
    setConnectionStatus();
}

// The order matters. The picture is taken while the old screen still shows, and the release writes
// to the top entry, so it must come before the stack changes. The signal comes last, when
// activeView() already answers for the new state, which is null after popAll().
void QVViewNavigator::_change(Transition transition, const Action& changeStack)
{
    const bool animated = transition != Transition::None && _activeView && isVisible();
    const QPixmap before = animated ? grab() : QPixmap();
    _release();
    changeStack();
    if (!_stack.empty())
        _build();
    if (animated)
        new ScreenTransition(this, before, transition);
    emit activeViewChanged();
}

void QVViewNavigator::_release()
{
    // Cleared first, so that activeView() is already null for anything that _removed() calls.
    Screen* view = std::exchange(_activeView, nullptr);
    if (!view)
        return;
    view->_removed();
    // Deletion waits for the event loop; without this, watchers could still call into the released
    // screen until then.
    view->unbindWatchers();
    // Saved after _removed(), which may still have put something into the data.
    _stack.back().data = view->data;
    // Hiding a focused widget would hand the focus to an arbitrary input, and raise the soft keyboard.
    if (isAncestorOf(window()->focusWidget()))
        window()->setFocus();
    view->hide();
    view->deleteLater();
}

void QVViewNavigator::_build()
{
    Screen* view = _stack.back().viewClass();
    view->data = _stack.back().data;
    view->fromView = _stack.back().fromView;
    _activeView = view;
    _contentGroup->layout()->addWidget(view);
    // The layout would set the size only later, and createChildren() may need it now.
    view->resize(_contentGroup->size());
    view->createChildren();
    // createChildren() may itself navigate, which runs a whole nested _change() and releases this
    // screen. The nested call has already dressed the band for its successor, so nothing more may
    // be done here.
    if (_activeView != view)
        return; // It has sent the user on already.
    _dressFor(*view);
    view->show();
    view->_creationComplete();
}

void QVViewNavigator::_dressFor(const Screen& view)
{
    // The name band is shown or hidden before resizeTop(), because the choice of logo depends on
    // it.
    view.actionContentVisible ? showUsername() : hideUsername();
    view.searchVisible ? showSearch() : hideSearch();
    _band->resizeTop(injectContext().isPhone());
}

void QVViewNavigator::setConnectionStatus()
{
    _band->setOffline(injectContext().App.isOffline());
}

void QVViewNavigator::showUsername()
{
    _band->setUserName(injectContext().identity.profile.fullName());
    setConnectionStatus();
    _band->setNameVisible(true);
}

void QVViewNavigator::hideUsername()
{
    _band->setNameVisible(false);
}

void QVViewNavigator::showSearch()
{
    _band->setSearchVisible(true);
}

void QVViewNavigator::hideSearch()
{
    _band->setSearchVisible(false);
}

void QVViewNavigator::focusSearch()
{
    _band->focusSearch();
}

void QVViewNavigator::clearSearch()
{
    _band->clearSearch();
}

void QVViewNavigator::resizeEvent(QResizeEvent*)
{
    _band->resizeTop(injectContext().isPhone());
}

} // namespace qv
