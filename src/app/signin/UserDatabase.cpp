#include "app/signin/UserDatabase.h"

#include "database/Dbhandler.h"

namespace qv {

UserDatabase::UserDatabase(const Services& services, const CallbackOwner& steps)
    : _db(services.db), _identity(services.identity), _steps(steps)
{}

QString UserDatabase::getDbName(const QString& email)
{
    return "QuorVaneOffline-" + email.toLower().remove(u'@').remove(u'.');
}

void UserDatabase::open(bool createIfNotExists, Callback done)
{
    _identity.udb = getDbName(_identity.globals.email);
    if (_db.hasConnection(_identity.udb))
        return done(Responses::success());
    _db.connecta(_identity.udb, createIfNotExists, guarded(&_steps, std::move(done)));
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
    const Response removed = _db.removeDatabase(getDbName(_identity.globals.email));
    return removed.error ? Responses::error("Could not delete file.") : removed;
}

void UserDatabase::removeIfOwn(Action done)
{
    open(false, [this, done](const Response& opened) {
        if (opened.error)
            return done();
        readOwner([this, done](const Value& owner) {
            close();
            if (!owner.exists() || owner["email"].text() == _identity.globals.email)
                removeUserDB();
            done();
        });
    });
}

} // namespace qv
