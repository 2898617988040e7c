/*
 * Hands work for the local databases to the parts that open connections, run statements and queue
 * upserts, and keeps the field definitions and saved ids of the signed-in user's database. Jobs
 * pass through `_transact`, which notes the ids of inserted rows before the caller hears the
 * result. Answers come later, so code that changes this shared state first asks whether the
 * connection it started on is still open. Calls refused at once are answered through
 * `answerLater`, so that the callback does not run inside the call that took it.
 */
#include "database/Dbhandler.h"

#include "database/ModelLoading.h"
#include "database/RecordReads.h"
#include "support/Identity.h"
#include "support/Values.h"

namespace qv {

Dbhandler::Dbhandler(const Storage& storage, Identity& identity, Log& log)
    : _identity(identity), _connections(storage), _statements(_connections, identity, log),
      _upserts(*this, _connections)
{}

ResponseOf<Opened> Dbhandler::connect(const QString& dbName, bool create)
{
    return _connections.connect(dbName, _identity.globals.email, create);
}

void Dbhandler::connecta(const QString& dbName, bool createIfNotExists, Callback done)
{
    _connections.connecta(dbName, _identity.globals.email, createIfNotExists, std::move(done));
}

void Dbhandler::disconnect(const QString& dbName)
{
    _connections.disconnect(dbName);
    // Models and ids describe the user's database, so closing another one leaves them alone.
    if (dbName == _identity.udb) {
        _models = {};
        saveIds.clear();
    }
}

void Dbhandler::disconnectAll()
{
    for (const QString& name : _connections.knownNames())
        disconnect(name);
}

QString Dbhandler::getConName(const QString& name) const
{
    return name.isEmpty() ? _identity.udb : name;
}

Response Dbhandler::removeDatabase(const QString& dbName)
{
    // The connection goes first, since an engine that still had the file open could write to it or
    // make its side files anew.
    disconnect(dbName);
    return _connections.files().remove(dbName);
}

Response Dbhandler::setAsideDatabase(const QString& dbName)
{
    disconnect(dbName);
    return _connections.files().setAside(dbName);
}

ResponseOf<QueryResult> Dbhandler::query(const Sql& sql, const QString& conName, Count count)
{
    return _statements.query(sql, conName, count);
}

ResponseOf<BatchResults> Dbhandler::queries(const Batch& batch, const QString& conName, Count count)
{
    BatchResults results;
    for (const auto& [key, sql] : batch.entries()) {
        // The reference points into `results`, so the answer is stored before it is checked. After
        // a failure the error goes out without the results collected so far.
        const ResponseOf<QueryResult>& result = results[key] = query(sql, conName, count);
        if (result.error)
            return result.outcome();
    }
    return Responses::of(results);
}

void Dbhandler::aquery(const Sql& sql, CallbackOf<QueryResult> done, const QString& context, Count count,
                       const QString& conName)
{
    _statements.aquery(sql, std::move(done), context, count, conName);
}

void Dbhandler::aqueries(Batch batch, CallbackOf<BatchResults> done, bool stopOnFail, const QString& context,
                         const QString& conName)
{
    _statements.aqueries(std::move(batch), std::move(done), stopOnFail, context, conName);
}

void Dbhandler::_transact(StatementRunner::Job job, Callback done, const QString& context)
{
    // `isOpen` is taken when the work is handed in. If the database closes before the answer,
    // `disconnect` has emptied `saveIds`, and ids from the old connection must not mix with those
    // of the next; the caller is answered all the same. A row of `contacts` with server id 501 and
    // local id 7 becomes `saveIds["contacts"][501] = 7`.
    const auto finish = [this, done = std::move(done), isOpen = _connections.whileOpen(_identity.udb)](
                            const ResponseOf<QList<SavedId>>& response) {
        if (isOpen) {
            for (const SavedId& saved : response.data)
                saveIds[saved.table].insert(saved.serverId, saved.localId);
        }
        callIfSet(done, response.outcome());
    };
    _statements.transact(std::move(job), _models, finish, context);
}

void Dbhandler::runTransactionAsync(const std::vector<Sql>& statements, Callback done, const QString& context)
{
    // The list is copied, as the job runs on the worker thread and may outlive the caller's own.
    const auto job = [statements](Transaction& tx) {
        for (const Sql& sql : statements)
            tx.query(sql);
    };
    const auto finish = [done = std::move(done)](Response response) {
        if (response.error)
            response.msg.prepend("An error has occurred: ");
        callIfSet(done, response);
    };
    transact(job, finish, "Dbhandler::runTransactionAsync / " + context);
}

void Dbhandler::loadModels(bool force, Callback done, const QStringList& onlyTables)
{
    const Response noConnection = Responses::error("No connection", true);
    if (!hasConnection(_identity.udb))
        return _connections.answerLater(std::move(done), noConnection);

    const auto finish =
        [=, this, isOpen = _connections.whileOpen(_identity.udb)](const ResponseOf<LoadedModels>& loaded) {
            // Definitions read through a connection that has closed must not fill the cache that
            // `disconnect` emptied.
            if (!isOpen)
                return callIfSet(done, noConnection);
            // The cache is filled before the callback runs, which `model` relies on when it looks
            // up its table there.
            if (!loaded.error)
                loaded.data.applyTo(_models);
            callIfSet(done, loaded.outcome());
        };
    transact([=](Transaction& tx) { return readModels(tx, force, onlyTables); }, finish,
             "Dbhandler::loadModels");
}

void Dbhandler::model(const QString& table, CallbackOf<TableModel> done)
{
    const Callback answer = [this, table, done = std::move(done)](const Response& loaded) {
        callIfSet(done, ResponseOf<TableModel>(loaded, _models[getTableName(table)]));
    };
    if (_models.contains(table))
        _connections.answerLater(answer, Responses::success());
    else
        loadModels(false, answer, {table});
}

bool Dbhandler::fieldIsViewable(const QString& table, const QString& field) const
{
    return _models.fieldIsViewable(table, field, _identity.profile.level());
}

void Dbhandler::save(const QString& table, const Value& record, Callback done, const QString& context)
{
    transact([table, record](Transaction& tx) { return tx.save(table, record); }, std::move(done), context);
}

void Dbhandler::upsert(Rows rows, const QString& table, Callback done, WriteRows write)
{
    if (!write) {
        // Without a writer of the caller's own, each row goes through `Transaction::upsert`; the
        // queue hands over the rows of one step at a time.
        write = [table](Transaction& tx, const Rows& step) {
            for (const Value& row : step)
                tx.upsert(table, row);
        };
    }
    _upserts.add(std::move(rows), std::move(write), std::move(done));
}

void Dbhandler::get(const QString& table, const Value& id, Callback done)
{
    if (!isId(id))
        return _connections.answerLater(std::move(done), Responses::error("Invalid id."));

    const auto read = [this, id = toId(id), done](const ResponseOf<TableModel>& loaded) {
        if (loaded.error)
            return callIfSet(done, loaded.outcome());
        // Model, id and user are copied into the job, because the worker thread must not read
        // `_models` or the identity while the main thread may change them.
        transact([model = loaded.data, id,
                  user = _identity.profile.id()](Transaction& tx) { return readRecord(tx, model, id, user); },
                 done, "Dbhandler::get");
    };
    // With the table at hand, the read keeps its place among the work that was handed in around it.
    if (_models.contains(table))
        read(Responses::of(_models[table]));
    else
        model(table, read);
}

void Dbhandler::hashToAddress(const QString& hash, Callback done)
{
    if (hash.isEmpty())
        return _connections.answerLater(std::move(done), Responses::error("No hash provided."));
    const auto job = [hash](Transaction& tx) {
        const Value address = readAddress(tx, hash);
        // A hash without an address is no error: the caller gets a success with an empty list.
        return address.exists() ? address : Value::list();
    };
    transact(job, std::move(done), "Dbhandler::hashToAddress");
}

} // namespace qv
