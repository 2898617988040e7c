#pragma once

#include "database/QueryResult.h"
#include "database/Sql.h"

#include <QCache>

#include <optional>
#include <span>

struct sqlite3;

namespace qv {

class Statement;

struct Encryption {
    QByteArray key;
    int pageSize = 1024;
};

struct Execution {
    ResponseOf<QueryResult> response;
    /// Set when the engine itself reported the failure.
    std::optional<FailedStatement> failure;
};

/// One open encrypted database file and its prepared statements. Synchronous; one thread uses it at a time.
class SqlEngine {
public:
    SqlEngine();
    ~SqlEngine();
    Q_DISABLE_COPY_MOVE(SqlEngine)

    /// Creates a missing file. A wrong key or a damaged file is an error of the kind
    /// `FailureKind::Unreadable`, and leaves the file as it is.
    Response open(const QString& path, const Encryption& encryption);
    void close();

    /// Runs exactly one statement. With `Count::Yes`, `numresults` is the total without its LIMIT.
    Execution execute(const Sql& sql, Count count = Count::No);

    /// False also after the engine has rolled back by itself, as it does on a full disk.
    bool inTransaction() const;

    /// What every connection runs after its key and page size, in order.
    static std::span<const char* const> setUpStatements();

private:
    Response _configure(const Encryption& encryption);
    Execution _run(const Sql& sql);
    Execution _step(Statement& statement, const Sql& sql);
    Execution _engineError(const Sql& sql) const;

    sqlite3* _handle = nullptr;
    QCache<QString, Statement> _statements;
};

} // namespace qv
