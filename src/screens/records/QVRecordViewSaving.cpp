/*
 * Takes a record from its form items to the database. `saveRecord` has `_assembleFormData` collect
 * the values into `_formData`, report missing ones and convert relations that need it; `_save`
 * then shows a loading screen and calls `_saveAction`, which stores only what `_changedData`
 * returns. `_afterSave` closes the screen and starts a sync, or shows the error. `_busy` spans the
 * whole sequence, and each step passes its result on by callback.
 */
#include "screens/records/QVRecordView.h"

#include "app/QVApp.h"
#include "database/Dbhandler.h"
#include "support/Guard.h"
#include "support/Values.h"
#include "sync/QVSync.h"
#include "widgets/forms/FormGroupArea.h"
#include "widgets/forms/QVFormItemRelationship.h"
#include "widgets/popups/PopupService.h"

namespace qv {

namespace {

Response incomplete(const QStringList& labels)
{
    return Responses::error("Please complete the following information:\n\n- " + labels.join("\n- "));
}

} // namespace

void QVRecordView::saveRecord()
{
    // Until the first group is built the form is empty, and would pass every check.
    if (_busy || std::ranges::none_of(_groups, &Group::loaded))
        return;
    // Blocks a second save or a delete while the callbacks are pending. A failed assembly clears
    // it again, so the user can correct the form and retry.
    _busy = true;
    _assembleFormData(guarded(this, [this](const Response& assembled) {
        if (!assembled.error) {
            _save();
            return;
        }
        _busy = false;
        context.popups.alert(assembled.msg, "Error");
    }));
}

// The converted record replaces `_formData` as a whole, so later steps have to read the member and
// not an earlier copy.
void QVRecordView::convertRelData(const QList<RelationEntry>& entries, Callback done)
{
    _edits().convertRelData(entries, _formData, onSuccess(this, done, [this, done](const Value& converted) {
                                _formData = converted;
                                done(Responses::success());
                            }));
}

void QVRecordView::_assembleFormData(Callback done)
{
    // Started anew at each save, so nothing remains from an attempt that failed.
    _formData = Value::record({{"id", data["id"]}, {"isNew", _recordId() == 0}});
    QStringList missing;
    QList<RelationEntry> entries;
    for (const Group& group : std::as_const(_groups)) {
        for (const QVFormItem* item : group.area->items()) {
            if (item->isDisplayOnly() && (_recordId() || empty(item->dbvalue())))
                continue; // Kept only where it carries a preset of a new record.
            _formData.set(item->field(), item->dbvalue());
            if (!item->isValid() && !item->isHidden()) // Nobody can fill in what is not shown.
                missing.append(item->label());
            const auto* relation = dynamic_cast<const QVFormItemRelationship*>(item);
            if (relation && relation->needsConversion())
                entries.append({item->dbvalue(), item->value(), item->field()});
        }
    }

    // Missing fields are reported all together, and before any conversion is started.
    if (!missing.isEmpty())
        done(incomplete(missing));
    else if (entries.isEmpty())
        done(Responses::success());
    else
        convertRelData(entries, onSuccess(this, done, [=, this] { _checkConverted(entries, done); }));
}

// An entry can hold text, and so pass the first check, yet have no id after conversion. For a
// required field that still counts as missing; only the first such field is named.
void QVRecordView::_checkConverted(const QList<RelationEntry>& entries, const Callback& done) const
{
    const auto lost = std::ranges::find_if(entries, [this](const RelationEntry& entry) {
        return db.models().fieldIsRequired(obj, entry.field) && !isId(_formData[entry.field]);
    });
    done(lost == entries.end() ? Responses::success() : incomplete({_item(lost->field)->label()}));
}

void QVRecordView::_save()
{
    const LoadingHandle saving = context.popups.showLoadingScreen("Saving...");
    // The screen may be destroyed while the save runs, hence the guarded pointer, tested only once
    // the loading screen has gone. The loading handle is captured so that it can be hidden
    // whatever became of the screen.
    _saveAction([screen = QPointer(this), saving](const Response& result) {
        saving->hide([screen, result] {
            if (!screen)
                return;
            screen->_busy = !result.error; // After a success the screen only waits to be released.
            screen->_afterSave(result);
        });
    });
}

void QVRecordView::_saveAction(Callback done)
{
    _edits().save(_changedData(), guarded(this, [this, done](const Response& saved) {
                      if (!saved.error)
                          App.setRecentItem(obj, toId(saved.data["id"]));
                      done(saved);
                  }));
}

void QVRecordView::_afterSave(const Response& result)
{
    if (result.error) {
        context.popups.alert(result.msg);
        return;
    }
    _popView();
    if (!App.isOffline())
        context.qvsync.startDataCommit();
}

// A new record is sent whole. For an existing one a field is dropped only if its item is untouched
// and still equals the form data, so a value replaced after assembly, such as a converted
// relation, is kept. The id is set in any case, as the save needs it.
Value QVRecordView::_changedData() const
{
    Value changes = _formData;
    if (_recordId() == 0)
        return changes;
    // What an item shows may be rounded, or older than a download that has arrived since.
    for (const auto& [field, value] : _formData.members()) {
        const QVFormItem* item = _item(field);
        if (item && !item->isTouched() && item->dbvalue() == value)
            changes.remove(field);
    }
    return changes.set("id", _recordId());
}

} // namespace qv
