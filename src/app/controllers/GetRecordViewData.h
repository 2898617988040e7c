#pragma once

#include "app/controllers/ControllerBase.h"
#include "support/Events.h"

namespace qv {

/// Opens record screens. Their data carries `_object` and `isNew`, and `_direct` when it has just been read.
/// Only the latest request opens one, and only while the screen that was active at the request still is.
class GetRecordViewData : public ControllerBase {
public:
    using ControllerBase::ControllerBase;

    /// Opens the event's record, or a new one when it names none; a failure is shown in an alert. A new
    /// record belongs to the account that the `contact_accounts_id` of `contextData` names.
    void process(const ViewEvent& event, const Value& contextData = {});
    /// Opens a new record whose defaults are overlaid with `pushData`; nothing when they cannot be made.
    void openNew(const QString& obj, const Value& pushData);

private:
    void _begin(const QString& obj);
    void _load(LocalId id, const Value& pushData, Callback loaded);
    void _addAccount(Value record, LocalId account);
    void _fail(const QString& message, const QString& title);
    void _push(const Value& record);
    bool _askerIsActive() const;

    /// The latest request: its object, and the screen that it came from.
    QString _obj;
    QPointer<const QObject> _asker;
};

} // namespace qv
