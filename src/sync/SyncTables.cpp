/*
 * Decides which table names may take part in a sync and in what order, and makes the tables in
 * which the synchroniser keeps its own records. One fixed order serves both for ranking and as the
 * head of the download list, so a change to it moves both. Reserved names are ruled out whatever
 * their model says, so a model alone does not open one of the client's own tables to rows from the
 * server.
 */
#include "sync/SyncTables.h"

#include "database/Transaction.h"
#include "sync/QVAPI.h"

#include <algorithm>

namespace qv {

namespace {

/// The client's own tables.
const QStringList ownTables{"owner_info",           "modified_records", "object_list",      "recent_items",
                            "awaited_records",      "sent_records",     "set_back_records", "missing_refs",
                            "unreported_conflicts", "merged_records",   scratchTable};
/// Names that the client never makes, kept out of the sync all the same: no download asks for them and no
/// service object may take them.
const QStringList keptOut{"modified_records_backlog", "conflicts"};
const QStringList listViewTables{"list_views", "list_views_default"};
// Left out of the download request only; isSynchronised can still accept rows for it.
const QStringList excludeDump{"ticket_comments"};

} // namespace

const QStringList& objectOrder()
{
    static const QStringList order{
        "users",    "contact_accounts", "contacts",  "events_series",     "events",
        "expenses", "bookmark_folders", "bookmarks", "quick_note_fields", "quick_note",
        "address",  "object_address"};
    return order;
}

qsizetype syncRank(const QString& table)
{
    const qsizetype rank = objectOrder().indexOf(table);
    // An unlisted table gets 12, one past the last listed rank of 11, so all unlisted tables tie.
    return rank < 0 ? objectOrder().size() : rank;
}

bool isReservedTable(const QString& table)
{
    // The engine ignores case in names, and a NUL is dropped on the way to it.
    return table.isEmpty() || table.contains(QChar(0)) || table.startsWith(u"sqlite_", Qt::CaseInsensitive)
           || ownTables.contains(table, Qt::CaseInsensitive) || keptOut.contains(table, Qt::CaseInsensitive);
}

bool isSynchronised(const TableModels& models, const QString& table)
{
    const TableModel* model = models.find(table);
    if (!model || isReservedTable(table))
        return false;
    return model->id != 0 || !model->qvmodel.isEmpty() || QVAPI::coreObjects.contains(table)
           || listViewTables.contains(table);
}

QStringList tablesToDownload(const TableModels& models)
{
    // The ordered tables are asked for whether or not a model of them is known.
    QStringList tables = objectOrder();
    for (const QString& table : models.names()) {
        if (isSynchronised(models, table) && !tables.contains(table) && !excludeDump.contains(table))
            tables.append(table);
    }
    return tables;
}

void createBookkeeping(Transaction& tx)
{
    // SQLite refuses an index on a missing table, so modified_records must exist before this runs.
    tx.query("CREATE INDEX IF NOT EXISTS modified_records_by_record ON modified_records (object, rec_id)");
    tx.query("CREATE TABLE IF NOT EXISTS sent_records (object TEXT, rec_id INTEGER, record TEXT, "
             "refusals INTEGER NOT NULL DEFAULT 0, original TEXT, PRIMARY KEY (object, rec_id))");
    // A database from before the original was kept with what was sent.
    const QList<Column> sent = tx.columns("sent_records");
    // The statement above leaves an existing table as it stands, and adding a column that is
    // already there would fail.
    if (std::ranges::none_of(sent, [](const Column& column) { return column.name == u"original"; }))
        tx.query("ALTER TABLE sent_records ADD COLUMN original TEXT");
    tx.query("CREATE TABLE IF NOT EXISTS set_back_records (object TEXT, rec_id INTEGER, record TEXT, "
             "PRIMARY KEY (object, rec_id))");
    tx.query("CREATE TABLE IF NOT EXISTS missing_refs (object TEXT, rec_id INTEGER, field TEXT, target TEXT, "
             "target_id INTEGER, PRIMARY KEY (object, rec_id, field))");
    // The primary key begins with the pointing record, so it is no help in a search by target.
    tx.query("CREATE INDEX IF NOT EXISTS missing_refs_by_target ON missing_refs (target, target_id)");
    tx.query("CREATE TABLE IF NOT EXISTS unreported_conflicts (number INTEGER)");
    tx.query("CREATE TABLE IF NOT EXISTS merged_records (object TEXT, rec_id INTEGER, into_id INTEGER, "
             "PRIMARY KEY (object, rec_id))");
}

} // namespace qv
