/*
 * Stores downloaded tables one after another, then asks the server by id for the records that
 * their rows point at, until none is missing. Storing a table adds the targets it lacks to the
 * intake's report; getNeededRelationships takes one table from there and requests it, and the
 * reply comes back through receiveUserData, so an intake's requests follow one another. All
 * intakes share the list of pending ids, and a request that overlaps it waits. getOne enters the
 * same circle with the ids it was given and ends by looking up their local ids.
 */
#include "sync/RecordFetcher.h"

#include "support/Dates.h"
#include "sync/Relations.h"
#include "sync/SyncTables.h"

#include <algorithm>

namespace qv {

namespace {

constexpr Milliseconds getOneTimeout{40000};

// A set has no fixed order, so sorting makes the same ids give the same request.
Value sortedList(const QSet<ServerId>& ids)
{
    QList<ServerId> list = ids.values();
    std::ranges::sort(list);
    return Value::listOf(list);
}

ResponseOf<ReceivedTables> decodeRecords(const Response& reply, const QString& table,
                                         const TableModels& models)
{
    if (reply.error)
        return reply;
    // Gives the bare rows the shape of a one-table download, so that decodeTables checks both
    // kinds alike. No column list is included: the rows are expected to be records that name their
    // own fields.
    const Value content = Value::record({{"rows", reply.data}, {"numrows", reply.data.size()}});
    return decodeTables(Value::record({{table, content}}), models);
}

} // namespace

void RecordFetcher::receiveUserData(const SharedIntake& intake, const ReceivedTables& tables,
                                    const Callback& done)
{
    _store(intake, tables,
           onSuccess(intake->owner, done, [=, this] { getNeededRelationships(intake, done); }));
}

void RecordFetcher::getNeededRelationships(const SharedIntake& intake, const Callback& done)
{
    QMap<QString, QSet<ServerId>>& missing = intake->report->missingRef;
    while (!missing.isEmpty()) {
        const QString table = missing.firstKey();
        // With 5 and 7 missing and 5 already asked for, only 7 is left. This is what ends the
        // circle when the server does not return a record or when records point at each other.
        const QSet<ServerId> ids = missing.take(table).subtract(intake->asked[table]);
        if (ids.isEmpty() || !isSynchronised(_context.db.models(), table))
            continue;
        intake->asked[table].unite(ids);
        // Leaves the other tables in the report. The reply's path leads back here and takes them
        // up, together with whatever its own rows turned out to lack.
        return _request(intake, table, ids, done);
    }
    done(Responses::success());
}

void RecordFetcher::forgetDeleted(Intake& intake)
{
    // The list is emptied as it is read, so a later round of the same intake does not go through
    // these records again.
    for (const auto& [table, id] : std::exchange(intake.report->deleted, {}))
        _context.host.removeRecentItem(table, id);
}

void RecordFetcher::getOne(const QString& obj, const QList<ServerId>& ids, const CallbackOf<LocalIds>& done,
                           bool showLoader)
{
    callLater(this, [=, this] {
        const LoadingHandle screen = showLoader ? _context.popups.showLoadingScreen("Saving...") : nullptr;
        _getOne(obj, ids, [=, this](const ResponseOf<LocalIds>& answer) {
            const Action reply = guarded(this, [=] { callIfSet(done, answer); });
            screen ? screen->hide(reply) : reply();
        });
    });
}

void RecordFetcher::onSignOut()
{
    // Replies still on their way are dropped from here on and will not reach _requestEnded, so
    // their ids have to be cleared by hand. Left behind, they would hold up later requests for the
    // same records.
    dropCallbacks();
    _pendingGetIds.clear();
    _waiting.clear();
}

void RecordFetcher::_store(const SharedIntake& intake, ReceivedTables tables, const Callback& done)
{
    if (tables.isEmpty()) {
        forgetDeleted(*intake);
        return done(Responses::success());
    }
    ReceivedTable table = tables.takeFirst();
    intake->gotObjects.insert(table.name);
    const QString serverNow = pdate(dbDateTime, qv::serverNow());
    // Runs in the database job, so it holds its own copies and a share of the report instead of
    // referring to this call's variables.
    const auto write = [name = table.name, fields = table.fields, serverNow,
                        report = intake->report](Transaction& tx, const Rows& rows) {
        storeRows(tx, name, fields, rows, serverNow, *report);
    };
    _context.db.upsert(std::move(table.rows), table.name,
                       onSuccess(intake->owner, done, [=, this] { _store(intake, tables, done); }), write);
}

void RecordFetcher::_request(const SharedIntake& intake, const QString& table, const QSet<ServerId>& ids,
                             const Callback& done)
{
    if (_pendingGetIds[table].intersects(ids)) {
        // One shared id is enough to hold back the whole request. It is later sent with all its
        // ids, so that this intake gets rows and an answer of its own.
        _waiting.emplace_back(guarded(intake->owner, [=, this] { _request(intake, table, ids, done); }));
        return;
    }
    _pendingGetIds[table].unite(ids);

    auto receive = onSuccess(intake->owner, done, [=, this](const ReceivedTables& tables) {
        receiveUserData(intake, tables, done);
    });
    auto onReply = [=, this](const Response& reply) mutable {
        // Comes before the reply is decoded, so that the ids are released after a failed request
        // too.
        _requestEnded(table, ids);
        receive(decodeRecords(reply, table, _context.db.models()));
    };
    const Value fields = _context.withInstall(Value::record({{"obj", table}, {"ids", sortedList(ids)}}));
    // The reply is bound to the fetcher, while `receive` is bound to the intake's owner. If that
    // owner has gone, the ids are still released and the waiting requests still get their turn.
    _context.api.run("getOne", fields, guarded(this, onReply), getOneTimeout);
}

void RecordFetcher::_requestEnded(const QString& table, const QSet<ServerId>& ids)
{
    _pendingGetIds[table].subtract(ids);
    // A retry may have to wait again and then appends to `_waiting`, so the loop runs over a list
    // taken out of it. For example, a request for 5 and 7 goes back to waiting when 5 has ended
    // and 7 is still under way.
    for (const Action& retry : std::exchange(_waiting, {}))
        retry();
}

void RecordFetcher::_getOne(const QString& obj, const QList<ServerId>& ids, const CallbackOf<LocalIds>& done)
{
    if (!isSynchronised(_context.db.models(), obj)) {
        _context.log.logEntry("QVSync::convertIdsToOffline - NO MODEL: " + obj);
        return done(Responses::error("NO MODEL: " + obj));
    }
    const auto lookUp = [obj, ids](Transaction& tx) {
        const QHash<ServerId, LocalId> found = localIdsOf(tx, obj, ids);
        LocalIds answer;
        // Each requested id gets an entry: if 5 is stored as 12 and 7 did not come, the answer is
        // 5 to 12 and 7 to 0.
        for (const ServerId id : ids)
            answer.insert(id, found.value(id));
        return answer;
    };
    // The base class is private, so the conversion has to be made here; make_shared could not do
    // it.
    const auto intake = std::make_shared<Intake>(static_cast<const CallbackOwner*>(this));
    // Enters the requested ids as if a stored row had lacked them. They are therefore fetched even
    // if the device already holds them.
    intake->report->missingRef.insert(obj, {ids.begin(), ids.end()});
    getNeededRelationships(intake, onSuccess(this, done, [=, this] {
                               _context.db.transact(lookUp, guarded(this, done), "QVSync::getOne");
                           }));
}

} // namespace qv
