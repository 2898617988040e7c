/*
 * Downloads the server's changes page by page and brings the local tables up to date. The first
 * page prepares reloads and drops list indexes, then _storePage() and _continueAfter() alternate
 * until the server has no more. After that come the end of a reload, the deletions and the
 * rebuilding of the indexes, in that order. The steps share _intake, which gathers the names of
 * changed tables and the store report until the stage ends.
 */
#include "sync/SyncData.h"

#include "sync/ListIndexes.h"
#include "sync/Removals.h"
#include "sync/Replies.h"
#include "sync/SyncTables.h"

#include <algorithm>
#include <cmath>

namespace qv {

namespace {

constexpr double progressWeight = 85;
/// What the progress bar takes a page to hold.
constexpr double rowsPerPage = 1000;
constexpr double wholeBar = 100;

const char* const storeContext = "_runDataSyncStep -> receiveUserData";
const char* const reloadContext = "SyncData::_reloadTablesBeforeSync";
const char* const deletionContext = "_runDeletionStep";

/// The request that goes on where the page ended.
Value nextRequest(Value request, const Value& page)
{
    // With tables a, b and c requested, a page that completed a and continues from b at 1000 gives
    // a request for b and c with that position. The old position is removed first, so that it
    // can't outlive the table it belonged to when the page names no new one.
    QStringList tables = request["tables"].texts();
    const QStringList completed = page["completed"].text() == u"all" ? tables : page["completed"].texts();
    tables.removeIf([&](const QString& table) { return completed.contains(table); });
    request.set("tables", Value::listOf(tables)).remove("continueFrom").remove("continueOffset");

    if (!page["continueFrom"].text().isEmpty())
        request.set("continueFrom", page["continueFrom"].text())
            .set("continueOffset", page["continueOffset"].integer());
    return request;
}

} // namespace

SyncData::SyncData(const SyncContext& context, RecordFetcher& fetcher)
    : SyncBase(context, "SyncData", progressWeight), _fetcher(fetcher)
{}

void SyncData::_runSync()
{
    setStatusText("Requesting data...");
    _intake = std::make_shared<Intake>(static_cast<const CallbackOwner*>(this));
    _download = {};
    _download.since = _context.profile()["last_sync_date"].text();
    _request =
        _context.withInstall(Value::record({{"tables", Value::listOf(tablesToDownload(_context.db.models()))},
                                            {"model", false},
                                            {"installationId", _context.host.installationId()},
                                            {"email", _context.profile().email()}}));
    // Left out when there is no earlier sync date, which makes this a whole download.
    if (!_download.since.isEmpty())
        _request.set("start", _download.since);
    _runDataSyncStep();
}

void SyncData::_runDataSyncStep()
{
    // Repeated for each page, so that the inactivity sign-out does not cut off a long download
    // that the user waits for.
    if (!runInBackground)
        _context.host.setActivity();
    setTimedAmount(std::floor(_oldProgress + _stepPercent));
    run("getUserData", _request, [this](const Value& page) { _receivePage(page); });
}

void SyncData::_receivePage(const Value& page)
{
    setStatusText("Updating...");
    // The first date is empty until _readFirstPage() sets it, so it also marks the first page.
    // Only that page must carry a valid date; a later one without it leaves the last date as it
    // was.
    const bool isFirst = _download.firstDate.isEmpty();
    const ResponseOf<ReceivedTables> tables = decodeTables(page["data"], _context.db.models());
    if (tables.error || (isFirst && !isDateText(page["date"])))
        return abort(invalidResponse(), storeContext);

    if (isDateText(page["date"]))
        _download.lastDate = page["date"].text();
    if (!isFirst)
        return _storePage(page, tables.data);

    _readFirstPage(page);
    const bool isWhole = _download.since.isEmpty();
    // The first page's rows are stored from this transaction's callback, because the reload must
    // have begun and the indexes be gone before any row is written. Later pages skip this.
    _context.db.transact(
        [reloading = _reloading, isWhole](Transaction& tx) {
            beginReload(tx, reloading);
            // Tables that come down whole fill quicker without them, and they come back at the end.
            dropListIndexes(tx, isWhole ? tx.tableNames() : reloading);
        },
        orAbort(reloadContext, [=, this] { _storePage(page, tables.data); }), reloadContext);
}

void SyncData::_readFirstPage(const Value& page)
{
    _download.firstDate = page["date"].text();
    // A download without a start date never asks for deletions.
    _needsGetDeleted = page["deleted"].flag() && !_download.since.isEmpty();

    const double total = page["total"].number();
    // With a weight of 85 and 5000 rows in total, a page is worth 85 * 1000 / 5000 = 17 points.
    // For 500 rows the result of 170 is capped at 100, which is also used when the server gives no
    // total.
    _stepPercent = total > 0 ? std::min(wholeBar, weight * rowsPerPage / total) : wholeBar;
    setTimedAmount(std::floor(_oldProgress + _stepPercent));

    _download.reloadTables = page["reload"].texts();
    // Takes the names before the first empty one: a, b, "", c gives a and b. Without an empty name
    // indexOf() gives -1, for which mid() returns the whole list.
    _reloading = _download.reloadTables.mid(0, _download.reloadTables.indexOf(QString()));
    _reloading.removeIf(
        [this](const QString& table) { return !isSynchronised(_context.db.models(), table); });
}

void SyncData::_storePage(const Value& page, const ReceivedTables& tables)
{
    // Without its rows, which the database's thread frees once it has stored them.
    Value head = page;
    head.remove("data");
    // The bar moves and the next page is requested only once this one is stored, so pages are
    // handled strictly in turn.
    _fetcher.receiveUserData(_intake, tables, orAbort(storeContext, [this, head = std::move(head)] {
                                 addProgress(_stepPercent);
                                 _continueAfter(head);
                             }));
}

void SyncData::_continueAfter(const Value& page)
{
    if (page["more"].integer() < 1)
        return _reloading.isEmpty() ? _getDeleted() : _getAwaitedTargets();

    const Value request = nextRequest(_request, page);
    // A reply that promises more but leaves the request unchanged would bring the same page for
    // ever, so it aborts the stage.
    if (request == _request)
        return abort(invalidResponse(), "_runDataSyncStep");
    _request = request;
    _runDataSyncStep();
}

void SyncData::_getAwaitedTargets()
{
    // Must run after the last page and before finishReload(). It adds to the report in the intake,
    // from which the fetcher then works. The lambda holds the report itself and does not reach
    // through _intake, which stop() resets.
    _context.db.transact([tables = _reloading, report = _intake->report](
                             Transaction& tx) { reportAwaitedTargets(tx, tables, *report); },
                         orAbort(reloadContext,
                                 [this] {
                                     _fetcher.getNeededRelationships(
                                         _intake, orAbort(reloadContext, [this] { _finishReload(); }));
                                 }),
                         reloadContext);
}

void SyncData::_finishReload()
{
    // A reloaded table counts as changed even if no row arrived for it, since a reload can also
    // take records away.
    _intake->gotObjects.unite({_reloading.begin(), _reloading.end()});
    _context.db.transact([tables = _reloading,
                          report = _intake->report](Transaction& tx) { finishReload(tx, tables, *report); },
                         orAbort(reloadContext,
                                 [this] {
                                     _fetcher.forgetDeleted(*_intake);
                                     _getDeleted();
                                 }),
                         reloadContext);
}

void SyncData::_getDeleted()
{
    if (!_needsGetDeleted)
        return _complete();
    run("getDeleted", _context.withInstall(Value::record({{"start", _download.since}})),
        [this](const Value& deleted) { _runDeletionStep(deleted); });
}

void SyncData::_runDeletionStep(const Value& deleted)
{
    // A reply without data means that nothing was deleted. Anything else must map table names to
    // ids.
    if (deleted.exists() && !isMap(deleted))
        return abort(invalidResponse(), deletionContext);

    // Tables with an empty list of ids are passed over, so they cause no refresh.
    for (const auto& [table, ids] : deleted.members()) {
        if (ids.size() > 0)
            _intake->gotObjects.insert(table);
    }
    _context.db.transact(
        [deleted, report = _intake->report](Transaction& tx) { applyDeletions(tx, deleted, *report); },
        orAbort(deletionContext, [this] { _complete(); }), deletionContext);
}

void SyncData::_complete()
{
    // After the rows, which they would slow several times over. Without them the lists are only slower, and
    // the next download tries again.
    _context.db.transact(&buildListIndexes, guarded(this, [this](const Response&) { _end(); }),
                         "SyncData::buildListIndexes");
}

void SyncData::_end()
{
    // Must be copied before _finish(), which stops the stage and thereby drops the intake.
    _download.askAgain = _intake->report->askAgain;
    _refreshScreens(_intake->gotObjects);
    _finish();
}

void SyncData::_refreshScreens(const QSet<QString>& gotObjects)
{
    SyncHost& host = _context.host;
    const bool gotListViews = gotObjects.contains("list_views");
    if (gotListViews)
        host.reloadListViews();
    if (gotObjects.contains("quick_note") || gotObjects.contains("quick_note_fields"))
        host.clearQuickNotes();
    // List views are reloaded before this, so the page is drawn once, with the new ones. New list
    // views refresh it even when the active object has no changes.
    if (gotListViews || gotObjects.contains(host.activeObject()))
        host.refreshPage();
}

} // namespace qv
