/*
 * Reads a record or the defaults of a new one, completes it and pushes its screen. Both entry
 * points go through `_begin`, which sets the request's object and asking screen, and then `_load`.
 * Since that state is shared, a new request must first drop the callbacks of the one before.
 */
#include "app/controllers/GetRecordViewData.h"

#include "app/AppWindow.h"
#include "app/QVApp.h"
#include "database/Dbhandler.h"
#include "models/MainDm.h"
#include "support/Popups.h"
#include "support/Values.h"

namespace qv {

void GetRecordViewData::process(const ViewEvent& event, const Value& contextData)
{
    _services.app.setActivity();
    _begin(event.obj);
    const LocalId account = toId(contextData["contact_accounts_id"]);
    _load(event.id, {}, [=, this](const Response& loaded) {
        if (loaded.error)
            return _fail(loaded.msg, "Alert");
        Value record = loaded.data;
        // Judged by the data that was read and not by the event's id, so a record that comes back
        // without an id is treated as new.
        const bool isNew = !isId(record["id"]);
        record.set("_object", _obj).set("isNew", isNew).set("_direct", true);
        if (isNew && account)
            _addAccount(record, account);
        else
            _push(record);
    });
}

void GetRecordViewData::openNew(const QString& obj, const Value& pushData)
{
    _begin(obj);
    _load(0, pushData, onSuccess(&_callbacks, Callback(), [=, this](Value defaults) {
              // `pushData` is merged last, so its values win over the defaults and over the two
              // marks set here.
              _push(defaults.set("_object", obj).set("isNew", true).merge(pushData));
          }));
}

void GetRecordViewData::_begin(const QString& obj)
{
    // Must come before `_obj` changes: a late answer to the old request would otherwise push its
    // record under the new object's name.
    _callbacks.dropCallbacks();
    _obj = obj;
    _asker = _services.window.activeView();
}

void GetRecordViewData::_load(LocalId id, const Value& pushData, Callback loaded)
{
    StandardModel* model = _services.dm.model(_obj);
    if (!model)
        return loaded(Responses::error(noModelMessage(_obj)));
    // The form must know which of its fields offer quick notes.
    model->getQuickNoteFields(guarded(&_callbacks, [=, this](const QStringList&) {
        if (id > 0)
            model->getRecord(id, guarded(&_callbacks, loaded));
        else
            model->getDefaultData(guarded(&_callbacks, loaded), pushData);
    }));
}

void GetRecordViewData::_addAccount(Value record, LocalId account)
{
    // Needs the account's name beside its id. When the id finds no row, the record is pushed
    // without an account; only a failed query stops the opening.
    const auto add = [=, this](const ResponseOf<QueryResult>& found) mutable {
        if (found.error)
            return _fail(found.msg, "Error");
        if (found.data.numrows == 1)
            record.set("contact_accounts_id", account)
                .set("contact_accounts_id_value", found.data.first()["name"]);
        _push(record);
    };
    _services.db.aquery({"SELECT name FROM contact_accounts WHERE id = ?", {account}},
                        guarded(&_callbacks, add), "GetRecordViewData");
}

void GetRecordViewData::_fail(const QString& message, const QString& title)
{
    if (_askerIsActive())
        _services.popups.alert(message, title);
}

// Deferred, because defaults may come at once, and a push releases the screen whose tap is being handled.
void GetRecordViewData::_push(const Value& record)
{
    callLater(&_callbacks, [=, this] {
        if (_askerIsActive())
            _services.window.pushRecordView(_obj, record);
    });
}

bool GetRecordViewData::_askerIsActive() const
{
    // Once the asking screen is destroyed the QPointer is null, which equals no live screen, so a
    // late answer is dropped.
    return _asker == _services.window.activeView();
}

} // namespace qv
