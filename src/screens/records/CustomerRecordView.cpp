/*
 * Titles a stored contact or account with its own name and adds buttons that lead to other
 * screens. The base builds first, then come the subclass's buttons, then "New Event". Each button
 * made by `_addLeavingButton` asks through `_confirmLeave` before it opens anything.
 */
#include "screens/records/CustomerRecordView.h"

#include "app/controllers/Controllers.h"
#include "widgets/forms/QVFormItem.h"

namespace qv {

CustomerRecordView::CustomerRecordView(const QString& object)
{
    obj = object;
}

void CustomerRecordView::_generateTitle()
{
    if (_recordId())
        setTitle(_name());
    else
        QVRecordView::_generateTitle();
}

void CustomerRecordView::_buildView()
{
    QVRecordView::_buildView();
    // Without an id there is nothing that `_reference` could name.
    if (!_recordId())
        return;
    _addRelatedButtons();
    _addLeavingButton("New Event",
                      [this] { context.controllers.dispatchRecordView("events", 0, _reference()); });
}

void CustomerRecordView::_renderGroupField(int groupNum, const QString& field, bool disabled)
{
    // The provider number is an identifier, whatever its definition says: no thousands commas.
    if (field == u"npi")
        _addItem(groupNum, new QVFormItem(obj, field, data), disabled);
    else
        QVRecordView::_renderGroupField(groupNum, field, disabled);
}

void CustomerRecordView::_addLeavingButton(const QString& label, Action open)
{
    _addBarButton(label, [this, open = std::move(open)] { _confirmLeave(open); });
}

Value CustomerRecordView::_reference() const
{
    // For account 12 this is `contact_accounts_id` with the value 12.
    return Value::record({{obj + "_id", _recordId()}});
}

} // namespace qv
