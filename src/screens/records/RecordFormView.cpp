/*
 * Lays a record out as collapsible groups of form items. `_buildGroupAreas` creates a header and
 * an empty, hidden area per group; the items are made only when a group is first opened, through
 * `_expandGroupArea`, `_renderGroupField` and `_addItem`, which subclasses can extend. A group's
 * number is its index in `_groups`, and headers and handlers rely on it. Each item reports edits
 * to `_fieldChanged`, which marks the record as changed.
 */
#include "screens/records/RecordFormView.h"

#include "database/Dbhandler.h"
#include "support/Guard.h"
#include "widgets/controls/CollapsibleGroup.h"
#include "widgets/controls/GroupHeaderBtn.h"
#include "widgets/forms/FormGroupArea.h"
#include "widgets/forms/FormViewLayout.h"
#include "widgets/forms/QVFormItemFactory.h"
#include "widgets/forms/QVFormItemHidden.h"

#include <QVBoxLayout>

namespace qv {

namespace {

constexpr int twoColumnWidth = 501; // In 160-dpi units.

} // namespace

RecordFormView::RecordFormView() : QVView(ScreenKind::Record)
{
    // The column count must be known before the first area is created with it.
    _determineColSize();
}

void RecordFormView::triggerGroupClick(const QString& name)
{
    if (GroupHeaderBtn* header = getGroupButtonByName(name))
        header->click();
}

void RecordFormView::hideGroup(const QString& name)
{
    if (GroupHeaderBtn* header = getGroupButtonByName(name)) {
        header->hide();
        _groups[header->groupNum].area->hide();
    }
}

int RecordFormView::getGroupNumByName(const QString& name) const
{
    const auto group = std::ranges::find(_groups, name, &Group::name);
    return group == _groups.end() ? -1 : group->header->groupNum;
}

GroupHeaderBtn* RecordFormView::getGroupButtonByName(const QString& name) const
{
    // An unknown name gives -1, for which `value` returns a default group instead of failing;
    // callers test the header for null.
    return _groups.value(getGroupNumByName(name)).header;
}

QStringList RecordFormView::_getGroups() const
{
    QStringList names = db.models()[obj].qvmodel.groups;
    names.removeDuplicates();
    // A group without a viewable field would open to nothing, so it gets no header.
    names.removeIf([this](const QString& name) { return _viewableFields(name).isEmpty(); });
    return names;
}

void RecordFormView::_buildGroupAreas(const QStringList& names)
{
    for (const QString& name : names) {
        // Taken before the group is appended, so it equals the index that the group is about to
        // get.
        const int groupNum = int(_groups.size());
        const Group group{name, new GroupHeaderBtn(name, groupNum, false), new FormGroupArea(_numCols)};
        group.header->setObjectName(name);
        group.area->hide();
        connect(group.header, &GroupHeaderBtn::clicked, this,
                [this, groupNum] { _toggleGroupDisplay(groupNum); });
        contentArea()->addWidget(group.header);
        contentArea()->addWidget(group.area);
        _groups.append(group);
    }
    _afterBuildGroups();
}

void RecordFormView::_afterBuildGroups()
{
    // Deferred until the current call has finished. By then the first group may have been opened
    // already, and toggling it again would close it, hence the test of `loaded`.
    callLater(this, [this] {
        if (!_groups.isEmpty() && !_groups.first().loaded)
            _toggleGroupDisplay(0, false);
    });
}

void RecordFormView::_expandGroupArea(int groupNum)
{
    const bool disabled = !canEdit();
    for (const QString& field : _viewableFields(_groups[groupNum].name))
        _renderGroupField(groupNum, field, disabled);
    _addFiller(groupNum);
}

QString RecordFormView::_groupOf(const FieldDefinition& definition) const
{
    return definition.group;
}

void RecordFormView::_renderGroupField(int groupNum, const QString& field, bool disabled)
{
    _addItem(groupNum, QVFormItemFactory::newItem(obj, field, data), disabled);
}

void RecordFormView::_fieldChanged(const ViewEvent&)
{
    _changed = true;
}

void RecordFormView::_addItem(int groupNum, QVFormItem* item, bool disabled)
{
    item->disable(disabled);
    connect(item, &QVFormItem::fieldChanged, this, &RecordFormView::_fieldChanged);
    _groups[groupNum].area->addItem(item);
    _fitems.insert(item->field(), item);
}

void RecordFormView::_addFiller(int groupNum)
{
    FormGroupArea* area = _groups[groupNum].area;
    // Evens out the last row: five items in two columns get one blank, four get none. The blank
    // goes straight into the form's layout, so it is not registered as a field.
    if (area->form()->count() % _numCols != 0)
        area->form()->addWidget(new QVFormItemHidden(obj, "_blank_" + QString::number(groupNum)));
}

void RecordFormView::_toggleGroupDisplay(int groupNum, bool autoScroll)
{
    // Later openings reuse the items, which keeps what the user has entered.
    if (!std::exchange(_groups[groupNum].loaded, true))
        _expandGroupArea(groupNum);

    const Group& group = _groups[groupNum];
    // `isHidden` tells whether the area itself was hidden; `isVisible` would also be false while
    // the screen is not yet on display.
    const bool open = group.area->isHidden();
    group.area->setVisible(open);
    group.header->setOpen(open);
    if (open && autoScroll)
        _checkScrollToGroup(groupNum);
}

void RecordFormView::_checkScrollToGroup(int groupNum)
{
    scrollToGroup(_groups[groupNum].header, _groups[groupNum].area);
}

void RecordFormView::resizeEvent(QResizeEvent* event)
{
    QVView::resizeEvent(event);
    _determineColSize();
}

void RecordFormView::_determineColSize()
{
    // Compares the width in 160-dpi units without dividing: at a density of 320, 1000 pixels are
    // 500 units and give one column, 1002 are 501 and give two.
    _numCols = context.window.width() * 160 < twoColumnWidth * theme::density() ? 1 : 2;
    for (const Group& group : std::as_const(_groups))
        group.area->form()->setNumCols(_numCols);
}

// The fields follow the model's `fieldOrder`, and a name listed twice is taken once. `_groupOf` is
// virtual in effect, so the grouping is asked for per field.
QStringList RecordFormView::_viewableFields(const QString& group) const
{
    const QVModel& model = db.models()[obj].qvmodel;
    QStringList fields;
    for (const QString& name : model.fieldOrder) {
        if (db.fieldIsViewable(obj, name) && _groupOf(*model.field(name)) == group && !fields.contains(name))
            fields.append(name);
    }
    return fields;
}

} // namespace qv
