#pragma once

#include "app/controllers/Asker.h"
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
    /// Opens a new record whose defaults are overlaid with `pushData`.
    void openNew(const QString& obj, const Value& pushData);

private:
    /// One request, from the tap to the push.
    struct Request;

    Request _begin(const QString& obj);
    void _load(const Request& request, Callback loaded, LocalId id, const Value& pushData);
    void _addAccount(const Request& request, Value record, LocalId account);
    bool _isWanted(const Request& request) const;
    void _fail(const Request& request, const QString& message, const QString& title = "Alert");
    void _push(const Request& request, Value record);

    Asker _asker;
};

} // namespace qv
