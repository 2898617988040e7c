/*
 * Covers the ways out of a record screen: deleting, going back and moving on to another screen.
 * `_changed` decides whether the user is asked about unsaved changes, and `_popView` finally
 * closes the screen. A delete runs from the confirmation through `_deleteAction`, which subclasses
 * may replace, to `_afterDeleteAction`.
 */
#include "screens/records/QVRecordView.h"

#include "app/QVApp.h"
#include "database/Dbhandler.h"
#include "support/Guard.h"
#include "sync/QVSync.h"
#include "widgets/navigation/QVTabbedViewNavigator.h"
#include "widgets/popups/PopupService.h"

namespace qv {

void QVRecordView::_confirmDelete()
{
    const auto answered = [this](bool yes) {
        // `_busy` is shared with saving, so a delete neither starts twice nor runs alongside a
        // save.
        if (!yes || std::exchange(_busy, true))
            return;
        _deleting = context.popups.showLoadingScreen(); // The delete may have to wait for a running commit.
        App.removeRecentItem(obj, _recordId());
        _deleteAction(_recordId());
    };
    context.popups.confirm("Are you sure you want to delete this " + db.models().getLabel(obj, true) + "?",
                           "Confirm", guarded(this, answered));
}

void QVRecordView::_deleteAction(LocalId id)
{
    _edits().remove(id, guarded(this, [this](const Response& result) { _afterDeleteAction(result); }));
}

void QVRecordView::_afterDeleteAction(const Response& result)
{
    // `_deleting` is set only in `_confirmDelete`, so a delete has to start there.
    _deleting->hide();
    _popView();
    if (result.error)
        context.popups.alert(result.msg);
    else
        context.qvsync.startDataCommit();
}

bool QVRecordView::handleBackKey()
{
    PopupService& popups = context.popups;
    if (RecordFormView::handleBackKey()) {
        // A select list stands on an editor that holds nothing else, so one press closes both.
        if (popups.activeOverlay() && popups.activeOverlay()->closeOnBackKey)
            popups.hideOverlay();
        return true;
    }
    // True tells the caller that the key was used; an unchanged screen returns false and leaves
    // the key to it.
    if (_changed)
        _backButtonClick();
    return _changed;
}

void QVRecordView::askToLeave(const Action& leave)
{
    if (_changed)
        _confirmLeave(leave);
    else
        leave();
}

void QVRecordView::_confirmLeave(Action leave)
{
    // A new record is asked about even when untouched, whereas `askToLeave` lets an untouched one
    // go without a question.
    if (!_changed && _recordId()) {
        leave();
        return;
    }
    context.popups.confirm("You have unsaved changes. Would you like to discard these changes?", "Confirm",
                           guarded(this, [leave = std::move(leave)](bool discard) {
                               if (discard)
                                   leave();
                           }));
}

void QVRecordView::_backButtonClick()
{
    _confirmLeave([this] { _popView(); });
}

// Pops only where this view is the active one, so a second call cannot remove the screen beneath
// it.
void QVRecordView::_popView()
{
    for (QWidget* parent = parentWidget(); parent; parent = parent->parentWidget()) {
        auto* navigator = qobject_cast<QVViewNavigator*>(parent);
        if (navigator && navigator->activeView() == this)
            navigator->popView();
    }
}

} // namespace qv
