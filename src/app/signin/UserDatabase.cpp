#include "app/signin/UserDatabase.h"

#include "app/signin/DatabaseOwners.h"
#include "database/Dbhandler.h"
#include "support/Popups.h"

namespace qv {
namespace {

constexpr char databaseSetAside[] =
    "Your data on this device could not be read, so it has been set aside and "
    "will be downloaded again.";

} // namespace

UserDatabase::UserDatabase(const Services& services, const CallbackOwner& steps)
    : _services(services), _db(services.db), _identity(services.identity), _steps(steps)
{}

QString UserDatabase::getDbName(const QString& email)
{
    return "QuorVaneOffline-" + email.toLower().remove(u'@').remove(u'.');
}

QString UserDatabase::ownDbName(const QString& email)
{
    return "QuorVaneOffline=" + email.toLower();
}

void UserDatabase::open(bool createIfNotExists, Callback done)
{
    const bool isOpen = _db.hasConnection(_identity.udb)
                        && DatabaseOwners(_db).nameOf(_identity.globals.email) == _identity.udb;
    if (isOpen)
        return done(Responses::success());
    _find([this, createIfNotExists, done](const Response& looked, const QString& dbName) {
        if (looked.error)
            return done(looked);
        _identity.udb = dbName;
        if (_db.hasConnection(dbName))
            return _claiming(done)(Responses::success());
        _db.connecta(dbName, createIfNotExists,
                     guarded(&_steps, [this, createIfNotExists, done](const Response& opened) {
                         if (opened.error && createIfNotExists && opened.kind == FailureKind::Unreadable)
                             return _makeAnew(done);
                         _claiming(done)(opened);
                     }));
    });
}

void UserDatabase::_find(const Found& found)
{
    const QString& email = _identity.globals.email;
    const DatabaseOwners owners(_db);
    if (const QString known = owners.nameOf(email); !known.isEmpty())
        return found(Responses::success(), known);
    const QString shared = getDbName(email);
    const QString own = ownDbName(email);
    if (_db.databaseExists(own) || !owners.ownerOf(shared).isEmpty())
        return found(Responses::success(), own);
    if (!_db.databaseExists(shared))
        return found(Responses::success(), shared);
    _lookInside(shared, own, found);
}

// A file that this address's key cannot read is taken for another address's: it stays as it is.
void UserDatabase::_lookInside(const QString& shared, const QString& own, const Found& found)
{
    _identity.udb = shared;
    _db.connecta(shared, false, guarded(&_steps, [this, shared, own, found](const Response& opened) {
                     if (opened.error && opened.kind != FailureKind::Unreadable)
                         return found(opened, {});
                     if (opened.error)
                         return found(Responses::success(), own);
                     readOwner([this, shared, own, found](const Value& owner) {
                         const QString ownerEmail = owner["email"].text();
                         if (!owner.exists() || ownerEmail == _identity.globals.email)
                             return found(Responses::success(), shared);
                         if (!ownerEmail.isEmpty())
                             DatabaseOwners(_db).claim(shared, ownerEmail);
                         _db.disconnect(shared);
                         found(Responses::success(), own);
                     });
                 }));
}

// Nothing in it can be read any more, but the file is kept.
void UserDatabase::_makeAnew(Callback done)
{
    if (const Response aside = _db.setAsideDatabase(_identity.udb); aside.error)
        return done(aside);
    _services.popups.notify(databaseSetAside);
    _db.connecta(_identity.udb, true, guarded(&_steps, _claiming(done)));
}

Callback UserDatabase::_claiming(Callback done)
{
    return [this, done](const Response& opened) {
        if (!opened.error)
            DatabaseOwners(_db).claim(_identity.udb, _identity.globals.email);
        done(opened);
    };
}

void UserDatabase::readOwner(std::function<void(const Value&)> done)
{
    _db.aquery("SELECT * FROM owner_info", guarded(&_steps, [done](const ResponseOf<QueryResult>& owners) {
                   done(owners.data.numrows == 1 ? owners.data.first() : Value());
               }));
}

void UserDatabase::close()
{
    _db.disconnect(_identity.udb);
}

Response UserDatabase::removeUserDB()
{
    const Response removed = _db.removeDatabase(_identity.udb);
    return removed.error ? Responses::error("Could not delete file.") : removed;
}

void UserDatabase::removeLockedOut(Action done)
{
    _find([this, done](const Response& looked, const QString& dbName) {
        if (!looked.error)
            _db.removeDatabase(dbName);
        done();
    });
}

} // namespace qv
