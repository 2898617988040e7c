#pragma once

#include "sync/QVSync.h"
#include "sync/RowStore.h"
#include "sync/SyncContext.h"

namespace qv {

/// One download or one `getOne`, with the fetches of missing targets that it leads to.
struct Intake {
    explicit Intake(Guard intakeOwner) : owner(std::move(intakeOwner)) {}

    /// Once the owner drops its callbacks, nothing more is fetched, stored or answered.
    Guard owner;
    /// The worker writes this while a job runs, so it is read only between jobs.
    std::shared_ptr<StoreReport> report = std::make_shared<StoreReport>();
    /// By table, the server ids that have been asked for. None is asked for twice.
    QHash<QString, QSet<ServerId>> asked;
    /// The tables of which rows came.
    QSet<QString> gotObjects;
};
using SharedIntake = std::shared_ptr<Intake>;

/// Stores rows from the server, and fetches by server id the records that the device lacks.
class RecordFetcher : private CallbackOwner {
public:
    explicit RecordFetcher(const SyncContext& context)
        : CallbackOwner(&context.identity.signIn), _context(context)
    {}

    /// Stores the tables in their order, then fetches what their rows point at.
    void receiveUserData(const SharedIntake& intake, const ReceivedTables& tables, const Callback& done);
    /// Fetches the records that the intake's report names as missing, and those that they point at in turn.
    void getNeededRelationships(const SharedIntake& intake, const Callback& done);
    /// Removes the recent items of the records that the report names as deleted.
    void forgetDeleted(Intake& intake);

    void getOne(const QString& obj, const QList<ServerId>& ids, const CallbackOf<LocalIds>& done,
                bool showLoader);
    void onSignOut();

private:
    void _store(const SharedIntake& intake, ReceivedTables tables, const Callback& done);
    void _request(const SharedIntake& intake, const QString& table, const QSet<ServerId>& ids,
                  const Callback& done);
    void _requestEnded(const QString& table, const QSet<ServerId>& ids);
    void _getOne(const QString& obj, const QList<ServerId>& ids, const CallbackOf<LocalIds>& done);

    const SyncContext& _context;
    /// By table, the server ids of the requests that are on their way.
    QHash<QString, QSet<ServerId>> _pendingGetIds;
    /// The requests that name one of those ids, and so wait.
    std::vector<Action> _waiting;
};

} // namespace qv
