#pragma once

#include "database/Sql.h"

namespace qv {

class TableModels;
struct FieldDefinition;
struct Relation;
struct TableModel;

/// The SQL that reads one field as screens show it. It holds quoted names and no parameters.
struct FieldSelect {
    /// For the select list. A relation gives two columns: the field, and its label as `<field>_value`.
    Sql select;
    /// What a text search compares; empty when the field is not searched.
    Sql col;
    /// The LEFT JOIN that a relation needs, else empty.
    Sql join;
    /// The name under which a relation's table is joined, else empty.
    QString alias;
};

/// `joined` holds the table aliases that the statement uses so far, starting with its main table; a relation
/// adds its own. Pass the same list for every field of one statement. A relation into a table that `models`
/// lacks gives its stored value and an empty label, with no join and no search.
FieldSelect getFieldSelect(const TableModels& models, const TableModel& table, const QString& field,
                           QStringList& joined);

/// The field's relation when the device keeps its table; null when there is none, or when it points at a
/// table that the device does not keep, such as business lines, regions and offices.
const Relation* followedRelation(const TableModels& models, const FieldDefinition& field);

/// The relation's label fields that its table has, in their order: a definition may name a field that the
/// table lacks, which would stop every statement that reads the label. A table that `models` lacks keeps
/// them.
QStringList labelFields(const TableModels& models, const Relation& rel);

/// Whether a column of this MySQL type sorts by number: "int(11)" and "float(10,2)" do, "decimal(10,2)" does
/// not.
bool isNumberField(const QString& dbtype);

/// What a list sorts the field's column by. The list indexes are made of the same expressions, so that the
/// engine recognises them.
Sql sortExpression(const Sql& column, const FieldDefinition& field);

/// The columns' texts with single blanks between them; the empty text when one of them is absent.
Sql labelOf(const QString& table, const QStringList& columns);

} // namespace qv
