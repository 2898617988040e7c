/*
 * Stacks one panel per recurrence type in a column and shows the one that the type box selects.
 * The box's index is also the index into `_panels`, and both public getters ask the selected panel
 * alone, so entries in hidden panels never reach the configuration.
 */
#include "widgets/forms/RecurrenceEditor.h"

#include "widgets/controls/ISelectBox.h"
#include "widgets/forms/RecurrencePanels.h"

#include <QVBoxLayout>

namespace qv {

RecurrenceEditor::RecurrenceEditor(const SeriesConfig& shown)
    : _type(SelectBoxFactory::newItem(0, "Repeat", false))
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins({});
    column->setSpacing(space::m);
    column->addWidget(_type);

    using Type = SeriesConfig::Type;
    Choices types;
    // Choices and panels are appended together to keep their indexes equal.
    for (const Type type : {Type::None, Type::Daily, Type::Weekly, Type::Monthly, Type::Yearly}) {
        types.append({SeriesConfig::nameOf(type)});
        _panels.append(newRecurrencePanel(type, shown));
        column->addWidget(_panels.last());
    }
    column->addStretch(1);
    _type->setDataProvider(types);
    _type->setSelectedValue(SeriesConfig::nameOf(shown.type));
    connect(_type, &ISelectBox::change, this, &RecurrenceEditor::showChosenPanel);
    showChosenPanel();
}

Value RecurrenceEditor::configuration() const
{
    return Value::record({{"type", _type->text()}}).merge(_panels[_type->selectedIndex()]->settings());
}

QString RecurrenceEditor::problem() const
{
    return _panels[_type->selectedIndex()]->problem();
}

void RecurrenceEditor::showChosenPanel()
{
    // The panel of "None" stays hidden, as an empty widget would still take up the column's
    // spacing.
    for (int index = 0; index < _panels.size(); ++index)
        _panels[index]->setVisible(index == _type->selectedIndex() && _panels[index]->layout()->count() > 0);
}

} // namespace qv
