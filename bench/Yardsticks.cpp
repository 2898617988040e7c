/*
 * Measures what the database engine needs without the client around it. For the floor, the user's
 * schema and rows are copied into memory on the database's thread, then written through a raw
 * connection into a temporary file, with the inserts and the list indexes timed apart. The scan
 * and the row count run on the client's own database instead. Jobs for that database pass through
 * await, which keeps the event loop turning until the answer is there.
 */
#include "Yardsticks.h"

#include "Meters.h"
#include "database/Dbhandler.h"
#include "database/SqlEngine.h"
#include "database/Transaction.h"
#include "sync/ListIndexes.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <malloc.h>
#include <stdexcept>
#include <variant>

namespace qv::bench {

namespace {

constexpr int rowsPerTransaction = 101;
constexpr int scannedColumns = 5;

using Cell = std::variant<std::monostate, qint64, double, QByteArray>;

struct TableCopy {
    QString name;
    QStringList columns;
    std::vector<std::vector<Cell>> rows;
};

/// What the user's database holds, in the engine's own terms.
struct Snapshot {
    // Statements run before the timed inserts: tables, and those indexes and other objects that
    // are not list indexes.
    QStringList schema;
    QStringList listIndexes;
    std::vector<TableCopy> tables;
};

Cell cellOf(const Value& value)
{
    // Whatever is neither integer, number nor text becomes the empty alternative, which bind
    // writes as NULL.
    if (value.isInteger())
        return value.integer();
    if (value.isNumber())
        return value.number();
    if (value.isText())
        return value.text().toUtf8();
    return {};
}

/// Runs a job on the database's thread and waits for its answer.
template <class Result>
Result await(Dbhandler& db, std::function<Result(Transaction&)> job)
{
    // The callback writes into this local by reference, so the function must not return before the
    // answer has come.
    std::optional<ResponseOf<Result>> answer;
    db.transact(std::move(job), [&answer](const ResponseOf<Result>& given) { answer = given; });
    while (!answer)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    if (answer->error)
        throw std::runtime_error(answer->msg.toStdString());
    return answer->data;
}

Snapshot snapshotOf(Transaction& tx)
{
    Snapshot snapshot;
    // Indexes that SQLite makes by itself have no SQL text, and its internal tables cannot be
    // created by hand, so both are left out. Tables sort first because an index can be created
    // only after its table; within each group, rowid keeps the stored order.
    const Rows objects = tx.rows("SELECT type, name, sql FROM sqlite_master WHERE sql IS NOT NULL "
                                 "AND name NOT LIKE 'sqlite_%' ORDER BY type = 'table' DESC, rowid");
    for (const Value& object : objects) {
        const QString name = object["name"].text();
        // List indexes are set aside to be built after the rows are in. The other indexes stay in
        // the schema, so their upkeep is part of the insert time.
        if (name.startsWith(QLatin1String(listIndexPrefix)))
            snapshot.listIndexes.append(object["sql"].text());
        else
            snapshot.schema.append(object["sql"].text());
        if (object["type"].text() != u"table")
            continue;
        TableCopy table{name, {}, {}};
        // Names and cells must come in the same order, since insert matches them by position
        // alone.
        for (const Column& column : tx.columns(name))
            table.columns.append(column.name);
        for (const Value& row : tx.rows("SELECT * FROM " + Sql::name(name))) {
            std::vector<Cell>& cells = table.rows.emplace_back();
            for (const auto& member : row.members())
                cells.push_back(cellOf(member.second));
        }
        if (!table.rows.empty())
            snapshot.tables.push_back(std::move(table));
    }
    return snapshot;
}

/// A raw connection, set up as the client sets up its own.
class RawDatabase {
public:
    explicit RawDatabase(const QString& path)
    {
        const QByteArray key = QByteArray(32, 'k').toHex();
        if (sqlite3_open_v2(path.toUtf8().constData(), &_handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                            nullptr)
                != SQLITE_OK
            || sqlite3_key(_handle, key.constData(), int(key.size())) != SQLITE_OK)
            throw std::runtime_error("cannot open the floor's database");
        execute(QString("PRAGMA cipher_page_size = %1").arg(Encryption().pageSize));
        for (const char* statement : SqlEngine::setUpStatements())
            execute(statement);
    }
    ~RawDatabase() { sqlite3_close(_handle); }

    void execute(const QString& sql)
    {
        char* error = nullptr;
        if (sqlite3_exec(_handle, sql.toUtf8().constData(), nullptr, nullptr, &error) != SQLITE_OK) {
            // The message belongs to SQLite and is copied before it is freed, as the exception
            // outlives it.
            const std::string message = error ? error : "unknown";
            sqlite3_free(error);
            throw std::runtime_error(message + " in " + sql.toStdString());
        }
    }

    void insert(const TableCopy& table)
    {
        // One marker per column: three columns give "?, ?, ?".
        QStringList markers(table.columns.size(), "?");
        const QByteArray sql = QString("INSERT INTO \"%1\" (\"%2\") VALUES (%3)")
                                   .arg(table.name, table.columns.join("\", \""), markers.join(", "))
                                   .toUtf8();
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(_handle, sql.constData(), int(sql.size()), &statement, nullptr) != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(_handle));
        // Counts the rows in the open transaction, zero when none is open. 250 rows are committed
        // as 101, 101 and 48, the last by the check after the loop.
        int inTransaction = 0;
        for (const std::vector<Cell>& row : table.rows) {
            if (inTransaction == 0)
                execute("BEGIN");
            // SQLite numbers its markers from 1, hence the shift from the cell's index.
            for (int index = 0; index < int(row.size()); ++index)
                bind(statement, index + 1, row[size_t(index)]);
            if (sqlite3_step(statement) != SQLITE_DONE)
                throw std::runtime_error(sqlite3_errmsg(_handle));
            // A statement must be reset before it can be bound and run again for the next row.
            sqlite3_reset(statement);
            if (++inTransaction == rowsPerTransaction) {
                execute("COMMIT");
                inTransaction = 0;
            }
        }
        if (inTransaction > 0)
            execute("COMMIT");
        sqlite3_finalize(statement);
    }

private:
    static void bind(sqlite3_stmt* statement, int marker, const Cell& cell)
    {
        // SQLITE_STATIC makes SQLite use the text in place without a copy. The cell lives in the
        // snapshot, which outlasts the step that reads it.
        if (const auto* integer = std::get_if<qint64>(&cell))
            sqlite3_bind_int64(statement, marker, *integer);
        else if (const auto* number = std::get_if<double>(&cell))
            sqlite3_bind_double(statement, marker, *number);
        else if (const auto* text = std::get_if<QByteArray>(&cell))
            sqlite3_bind_text(statement, marker, text->constData(), int(text->size()), SQLITE_STATIC);
        else
            sqlite3_bind_null(statement, marker);
    }

    sqlite3* _handle = nullptr;
};

Floor floorOnce(const Snapshot& snapshot)
{
    // Declared before the database, so the connection is closed before the folder and its file are
    // removed.
    const QTemporaryDir folder;
    RawDatabase database(folder.filePath("floor.db"));
    for (const QString& sql : snapshot.schema)
        database.execute(sql);

    Floor floor;
    // Opening the file and creating the schema are done by now and do not count.
    const double start = seconds();
    for (const TableCopy& table : snapshot.tables) {
        database.insert(table);
        floor.rows += qint64(table.rows.size());
    }
    const double inserted = seconds();
    // One transaction around the index statements spares a commit for each of them.
    database.execute("BEGIN");
    for (const QString& sql : snapshot.listIndexes)
        database.execute(sql);
    database.execute("COMMIT");
    floor.insertSeconds = inserted - start;
    floor.indexSeconds = seconds() - inserted;
    return floor;
}

} // namespace

Floor measureFloor(Dbhandler& db)
{
    // The snapshot is a temporary that dies at the end of this statement, so its memory is already
    // free when the heap is trimmed.
    const Floor floor = floorOnce(await<Snapshot>(db, snapshotOf));
    // The rows in memory must not count towards the next client's peak.
    malloc_trim(0);
    return floor;
}

double measureScan(Dbhandler& db, int runs)
{
    return await<double>(db, [runs](Transaction& tx) {
        std::vector<Sql> tests;
        for (const Column& column : tx.columns("contacts")) {
            // A pattern that begins with a wildcard cannot be narrowed down by an ordinary index,
            // and a row that matches none of the tests has to go through every one of them.
            if (column.dataType == u"TEXT" && std::ssize(tests) < scannedColumns)
                tests.push_back(Sql::name("contacts", column.name) + Sql(" LIKE ?", {"%qxz%"}));
        }
        const Sql scan = "SELECT COUNT(*) FROM contacts WHERE " + Sql::join(tests, " OR ");
        // This first pass is not timed; it warms the caches, so that the timed runs do not include
        // the first reading of the file.
        tx.scalar(scan);
        std::vector<double> times;
        for (int run = 0; run < runs; ++run) {
            const double start = seconds();
            tx.scalar(scan);
            times.push_back(seconds() - start);
        }
        return median(times);
    });
}

qint64 countRows(Dbhandler& db)
{
    return await<qint64>(db, [](Transaction& tx) {
        qint64 rows = 0;
        for (const QString& table : tx.tableNames())
            rows += tx.scalar("SELECT COUNT(*) FROM " + Sql::name(table)).integer();
        return rows;
    });
}

} // namespace qv::bench
