/*
 * Serves the lists, records and relation pickers of one object by running jobs on the user's
 * database. A list takes several asynchronous steps: getList adds the account filter,
 * buildListQuery settles which saved view applies, _buildListQuery2 builds the statements in one
 * transaction, and _runList reads the page in another. The jobs capture copies instead of the
 * model, because they run on the database's thread. Options from each built query are kept in _opt
 * and feed the next one.
 */
#include "models/StandardModel.h"

#include "database/Dbhandler.h"
#include "models/ListQueryBuilder.h"
#include "models/ListViews.h"
#include "models/Suggestions.h"
#include "support/Identity.h"

namespace qv {
namespace {

/// A screen that shows one account's records names the account in its data.
ListConfig withAccountFilter(ListConfig config, const Value& viewData)
{
    const QString field = "contact_accounts_id";
    // A filter that the request already sets on this field wins over the account in the screen's
    // data.
    if (viewData.has(field) && !config.filter.contains(field))
        config.filter[field] = {{.val = viewData[field]}};
    return config;
}

} // namespace

QString noModelMessage(const QString& obj)
{
    return QStringLiteral("No model defined for %1.").arg(obj);
}

// _quickNotes is built from _obj, so _obj must stay declared before it. The model keeps references
// to db and identity, which must outlive it.
StandardModel::StandardModel(QString obj, Dbhandler& db, Identity& identity)
    : _db(db), _callbacks(&identity.signIn), _obj(std::move(obj)), _identity(identity),
      _quickNotes(_obj, db, identity.signIn)
{}

void StandardModel::getList(ListRequest request, CallbackOf<ListResult> done)
{
    request.config = withAccountFilter(request.config, request.viewData);
    buildListQuery(request, onSuccess(&_callbacks, done, [=, this](const ListQuery& query) {
                       // Stored before the page is read, so the next list starts from these
                       // options even if reading this one fails. A failed build leaves _opt as it
                       // was.
                       _opt = query.opt;
                       _runList(query, done);
                   }));
}

void StandardModel::buildListQuery(const ListRequest& request, CallbackOf<ListQuery> done)
{
    // The page is copied now, since choosing a default view may take a trip to the database and a
    // screen may change `input` meanwhile.
    const auto build = [=, this, page = input](std::optional<LocalId> view) {
        _buildListQuery2(view, request.config, page, done);
    };
    if (_hasViews && request.useViews)
        _getViewOrDefault(request.listViewsId, build);
    else
        build(std::nullopt);
}

/// A default that cannot be found, for whatever reason, leaves the id as it was asked for.
void StandardModel::_getViewOrDefault(LocalId asked, std::function<void(LocalId)> chosen)
{
    if (asked >= 1)
        return chosen(asked);
    _db.transact([obj = _obj, user = profile().id()](Transaction& tx) { return chooseView(tx, obj, user); },
                 guarded(&_callbacks,
                         [=](const ResponseOf<LocalId>& view) {
                             chosen(view.error || !view.data ? asked : view.data);
                         }),
                 "StandardModel::_getViewOrDefault");
}

void StandardModel::_buildListQuery2(std::optional<LocalId> viewId, const ListConfig& config, Paging page,
                                     CallbackOf<ListQuery> done)
{
    // The profile, options and object name are copied here, on the calling thread, so the job does
    // not touch the model's members.
    const auto build = [=, obj = _obj, opt = _opt, user = profile()](Transaction& tx) {
        const std::optional<SavedView> view = viewId ? readView(tx, obj, *viewId) : std::nullopt;
        const TableModel& table = tx.models()[obj];
        if (table.qvmodel.isEmpty())
            tx.fail(noModelMessage(obj));
        return ListQueryBuilder(tx, table, user, config, view).build(page, opt);
    };
    _db.transact(build, std::move(done), _listContext());
}

void StandardModel::_runList(const ListQuery& query, CallbackOf<ListResult> done)
{
    const auto answer = [=](const ResponseOf<ListResult>& list) {
        // Replaces a read failure with an empty list that still carries the query's options and
        // page, so callers see errors only from building the query.
        done(list.error ? Responses::of(ListResult{.opt = query.opt, .input = query.input}) : list);
    };
    _db.transact([query](Transaction& tx) { return query.read(tx); }, guarded(&_callbacks, answer),
                 _listContext());
}

QString StandardModel::_listContext() const
{
    return QStringLiteral("StandardModel::buildListQuery (%1)").arg(_obj);
}

void StandardModel::getRecord(LocalId id, Callback done)
{
    _db.get(_obj, id, guarded(&_callbacks, std::move(done)));
}

void StandardModel::getDefaultData(Callback done, const Value&)
{
    done(Responses::success(Value::record()));
}

void StandardModel::autocomplete(const QString& term, CallbackOf<Suggestions> done)
{
    const int request = ++*_latestAutocomplete;
    // The job shares ownership of the counter, so it can still read it after the model is gone. If
    // requests 1, 2 and 3 are made before the database gets to them, the counter stands at 3: jobs
    // 1 and 2 fail at the check, and only 3 runs its query.
    const auto search = [request, latest = _latestAutocomplete,
                         query = suggestionsQuery(_obj, _autoCompleteFields, term)](Transaction& tx) {
        if (request != *latest)
            tx.fail("Superseded by a newer search.");
        return tx.rows(query);
    };
    _db.transact(search, guarded(&_callbacks, std::move(done)), "StandardModel::autocomplete");
}

void StandardModel::getLabelOf(qint64 value, CallbackOf<QString> done)
{
    const Sql query = labelQuery(_obj, _autoCompleteFields, value);
    _db.transact([query](Transaction& tx) { return tx.scalar(query).text(); },
                 guarded(&_callbacks, std::move(done)), "StandardModel::getLabelOf");
}

const Profile& StandardModel::profile() const
{
    return _identity.profile;
}

} // namespace qv
