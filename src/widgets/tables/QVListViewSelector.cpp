/*
 * Wraps a select box in a row that stays hidden while it has no entries, and passes each pick on
 * as a signal carrying the selected id.
 */
#include "widgets/tables/QVListViewSelector.h"

#include "widgets/controls/ISelectBox.h"

#include <QBoxLayout>

namespace qv {

QVListViewSelector::QVListViewSelector() : _viewSelector(SelectBoxFactory::newItem())
{
    _viewSelector->setAccessibleDescription("List view");
    _viewSelector->hide();
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins({});
    row->addWidget(_viewSelector);
    row->addStretch();
    connect(_viewSelector, &ISelectBox::change, this, [this] { emit change({selectedItem().value}); });
}

void QVListViewSelector::setDataProvider(const QList<ListViewEntry>& entries)
{
    // Read before the box gets its new items, since the old selection has to be found again among
    // them.
    const LocalId chosen = selectedItem().value;
    Choices items;
    for (const ListViewEntry& entry : entries)
        items.append({entry.label, entry.value});
    _viewSelector->setDataProvider(items);
    _viewSelector->setVisible(!items.isEmpty());
    // The fallback for when the old id is gone: setValue() then finds no match and the first entry
    // stays chosen.
    _viewSelector->setSelectedIndex(0);
    setValue(chosen);
}

void QVListViewSelector::setValue(LocalId listView)
{
    _viewSelector->setSelectedValue(listView);
}

ListViewEntry QVListViewSelector::selectedItem() const
{
    const Choice item = _viewSelector->selectedItem();
    return {item.value.integer(), item.label};
}

} // namespace qv
