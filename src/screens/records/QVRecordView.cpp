/*
 * Builds the screen of one record. `createChildren` settles the object, the title and the Save
 * button, then reaches `_buildInitialView` and `_buildView` either at once or after a fresh read
 * of the record. Subclasses hook into these steps.
 */
#include "screens/records/QVRecordView.h"

#include "app/QVApp.h"
#include "database/Dbhandler.h"
#include "models/MainDm.h"
#include "models/StandardModel.h"
#include "support/Guard.h"
#include "support/Values.h"
#include "widgets/controls/Button.h"
#include "widgets/popups/PopupService.h"

namespace qv {

QVRecordView::QVRecordView()
{
    setTitle("Record View");
}

void QVRecordView::createChildren()
{
    RecordFormView::createChildren();
    if (!App.signedIn())
        return;
    // Comes first because the title, the recent item and the read all go by `obj`.
    if (data.has("_object"))
        obj = data["_object"].text();
    _generateTitle();
    if (canEdit()) {
        QVButton* save = QVButtonFactory::newButton(true);
        save->setLabel("Save");
        connect(save, &Button::clicked, this, &QVRecordView::saveRecord);
        addActionButton(save);
    }
    if (!_isNew())
        App.setRecentItem(obj, _recordId());

    // A screen that is built again, after others have covered it, holds a record that may have changed since.
    if (data["isNew"] != Value(false) || data["_direct"].flag()) {
        // Taken unless `isNew` is exactly false, or when the data has just been read.
        _buildInitialView();
        return;
    }
    _readRecord(_recordId(), [this](const Value& record) {
        data.merge(record);
        // The first title was made from the data as it was before the read.
        _generateTitle();
        _buildInitialView();
    });
}

void QVRecordView::_generateTitle()
{
    const QString label = db.models().getLabel(obj);
    setTitle(_recordId() ? label + " Details" : "New " + label);
}

void QVRecordView::_buildInitialView()
{
    _buildView();
}

void QVRecordView::_buildView()
{
    // Used up by this build, so that a later one reads the stored record again.
    data.set("_direct", false);
    if (_recordId() && canDelete())
        _addBarButton("Delete", [this] { _confirmDelete(); });
    _buildGroupAreas(_getGroups());
}

void QVRecordView::_readRecord(LocalId id, std::function<void(const Value& record)> loaded)
{
    const Callback read = guarded(this, [this, loaded = std::move(loaded)](const Response& record) {
        // On a failure `loaded` is not called, so the groups are not built from a record that
        // could not be read.
        if (record.error)
            context.popups.alert(record.msg, "Error", guarded(this, [this] { _popView(); }));
        else
            loaded(record.data);
    });
    // An object without a model is read straight from the database.
    if (StandardModel* model = dm.model(obj))
        model->getRecord(id, read);
    else
        db.get(obj, id, read);
}

void QVRecordView::_addBarButton(const QString& label, Action tapped)
{
    auto* button = new Button(label, Button::Look::Outlined);
    button->setCompact();
    connect(button, &Button::clicked, this, std::move(tapped));
    addButton(button);
}

LocalId QVRecordView::_recordId() const
{
    return toId(data["id"]);
}

RecordEdits QVRecordView::_edits() const
{
    return {db, context.qvsync, obj};
}

} // namespace qv
