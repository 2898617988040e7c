/*
 * Edits how an event repeats; after a save `_value` holds the type's name and `_dbvalue` the whole
 * configuration. Opening turns the stored configuration into controls, and `_afterOpen` then shows
 * the panel of the chosen type. Saving asks the controls for a problem first and takes their
 * configuration only when there is none.
 */
#include "widgets/forms/QVFormItemRecurrence.h"

#include "widgets/Context.h"
#include "widgets/forms/RecurrenceEditor.h"
#include "widgets/popups/PopupService.h"

namespace qv {
namespace {

constexpr int wholeWindow = 100;

// Every key is present in the result: one the event lacks becomes "", or 0 for "every". The end is
// read from "ser_end" but kept as "end".
Value configurationOf(const Value& event)
{
    const auto stored = [&](const char* key, const Value& otherwise) {
        return event[key].exists() ? event[key] : otherwise;
    };
    Value configuration = Value::record({{"end", stored("ser_end", "")}, {"every", stored("every", 0)}});
    for (const char* key : {"type", "on_day", "on_days", "on_type", "on_month"})
        configuration.set(key, stored(key, ""));
    return configuration;
}

} // namespace

QVFormItemRecurrence::QVFormItemRecurrence(const QString& obj, const QString& field, const Value& data)
    : QVFormItem(obj, field, data), _recordedType(data["recurrence"].text())
{
    setLabel("Recurrence");
    _dbvalue = configurationOf(data);
}

void QVFormItemRecurrence::triggerChange()
{
    // Null before the first opening and once the editor's controls are destroyed.
    if (_controls)
        _controls->showChosenPanel();
}

/// On a tablet the few controls would be lost in the whole window, so there the box fits around them.
QVOverlayBox* QVFormItemRecurrence::_openEditor()
{
    const bool isPhone = context.isPhone();
    QVOverlayBox* box =
        context.popups.showOverlay({.sizeType = QVOverlayBox::SIZE_PERCENT,
                                    .width = wholeWindow,
                                    .height = wholeWindow,
                                    .maxWidth = isPhone ? QWIDGETSIZE_MAX : metric::readingWidth,
                                    .shrinkToContent = !isPhone,
                                    .closeOnBackKey = true});
    box->setTitle(label());
    return box;
}

void QVFormItemRecurrence::_build(QVOverlayBox& editor)
{
    SeriesConfig shown = SeriesConfig::from(_dbvalue);
    // Without a type the rest of the configuration is dropped too: the editor starts from defaults
    // with the type named in the event's "recurrence".
    if (_dbvalue["type"].text().isEmpty())
        shown = {.type = SeriesConfig::typeNamed(_recordedType)};
    _controls = editor.addItem(new RecurrenceEditor(shown));
}

bool QVFormItemRecurrence::validateEdit()
{
    const QString problem = _controls->problem();
    if (!problem.isEmpty())
        context.popups.alert(problem);
    return problem.isEmpty();
}

void QVFormItemRecurrence::_getEditValue()
{
    const Value configuration = _controls->configuration();
    _setValues(configuration["type"], configuration);
}

} // namespace qv
