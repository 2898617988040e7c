#pragma once

#include "support/Value.h"

#include <QMap>

#include <array>
#include <optional>

namespace qv {

/// How a tracked field is compared.
enum class Shape { Text, Amount, Relation };

/// A field that the generator writes and the check compares. Each record the generator makes is known by a
/// unique token in its table's `identity` field, which nothing ever changes.
struct Tracked {
    const char* table;
    const char* field;
    Shape shape = Shape::Text;
    /// The table that a relation points at.
    const char* target = nullptr;
};

inline constexpr Tracked trackedFields[] = {
    {"contact_accounts", "notes"},
    {"contact_accounts", "contact_accounts_id", Shape::Relation, "contact_accounts"},
    {"contacts", "title"},
    {"contacts", "contact_accounts_id", Shape::Relation, "contact_accounts"},
    {"events", "notes"},
    {"events", "contact_accounts_id", Shape::Relation, "contact_accounts"},
    {"events", "expenses_id", Shape::Relation, "expenses"},
    {"expenses", "amount", Shape::Amount},
    {"expenses", "contact_accounts_id", Shape::Relation, "contact_accounts"},
    {"expenses", "events_id", Shape::Relation, "events"},
};

inline const char* identityOf(const QString& table)
{
    if (table == u"contact_accounts")
        return "name";
    if (table == u"contacts")
        return "last_name";
    if (table == u"events")
        return "subject";
    return "business_purpose";
}

inline const Tracked* trackedField(const QString& table, const QString& field)
{
    for (const Tracked& tracked : trackedFields) {
        if (table == QLatin1String(tracked.table) && field == QLatin1String(tracked.field))
            return &tracked;
    }
    return nullptr;
}

/// What the devices were told had been saved, and nothing else: the test's own plain account of the edits.
struct Model {
    static constexpr int devices = 2;

    struct Record {
        QString table;
        bool deleted = false;
        /// For each field, the value that each device last saved; a relation holds its target's token, and ""
        /// for none.
        QMap<QString, std::array<std::optional<QString>, devices>> last;
    };
    /// By token.
    QMap<QString, Record> records;
    /// Series by the subject of their events, and whether one was deleted.
    QMap<QString, bool> series;

    void created(int device, const QString& table, const QString& token, const QMap<QString, QString>& fields)
    {
        records[token].table = table;
        saved(device, token, fields);
    }
    void saved(int device, const QString& token, const QMap<QString, QString>& fields)
    {
        Record& record = records[token];
        for (auto field = fields.begin(); field != fields.end(); ++field)
            record.last[field.key()][device] = field.value();
    }
    void deleted(const QString& token) { records[token].deleted = true; }
    bool isDeleted(const QString& token) const
    {
        return records.value(token).deleted || series.value(token, false);
    }
};

} // namespace qv
