#pragma once

#include <QString>

namespace qv {

class Dbhandler;

/// Which address each user database belongs to: the core table `db_owners`. An address claims a database
/// when it first opens it, and keeps its name when the file goes, so that no other address takes it over.
class DatabaseOwners {
public:
    explicit DatabaseOwners(Dbhandler& db) : _db(db) {}

    /// Empty when the address has claimed none.
    QString nameOf(const QString& email) const;
    /// Empty when nobody has claimed it.
    QString ownerOf(const QString& dbName) const;
    /// Leaves an earlier claim of the address or of the name as it is.
    void claim(const QString& dbName, const QString& email);

private:
    Dbhandler& _db;
};

} // namespace qv
