#pragma once

#include <QString>

namespace qv {
class Dbhandler;
}

namespace qv::bench {

/// How long the engine itself takes, on this machine, for what the client is measured on.
struct Floor {
    double insertSeconds = 0;
    double indexSeconds = 0;
    qint64 rows = 0;
    double seconds() const { return insertSeconds + indexSeconds; }
};

/// Writes the rows that the user's database holds into a new encrypted file with the same schema, pragmas
/// and page size, through one prepared statement per table in transactions of 101 rows, then builds the
/// list indexes that it holds. The fastest that the first download could be.
Floor measureFloor(Dbhandler& db);

/// One warm pass over the contacts that tests five text columns with LIKE, in seconds.
double measureScan(Dbhandler& db, int runs);

/// The rows of the tables that a download fills.
qint64 countRows(Dbhandler& db);

} // namespace qv::bench
