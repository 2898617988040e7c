/*
 * Reads and records claims with direct queries on the core database. A lookup reads the first row
 * of the answer, and gives an empty text when there is none.
 */
#include "app/signin/DatabaseOwners.h"

#include "database/Dbhandler.h"

namespace qv {

QString DatabaseOwners::nameOf(const QString& email) const
{
    return _db.query({"SELECT db_name FROM db_owners WHERE email = ?", {email}}, coreDatabase)
        .data.first()["db_name"]
        .text();
}

QString DatabaseOwners::ownerOf(const QString& dbName) const
{
    return _db.query({"SELECT email FROM db_owners WHERE db_name = ?", {dbName}}, coreDatabase)
        .data.first()["email"]
        .text();
}

void DatabaseOwners::claim(const QString& dbName, const QString& email)
{
    // A row that would break a uniqueness rule of the table is skipped without an error.
    _db.query({"INSERT OR IGNORE INTO db_owners (db_name, email) VALUES (?, ?)", {dbName, email}},
              coreDatabase);
}

} // namespace qv
