/*
 * Brings a table into line with its field definitions inside the caller's transaction. The wanted
 * columns are the present ones in their present order with new ones after them, and the steps that
 * compare or copy columns rely on this match by position. From that comparison follows whether the
 * table is left alone, extended or rebuilt. Pending edits are captured before a change and rebased
 * after it. The logging triggers are made separately, but a rebuild carries them over with the
 * table's other triggers.
 */
#include "sync/TableSchema.h"

#include "database/Transaction.h"
#include "support/Json.h"
#include "sync/ListIndexes.h"
#include "sync/PendingEdit.h"
#include "sync/SyncTables.h"

#include <algorithm>

namespace qv {

namespace {

struct LoggingTrigger {
    const char* name;
    const char* table;
};

constexpr LoggingTrigger loggingTriggers[] = {{"eventAttendeeAddLogger", "events_attendees"},
                                              {"tcAddLogger", "trans_contacts"},
                                              {"nasAddLogger", "events_action_steps"}};

/// The columns that every object table begins with, whatever the definitions say of them.
const QStringList baseColumns{"id", "qv_id", "status"};

// "int(11)" and "bigint(20)" give INTEGER, "double" gives REAL and "varchar(255)" gives TEXT.
// copyRows compares with the exact word INTEGER.
QString columnType(const FieldDefinition& field)
{
    if (field.dbtype.contains(u"int("))
        return "INTEGER";
    return field.dbtype == u"double" || field.dbtype == u"float" ? "REAL" : "TEXT";
}

// The type goes in as it stands: it is one of the fixed words chosen here or what the existing
// table already declares.
Sql columnDefinition(const Column& column)
{
    return Sql::name(column.name) + " " + Sql::trusted(column.dataType);
}

/// The engine ignores case in names.
template <class Columns>
auto findColumn(Columns& columns, const QString& name)
{
    return std::ranges::find_if(
        columns, [&](const Column& column) { return column.name.compare(name, Qt::CaseInsensitive) == 0; });
}

/// The table's columns with the types that the definitions ask for, followed by the new ones.
QList<Column> wantedColumns(QList<Column> columns, const QVModel& model)
{
    // A column that the definitions no longer mention stays. A name defined twice finds the column
    // added the first time, so it is not added again.
    for (const FieldDefinition& field : model.fields) {
        const auto column = findColumn(columns, field.name);
        if (column == columns.end())
            columns.append({field.name, field.name == u"status" ? "NUMERIC" : columnType(field)});
        else if (!baseColumns.contains(column->name))
            column->dataType = columnType(field);
    }
    return columns;
}

void createTable(Transaction& tx, const QString& table, const QList<Column>& columns)
{
    // AUTOINCREMENT keeps the id of a removed row from being given to a new one.
    std::vector<Sql> definitions{
        "id INTEGER PRIMARY KEY AUTOINCREMENT, qv_id INTEGER UNIQUE, status NUMERIC"};
    // The base columns are already in the first definition, and SQLite refuses a table with the
    // same column twice.
    for (const Column& column : columns) {
        if (!baseColumns.contains(column.name, Qt::CaseInsensitive))
            definitions.push_back(columnDefinition(column));
    }
    tx.query("CREATE TABLE " + Sql::name(table) + " (" + Sql::join(definitions, ", ") + ")");
}

// Columns are paired by name in the statement, because createTable moves the base columns to the
// front whatever their order was.
void copyRows(Transaction& tx, const QString& table, const QList<Column>& present,
              const QList<Column>& wanted)
{
    std::vector<Sql> names;
    std::vector<Sql> values;
    for (qsizetype position = 0; position < wanted.size(); ++position) {
        const Sql name = Sql::name(wanted[position].name);
        const bool isInteger = wanted[position].dataType == u"INTEGER";
        names.push_back(name);
        // Past the present columns there is nothing to read in the old table, so a new INTEGER
        // column is filled with 0 and others with an empty string. CAST turns '12' into 12 and an
        // empty text into 0, but leaves NULL as it is, so rows without a qv_id do not collide in
        // its UNIQUE column.
        if (position >= present.size())
            values.emplace_back(isInteger ? "0" : "''");
        else
            values.push_back(isInteger ? "CAST(" + name + " AS INTEGER)" : name);
    }
    tx.query(Sql("INSERT INTO % (%) SELECT % FROM %")
                 .with({Sql::name(scratchTable), Sql::join(names, ", "), Sql::join(values, ", "),
                        Sql::name(table)}));
}

// SQLite cannot change a column's type in place, so the rows move to a new table that takes over
// the name. Dropping the old table takes its indexes and triggers along, so their SQL is read
// first. Entries without SQL are the automatic indexes, which the new table makes for itself.
void rebuildTable(Transaction& tx, const QString& table, const QList<Column>& present,
                  const QList<Column>& wanted)
{
    // The list indexes come back after the next download, which they would only slow.
    const Rows indexesAndTriggers =
        tx.rows({"SELECT sql FROM sqlite_master WHERE tbl_name = ? AND type != 'table' AND sql IS NOT NULL "
                 "AND SUBSTR(name, 1, ?) != ?",
                 {table, qint64(qstrlen(listIndexPrefix)), QString::fromLatin1(listIndexPrefix)}});

    createTable(tx, scratchTable, wanted);
    // Carries over the highest id ever given. If 9 was given out but 7 is the highest row left,
    // the copy alone would let the next row have 8; with this it gets 10.
    tx.query({"INSERT INTO sqlite_sequence (name, seq) SELECT ?, seq FROM sqlite_sequence WHERE name = ?",
              {scratchTable, table}});
    copyRows(tx, table, present, wanted);
    tx.query("DROP TABLE " + Sql::name(table));
    tx.query("ALTER TABLE " + Sql::name(scratchTable) + " RENAME TO " + Sql::name(table));
    // Runs after the rename, as the stored SQL names the table. An insert trigger active during
    // the copy would log old rows without a qv_id as new.
    for (const Value& row : indexesAndTriggers)
        tx.query(Sql::trusted(row["sql"].text()));
}

QList<PendingEdit> pendingEdits(Transaction& tx, const QString& table)
{
    QList<LocalId> ids;
    for (const ChangeEntry& entry : ChangeLog(tx).entriesOf(table))
        ids.append(entry.recId);
    return PendingEdit::capture(tx, table, ids);
}

void alterTable(Transaction& tx, const QString& table, const QList<Column>& present,
                const QList<Column>& wanted)
{
    // Only the leading part is compared, since wantedColumns adds new columns at the end.
    const bool keepsTypes =
        std::ranges::equal(present, wanted.first(present.size()), {}, &Column::dataType, &Column::dataType);
    if (keepsTypes && wanted.size() == present.size())
        return;

    const QList<PendingEdit> edits = pendingEdits(tx, table);
    if (keepsTypes) {
        // Existing rows read NULL in a column added this way, unlike in a rebuilt table.
        for (const Column& column : wanted.sliced(present.size()))
            tx.query("ALTER TABLE " + Sql::name(table) + " ADD COLUMN " + columnDefinition(column));
    } else {
        rebuildTable(tx, table, present, wanted);
    }
    for (const PendingEdit& edit : edits)
        edit.rebase(tx);
}

} // namespace

void updateTableFromModel(Transaction& tx, const QString& table, const Value& definitions)
{
    const QVModel model = QVModel::decode(definitions);
    const QList<Column> present = tx.columns(table);
    // No columns means that there is no such table. With empty definitions it still gets the three
    // base columns, while a table that exists stays unchanged.
    if (present.isEmpty())
        createTable(tx, table, wantedColumns({}, model));
    else
        alterTable(tx, table, present, wantedColumns(present, model));

    // Without its definitions, a table's relations would go to the server as local ids.
    if (!model.isEmpty())
        tx.query({"UPDATE object_list SET model = ? WHERE database_table = ?",
                  {toEscapedJson(definitions), table}});
}

void createLoggingTriggers(Transaction& tx)
{
    const QStringList tables = tx.tableNames();
    for (const auto& [name, table] : loggingTriggers) {
        if (!tables.contains(table))
            continue;
        // A row that arrives with a qv_id other than 0 is not logged. An existing trigger of the
        // same name is kept, so a changed body needs a new name or a drop first.
        tx.query(Sql("CREATE TRIGGER IF NOT EXISTS % AFTER INSERT ON % FOR EACH ROW "
                     "WHEN NEW.qv_id = 0 OR NEW.qv_id IS NULL BEGIN "
                     "INSERT INTO modified_records (rec_id, object, record) VALUES (NEW.id, '%', ''); END")
                     .with({name, table, table}));
    }
}

} // namespace qv
