#pragma once

#include <QHash>
#include <QStringList>

namespace qv {

/// A cell that shows more than its row's text. The models name the kind; the table draws it.
enum class CellKind {
    /// A telephone number, which a phone can dial.
    Telephone,
    /// A link to the device's own maps service for `buildAddressString(row)`.
    Maps,
    /// A link to the general maps service, on every device, for `buildEventAddressString(row)`.
    EventMaps,
    /// The row's `contacts`, a record of local id to name.
    ExpenseContacts,
    /// The completion check box of an own event (see EventListEdits).
    EventComplete,
    /// The note icon of an own event (see EventListEdits).
    EventNotes,
    /// An event's "when" text, which breaks after its date but never inside its hours.
    EventTime,
};

/// How a table shows a list. A column key names a member of each row.
struct ListOptions {
    /// The columns shown, in order.
    QStringList headers;
    /// Header captions by column key; a key without one is captioned by the key itself.
    QHash<QString, QString> labels;
    /// The columns that are not plain text.
    QHash<QString, CellKind> renderers;
    /// The columns that are as wide as their content.
    QStringList explicitCols;
    /// The relation fields. Their text is in the column `<field>_value`.
    QStringList exclude;
};

} // namespace qv
