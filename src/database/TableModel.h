#pragma once

#include "database/FieldDefinition.h"

#include <QMap>

namespace qv {

/// The engine's description of one column.
struct Column {
    QString name;
    /// The declared type, such as "INTEGER", "TEXT", "REAL" or "NUMERIC".
    QString dataType;
    bool allowNull = true;
    bool primaryKey = false;

    bool isWholeNumber() const;
};

/// One table of the user database: its columns, joined with what the server says about its object.
struct TableModel {
    QString name;
    /// The columns, in the table's order.
    QList<Column> fields;
    /// The object's plural and singular names; empty for a table that is no server object.
    QString label;
    QString singular;
    /// The server id of the object; 0 when it has none.
    qint64 id = 0;
    QVModel qvmodel;

    /// Null when there is no such column. Valid while this model is.
    const Column* column(const QString& columnName) const;
};

/// The tables of a user database by name. A copy is a cheap snapshot that later loads do not change and that
/// any thread may read. Pointers into it are valid until it changes: hold a copy to keep one past a callback.
class TableModels {
public:
    /// Null when the table is not known.
    const TableModel* find(const QString& table) const;
    /// An empty model when the table is not known.
    const TableModel& operator[](const QString& table) const;
    bool contains(const QString& table) const { return _tables.contains(table); }
    QStringList names() const { return _tables.keys(); }

    /// Null when the table or the field has no definition.
    const FieldDefinition* field(const QString& table, const QString& field) const;
    bool fieldIsViewable(const QString& table, const QString& field, qint64 userLevel) const;
    bool fieldIsRequired(const QString& table, const QString& field) const;
    QStringList getOptions(const QString& table, const QString& field) const;
    /// The singular name with a capital; "Record" for an unknown table.
    QString getLabel(const QString& table, bool lowerCase = false) const;
    /// The plural name with a capital; the table's name and "s" for an unknown table.
    QString getLabelPlural(const QString& table, bool lowerCase = false) const;

    void insert(const TableModel& model) { _tables.insert(model.name, model); }
    void remove(const QString& table) { _tables.remove(table); }

private:
    QMap<QString, TableModel> _tables;
};

/// The name without its database prefix.
QString getTableName(const QString& name);
/// The name by which the server knows the table of an `object_list` row.
QString getTableString(const Value& objectListRow);

} // namespace qv
