/*
 * Drives record forms by taps and key presses on the active tab's screen; the database is read
 * only to turn a server id into the device's own.
 */
#include "driver/RecordJourney.h"

#include "widgets/forms/QVFormItem.h"
#include "widgets/navigation/QVTabbedViewNavigator.h"

namespace qv {

LocalId RecordJourney::localId(const QString& obj, ServerId id)
{
    // A placeholder can bind values only, so the table's name goes in through Sql::name.
    return scalar("SELECT id FROM " + Sql::name(obj) + Sql(" WHERE qv_id = ?", {id})).integer();
}

void RecordJourney::open(const QString& obj, ServerId id)
{
    core().controllers.dispatchRecordView(obj, id ? localId(obj, id) : 0);
    settle();
    ASSERT_TRUE(onRecordScreen()) << texts().join(" | ");
}

QVFormItem* RecordJourney::item(const QString& field)
{
    return tabs().activeView()->findChild<QVFormItem*>(field);
}

void RecordJourney::retype(const QString& label, const QString& text)
{
    tap(label);
    // Typed text would join what is there, so the old text is selected and deleted first.
    press(Qt::Key_A, Qt::ControlModifier);
    press(Qt::Key_Backspace);
    type(text);
}

void RecordJourney::edit(const QString& label, const QString& text)
{
    retype(label, text);
    tap("Save");
}

bool RecordJourney::onRecordScreen()
{
    return tabs().activeView()->kind == ScreenKind::Record;
}

} // namespace qv
