/*
 * Opens an encrypted SQLite file, sets the connection up and runs statements through a cache of
 * prepared ones, keyed by their text. execute() hands each statement to _run(), which finds or
 * prepares it, and _step() binds, runs and resets it. A failure that the engine reports carries a
 * `FailedStatement`; one refused here carries only a general message. Cached statements belong to
 * the open handle, so both end together in close().
 */
#include "database/SqlEngine.h"

#include "database/CountQuery.h"
#include "database/Statement.h"

#include <QScopeGuard>

#include <sqlite3.h>

namespace qv {

namespace {

constexpr qsizetype cachedStatements = 128;

constexpr const char* connectionSetUp[] = {
    // The first read shows whether the key fits and the file is whole, before anything is written.
    "SELECT COUNT(*) FROM sqlite_master",
    "PRAGMA journal_mode = WAL",
    // A committed write survives a loss of power.
    "PRAGMA synchronous = FULL",
    "PRAGMA wal_autocheckpoint = 8192",
    "PRAGMA journal_size_limit = 16777216",
    // Every page read from the file is decrypted, so keep up to 64 MiB of them.
    "PRAGMA cache_size = -65536",
    // Temporary files would not be encrypted.
    "PRAGMA temp_store = MEMORY",
};

Execution refusal()
{
    return {Responses::error("Database error"), std::nullopt};
}

} // namespace

SqlEngine::SqlEngine() : _statements(cachedStatements) {}

std::span<const char* const> SqlEngine::setUpStatements()
{
    return connectionSetUp;
}

SqlEngine::~SqlEngine()
{
    close();
}

Response SqlEngine::open(const QString& path, const Encryption& encryption)
{
    close();
    // With NOMUTEX SQLite does not lock the connection itself, so callers must keep to one thread
    // at a time.
    constexpr int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    const bool opened =
        sqlite3_open_v2(path.toUtf8().constData(), &_handle, flags, nullptr) == SQLITE_OK
        && sqlite3_key(_handle, encryption.key.constData(), int(encryption.key.size())) == SQLITE_OK;
    Response response = opened ? _configure(encryption) : Response(_engineError({}).response);
    if (response.error) {
        // The code must be read before close(), which gives up the handle that holds it.
        const int code = sqlite3_errcode(_handle);
        if (code == SQLITE_NOTADB || code == SQLITE_CORRUPT)
            response.kind = FailureKind::Unreadable;
        close();
    }
    return response;
}

Response SqlEngine::_configure(const Encryption& encryption)
{
    // The page size has to be known before the first read of the file, and that is the first
    // statement of the list.
    Response response = _run("PRAGMA cipher_page_size = " + Sql::number(encryption.pageSize)).response;
    // After a failure the rest is skipped, which also leaves the engine's error code for open() to
    // read.
    for (const char* statement : setUpStatements()) {
        if (!response.error)
            response = _run(statement).response;
    }
    return response;
}

void SqlEngine::close()
{
    // The statements go first: sqlite3_close() refuses a connection that still has some. A second
    // call finds a null handle, which SQLite ignores.
    _statements.clear();
    sqlite3_close(std::exchange(_handle, nullptr));
}

bool SqlEngine::inTransaction() const
{
    return _handle && sqlite3_get_autocommit(_handle) == 0;
}

Execution SqlEngine::execute(const Sql& sql, Count count)
{
    Execution page = _run(sql);
    const std::optional<Sql> countQuery = count == Count::Yes ? getCountQuery(sql) : std::nullopt;
    if (page.response.error || !countQuery)
        return page;

    Execution total = _run(*countQuery);
    if (total.failure)
        total.failure->isCount = true;
    if (total.response.error)
        return total;
    // A page of 10 rows out of 250 then has `numrows` 10 and `numresults` 250.
    page.response.data.numresults = total.response.data.first()["rcount"].integer();
    return page;
}

Execution SqlEngine::_run(const Sql& sql)
{
    if (Statement* cached = _statements.object(sql.text()))
        return _step(*cached, sql);
    if (!_handle)
        return refusal();

    const QByteArray text = sql.text().toUtf8();
    sqlite3_stmt* handle = nullptr;
    const char* rest = nullptr;
    if (sqlite3_prepare_v2(_handle, text.constData(), int(text.size()), &handle, &rest) != SQLITE_OK)
        return _engineError(sql);
    // An empty text, or one with nothing but a comment, prepares without an error and without a
    // statement.
    if (!handle)
        return refusal();
    auto statement = std::make_unique<Statement>(handle);
    // The engine would skip a second statement in silence.
    if (!QLatin1String(rest, text.constEnd()).trimmed().isEmpty())
        return refusal();

    Execution execution = _step(*statement, sql);
    // A pragma's answer is fixed when it is prepared.
    if (!text.startsWith("PRAGMA"))
        _statements.insert(sql.text(), statement.release());
    return execution;
}

Execution SqlEngine::_step(Statement& statement, const Sql& sql)
{
    // The reset comes on every way out, but after the returned value is built, so _engineError()
    // still reads the message of the failed step.
    const auto reset = qScopeGuard([&statement] { statement.reset(); });
    if (!statement.bind(sql.params()))
        return refusal();
    QueryResult result;
    if (!statement.run(result.rows))
        return _engineError(sql);

    result.numrows = result.numresults = std::ssize(result.rows);
    // SQLite keeps this count from the last statement that changed rows, so a SELECT would report
    // a stale one.
    if (statement.changesRows())
        result.changes = sqlite3_changes(_handle);
    // The last row id also outlives its INSERT. One that adds nothing, as INSERT OR IGNORE may,
    // must not report the id of an earlier row.
    if (statement.isInsert() && result.changes > 0)
        result.insertid = std::max<LocalId>(0, sqlite3_last_insert_rowid(_handle));
    return {Responses::of(std::move(result)), std::nullopt};
}

Execution SqlEngine::_engineError(const Sql& sql) const
{
    const QString message = QString::fromUtf8(sqlite3_errmsg(_handle));
    return {Responses::error(message), FailedStatement{.sql = sql.text(), .message = message}};
}

} // namespace qv
