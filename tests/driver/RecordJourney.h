#pragma once

#include "driver/Journey.h"

namespace qv {

class QVFormItem;

/// A journey with the steps that record forms need.
class RecordJourney : public Journey {
public:
    using Journey::Journey;

    static constexpr ServerId alice = 3001;
    static constexpr ServerId lakeview = 2001;

    LocalId localId(const QString& obj, ServerId id);
    /// Opens the record's screen; without an id, that of a new record.
    void open(const QString& obj, ServerId id = 0);
    /// The field's item on the active screen; null while its group has not been opened.
    QVFormItem* item(const QString& field);
    /// Opens the editor of the item with that label and types over its text. The editor stays open.
    void retype(const QString& label, const QString& text);
    /// The same, and taps the editor's Save.
    void edit(const QString& label, const QString& text);
    bool editorIsOpen() { return popups().activeOverlay() != nullptr; }
    bool onRecordScreen();
};

} // namespace qv
