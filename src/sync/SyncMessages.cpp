/*
 * Decides what the user is told when a run meets conflicts or fails. A failure before both sync
 * dates exist abandons the first sync through the host. Later, a lost connection gives an alert
 * that is limited in frequency, and other errors give one at once. The time of the last limited
 * alert is kept by the host, not here.
 */
#include "sync/SyncMessages.h"

#include "support/Values.h"

namespace qv {

namespace {

constexpr double secondsBetweenAlerts = 300;

const char* const offlineIOError =
    "It appears your Internet connection is currently unavailable or unreliable, "
    "so the sync was not able to finish. Please try again later.";
const char* const uncommittedNote = " *NOTE: You currently have uncommitted changes. "
                                    "You will need Internet connectivity to sync these changes.";
const char* const generalError = "I'm sorry, but an error occurred while syncing your data. "
                                 "A notification email has been sent.";

} // namespace

void SyncMessages::reportConflicts(int count)
{
    const bool one = count == 1;
    _context.popups.alert(
        QString("%1 %2 detected. Your changes will not be accepted until the %3 resolved in "
                "QuorVane CRM.")
            .arg(QString::number(count), one ? "conflict" : "conflicts",
                 one ? "conflict is" : "conflicts are"),
        "Notice");
}

void SyncMessages::reportFailure(bool isIOError)
{
    if (!_context.host.signedIn())
        return;
    const Profile& profile = _context.profile();
    // One missing date is enough: the definitions or the data have then not been recorded as
    // complete.
    if (empty(profile["last_model_sync_date"]) || empty(profile["last_sync_date"]))
        _context.host.abandonFirstSync(getFirstSyncError(isIOError));
    else if (isIOError)
        _reportLostConnection();
    else
        _context.popups.alert(generalError, "Error");
}

void SyncMessages::alertHasUncommitted(const QString& message, Action closed)
{
    // A reference, so that the assignment below changes the host's own note.
    double& lastAlert = _context.host.lastNCAlert();
    // After an alert at second 1000, one at 1300 is dropped and one at 1301 is shown. For a
    // dropped alert `closed` does not run.
    if (now() - lastAlert <= secondsBetweenAlerts)
        return;
    lastAlert = now();
    _context.popups.alert(message, "Alert", std::move(closed));
}

QString SyncMessages::getFirstSyncError(bool isIOError)
{
    return QString("I'm sorry, but we were unable to complete the initial sync. ")
           + (isIOError
                  ? "Please try again later when you have a reliable internet connection. Error code 90112."
                  : "A notification email has been sent. Error code 90111.");
}

void SyncMessages::_reportLostConnection()
{
    // One row is enough to know that something is uncommitted. The alert waits for this answer
    // because its text depends on it.
    _context.db.aquery("SELECT rec_id FROM modified_records LIMIT 1",
                       guarded(this, [this](const ResponseOf<QueryResult>& entries) {
                           alertHasUncommitted(QString(offlineIOError)
                                               + (entries.data.numrows > 0 ? uncommittedNote : ""));
                       }));
}

} // namespace qv
