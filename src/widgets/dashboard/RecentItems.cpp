/*
 * Fills a dashboard card with recently viewed records in two steps: one query yields object names
 * and ids, a second finds the label of each record, and the rows are then built anew. Both steps
 * answer through the same CallbackOwner, so a reload can drop what an older request still has
 * pending. Labels that were found go back into the session's list, from which the next panel can
 * fill itself before the database has answered.
 */
#include "widgets/dashboard/RecentItems.h"

#include "app/QVApp.h"
#include "app/controllers/Controllers.h"
#include "database/DashboardReads.h"
#include "database/Dbhandler.h"
#include "models/RecordLabels.h"
#include "support/Identity.h"
#include "widgets/Context.h"
#include "widgets/controls/Label.h"
#include "widgets/dashboard/ItemRenderers.h"

namespace qv {
namespace {

constexpr int shownItems = 10;

QList<RecentItem> itemsOf(const Rows& rows)
{
    QList<RecentItem> items;
    for (const Value& row : rows)
        items.append({row["object"].text(), row["record_id"].integer()});
    return items;
}

QWidget* newPlaceholder(const QString& filter)
{
    // Without a filter the text ends in "items"; the marker itself would give "No recently viewed
    // none".
    const QString what = filter == RecentItems::noFilter ? "items" : filter;
    auto* placeholder = new Label("No recently viewed " + what, Text::Body, color::muted);
    placeholder->setAlignment(Qt::AlignCenter);
    placeholder->setContentsMargins(margins(space::m, space::xl));
    return placeholder;
}

} // namespace

RecentItems::RecentItems(QWidget* header) : _context(injectContext()), _request(&_context.identity.signIn)
{
    add(header);
    // The labels of the last visit fill the panel while the present ones are read.
    const QList<RecentItem> items = _context.App.recentItems().mid(0, shownItems);
    // A single item without a label holds back the whole early list, so that no row appears
    // unnamed. An empty list passes this test and shows the placeholder at once.
    if (std::ranges::none_of(items, &QString::isEmpty, &RecentItem::label))
        _show(items);
    reload();
}

void RecentItems::setFilter(const QString& object)
{
    _filter = object;
    reload();
}

void RecentItems::reload()
{
    // Without this, a late answer for the former filter could replace the rows of the present one.
    _request.dropCallbacks();
    const DashboardReads reads(_context.db, _context.identity);
    const auto loaded = onSuccess(&_request, Callback(),
                                  [this](const QueryResult& result) { _lookUp(itemsOf(result.rows)); });
    if (_filter == noFilter)
        reads.getRecentItems(loaded);
    else
        reads.getRecentItemsFrom(loaded, _filter);
}

void RecentItems::_lookUp(const QList<RecentItem>& items)
{
    QList<RecordRef> records;
    for (const RecentItem& item : items)
        records.append({item.object, item.record_id});
    readRecordLabels(_context.db, records,
                     onSuccess(&_request, Callback(), [this, items](const QStringList& labels) {
                         QList<RecentItem> labelled = items;
                         // Labels belong to items by position. The double bound guards against a
                         // shorter answer, whose missing labels leave their items as they were.
                         for (qsizetype at = 0; at < labelled.size() && at < labels.size(); ++at)
                             labelled[at].label = labels[at];
                         _remember(labelled);
                         _show(labelled);
                     }));
}

// Updates entries that the session already has and adds none. An id counts only together with its
// object.
void RecentItems::_remember(const QList<RecentItem>& labelled)
{
    for (RecentItem& known : _context.App.recentItems()) {
        for (const RecentItem& item : labelled) {
            if (item.object == known.object && item.record_id == known.record_id)
                known.label = item.label;
        }
    }
}

void RecentItems::_show(const QList<RecentItem>& items)
{
    // The list is emptied as its widgets are deleted, so it holds no dangling pointers. The header
    // is not in it and stays.
    qDeleteAll(std::exchange(_rows, {}));
    if (items.isEmpty())
        _rows.append(add(newPlaceholder(_filter)));
    for (const RecentItem& item : items) {
        auto* row = add(new RecentItemRenderer(item, _context.db.models().getLabel(item.object)));
        connect(row, &Tappable::clicked, this,
                [this, item] { _context.controllers.dispatchRecordView(item.object, item.record_id); });
        _rows.append(row);
    }
}

} // namespace qv
