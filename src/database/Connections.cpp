/*
 * Opens and closes databases by name and keeps one handle for each. `connect` opens the file
 * within the call, while `connecta` gives the same `openFile` to a `QVSQLConnection` and answers
 * later. Both fetch the key before they touch the handle, so a missing key leaves an open
 * connection as it was. Closing puts an empty handle in place of the old one, which ends the
 * guards taken on it but keeps the name known.
 */
#include "database/Connections.h"

#include "database/EncryptionKeys.h"
#include "platform/Storage.h"

#include <QFileInfo>

namespace qv {

namespace {

Response doesNotExist()
{
    return Responses::error("The database does not exist.");
}

Response openFile(SqlEngine& engine, const DatabaseFiles& files, const QString& dbName,
                  const Encryption& encryption, bool create)
{
    const QFileInfo file(files.path(dbName));
    // Taken before `createPrivate`, after which the file exists. The later steps need to know
    // whether this call made it, since only then may they remove it.
    const bool isNew = !file.exists();
    // The engine would take a file cut down to nothing for a new database.
    if (!isNew && !create && file.size() == 0)
        return Responses::unreadable("The database file is empty.");
    // Side files that outlived their database must not be replayed into a new one.
    if (isNew)
        files.remove(dbName);
    // The engine gives its side files the main file's mode.
    if (isNew && !files.createPrivate(dbName))
        return Responses::error("The database file cannot be made.");
    Response response = engine.open(file.filePath(), encryption);
    // Half a new file would pass for a damaged database from then on.
    if (isNew && response.error)
        files.remove(dbName);
    return response;
}

} // namespace

Response connectionClosed()
{
    return Responses::error("The database connection was closed.", true);
}

Connections::Connections(const Storage& storage)
    : _files(storage.directory()), _keyFile(storage.configDirectory() + "/keys.ini")
{}

ResponseOf<Opened> Connections::connect(const QString& dbName, const QString& email, bool create)
{
    // Noted before the open creates the file; it chooses the error text and tells the caller
    // whether the database was made.
    const bool isNew = !_files.exists(dbName);
    if (isNew && !create)
        return doesNotExist();
    const ResponseOf<Encryption> encryption = _getEncryption(dbName, email);
    if (encryption.error)
        return encryption.outcome();

    // Closes an earlier connection of this name before the file is opened again. If the open
    // fails, the empty handle stays, so the name is known but not connected.
    Handle& handle = _handles[dbName] = {};
    auto engine = std::make_unique<SqlEngine>();
    if (const Response opened = openFile(*engine, _files, dbName, encryption.data, create); opened.error) {
        Response failed =
            Responses::error(isNew ? "Could not create database" : "Could not connect to database");
        // The engine's message gives way to a general one, but its kind is kept, so a caller can
        // still tell an unreadable file from other failures.
        failed.kind = opened.kind;
        return failed;
    }
    handle = {.sync = std::move(engine), .connected = true};
    return Responses::of(Opened{isNew});
}

void Connections::connecta(const QString& dbName, const QString& email, bool create, Callback done)
{
    // Even an answer that is known at once goes through the event loop, so `done` does not run
    // inside this call.
    if (!create && !_files.exists(dbName))
        return answerLater(std::move(done), doesNotExist());
    const ResponseOf<Encryption> encryption = _getEncryption(dbName, email);
    if (encryption.error)
        return answerLater(std::move(done), encryption);

    // The handle is not yet marked as connected, so `hasConnection` stays false until `_opened`
    // has seen the result.
    _handles[dbName] = {.async = std::make_unique<QVSQLConnection>(_receiver)};
    // Filled by the work and read by the finish, which both hold the pointer.
    const auto response = std::make_shared<Response>();
    submit(
        dbName,
        [=, files = _files](SqlEngine& engine) {
            *response = openFile(engine, files, dbName, encryption.data, create);
        },
        [=, this, opening = whileOpen(dbName)] {
            // The guard was taken on the handle made above. If the name was closed or opened again
            // in the meantime, the result belongs to a connection that is gone and must not mark
            // the newer handle as connected.
            if (!opening)
                return callIfSet(done, connectionClosed());
            _opened(dbName, *response);
            callIfSet(done, *response);
        });
}

void Connections::_opened(const QString& dbName, const Response& response)
{
    if (response.error)
        disconnect(dbName);
    else
        _handles[dbName].connected = true;
}

ResponseOf<bool> Connections::prepareKeys() const
{
    return EncryptionKeys::prepare(_keyFile);
}

ResponseOf<Encryption> Connections::_getEncryption(const QString& dbName, const QString& email) const
{
    // Made only at the start, which sets aside what the keys that were lost had opened.
    const ResponseOf<EncryptionKeys> keys = EncryptionKeys::load(_keyFile);
    if (keys.error)
        return keys.outcome();
    // The shared database has a key of its own; for any other the key depends on the email.
    return Responses::of(Encryption{dbName == coreDatabase ? keys.data.coreKey() : keys.data.userKey(email)});
}

void Connections::disconnect(const QString& dbName)
{
    // Without this check, `[]` would add a handle for a name that was never opened.
    if (isKnown(dbName))
        _handles[dbName] = {};
}

bool Connections::hasConnection(const QString& dbName) const
{
    return isKnown(dbName) && _handles.at(dbName).connected;
}

Guard Connections::whileOpen(const QString& dbName) const
{
    // `life` exists from the moment the handle is made, so a guard can also watch an open that is
    // still under way.
    return isKnown(dbName) ? Guard(_handles.at(dbName).life.get()) : Guard(static_cast<QObject*>(nullptr));
}

QStringList Connections::knownNames() const
{
    QStringList names;
    for (const auto& [name, handle] : _handles)
        names << name;
    return names;
}

SqlEngine* Connections::engine(const QString& dbName) const
{
    // Also null for an asynchronous connection, whose handle has no `sync` engine; `isAsync`
    // relies on that.
    return hasConnection(dbName) ? _handles.at(dbName).sync.get() : nullptr;
}

void Connections::submit(const QString& dbName, QVSQLConnection::Work work, Action finish)
{
    // Needs a handle with an `async` connection; `at` throws for an unknown name. `connecta` comes
    // here before the handle counts as connected.
    _handles.at(dbName).async->submit(std::move(work), _counted(std::move(finish)));
}

void Connections::answerLater(Callback done, const Response& response)
{
    callLater(&_receiver, _counted([done = std::move(done), response] { callIfSet(done, response); }));
}

Action Connections::_counted(Action finish)
{
    // Counted when the work is handed over, not when it starts, so `isBusy` is true while it
    // waits. The count drops before `finish` runs, so a callback that asks `isBusy` does not count
    // itself.
    ++_unanswered;
    return [this, finish = std::move(finish)] {
        --_unanswered;
        finish();
    };
}

} // namespace qv
