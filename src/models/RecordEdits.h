#pragma once

#include "support/Response.h"

#include <QStringList>

namespace qv {

class Dbhandler;
class QVSync;

/// A relation as a form holds it, before its text has been checked against the related table.
struct RelationEntry {
    /// The id that the form holds, if any.
    Value id;
    /// The text that the form shows.
    QString label;
    /// Where the result goes in the form data; "contacts->2" is the member "2" of the member "contacts".
    QString field;
    /// The related table and the columns that make up its label. Without them, the field's definition tells.
    QString table = {};
    QStringList fields = {};
};

/// What a record form does to the records of one object. Each write is stored together with its change-log
/// entry, or not at all. The callbacks do not depend on this object's life.
class RecordEdits {
public:
    RecordEdits(Dbhandler& db, QVSync& qvsync, QString obj);

    /// Answers `formData` with each entry's id in it: the held id when the label is that record's, else the
    /// first record whose label matches, else 0. The ids of users are server ids.
    void convertRelData(QList<RelationEntry> entries, Value formData, Callback done) const;
    /// Updates the record of `record.id` with the given members, or inserts a new one. Answers `record` with
    /// its id.
    void save(Value record, Callback done) const;
    void remove(LocalId id, Callback done) const;

private:
    Dbhandler& _db;
    QVSync& _qvsync;
    QString _obj;
};

} // namespace qv
