#pragma once

#include <QStringList>

#include <optional>

namespace qv {

class Value;

/// A field that points at a record of another table.
struct Relation {
    /// The related local table, without a database prefix.
    QString table;
    /// The related table as the server names it.
    QString serverTable;
    /// The related table's fields whose values, joined by blanks, label the record.
    QStringList fields;
    /// The related column that the field's value matches; "qv_id" for users.
    QString on;
};

/// What the server says about one field. A member that it left out, or sent in an unusable form, is empty.
struct FieldDefinition {
    /// The column's name.
    QString name;
    /// The server's `label`, else its `display`.
    QString label;
    /// The kind of input, as the server spells it.
    QString type;
    /// The server's column type in MySQL's notation.
    QString dbtype;
    /// The lowest user level that may see the field.
    qint64 level = 0;
    bool required = false;
    bool primary = false;
    /// The choices of an enum or set field.
    QStringList options;
    /// "M" or "M,D": the most characters, and a number's decimals.
    QString length;
    int maxlength = 0;
    /// The form group; "Record Details" when the server names none, or an empty one.
    QString group;
    /// Whether the server sent a group, even an empty one. Screens that arrange fields by rules of their own
    /// tell a field that the server put in "Record Details" from one that it left to them.
    bool hasGroup = false;
    std::optional<Relation> rel;

    /// Accepts any value.
    static FieldDefinition decode(const QString& name, const Value& definition);

    bool isViewable(qint64 userLevel) const;
    bool isDate() const { return dbtype == u"date"; }
    bool isDateTime() const { return dbtype == u"datetime" || dbtype == u"timestamp"; }
};

/// The field definitions of one object.
struct QVModel {
    /// In the server's order.
    QList<FieldDefinition> fields;
    /// The form's groups and fields in the order in which they are shown.
    QStringList groups;
    QStringList fieldOrder;

    /// Accepts any value; what is no set of definitions gives an empty model.
    static QVModel decode(const Value& definitions);

    bool isEmpty() const { return fields.isEmpty(); }
    /// Null when there is no such field. Valid while this model is.
    const FieldDefinition* field(const QString& name) const;
};

} // namespace qv
