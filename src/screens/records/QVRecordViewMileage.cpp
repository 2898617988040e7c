/*
 * Adapts the record form to mileage entries: integer items for the two readings, and a check of
 * their order before saving. The check runs only after the base class has assembled `_formData`,
 * into which it also stamps status, time and owner.
 */
#include "screens/records/QVRecordViewMileage.h"

#include "support/Dates.h"
#include "support/Guard.h"
#include "support/Identity.h"
#include "widgets/forms/QVFormItemInteger.h"

namespace qv {

void QVRecordViewMileage::_generateTitle()
{
    setTitle(_recordId() ? "Mileage Tracker Details" : "New Mileage Entry");
}

void QVRecordViewMileage::_renderGroupField(int groupNum, const QString& field, bool disabled)
{
    if (field == u"beginning_mileage" || field == u"ending_mileage")
        _addItem(groupNum, new QVFormItemInteger(obj, field, data), disabled);
    else if (field != u"users_id" && field != u"status")
        QVRecordView::_renderGroupField(groupNum, field, disabled || field == u"last_modified_on");
}

void QVRecordViewMileage::_assembleFormData(Callback done)
{
    QVRecordView::_assembleFormData(onSuccess(this, done, [this, done] { done(_checkAndStamp()); }));
}

Response QVRecordViewMileage::_checkAndStamp()
{
    // A reading that was never entered passes: a trip may be logged before it has ended.
    const qint64 beginning = _formData["beginning_mileage"].integer();
    // The beginning serves as the default for a missing ending: 500 with no ending passes, 500
    // with 499 is refused.
    if (_formData["ending_mileage"].integer(beginning) < beginning)
        return Responses::error("Ending mileage must be greater than or equal to the beginning mileage.");
    _formData.set("status", 1);
    _formData.set("last_modified_on", pdate(dbDateTime, serverNow()));
    _formData.set("users_id", context.identity.profile.id());
    return Responses::success();
}

} // namespace qv
