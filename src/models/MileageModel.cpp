/*
 * Supplies the starting values of a new odometer reading and the fixed statement of the readings
 * list. The defaults need a database read and arrive later through the callback. The list
 * statement is put together on the spot from the headers set in the constructor, and the request
 * is ignored.
 */
#include "models/MileageModel.h"

#include "database/Dbhandler.h"
#include "database/FieldSelect.h"
#include "models/ListQuery.h"
#include "support/Days.h"
#include "support/Profile.h"

namespace qv {

MileageModel::MileageModel(Dbhandler& db, Identity& identity) : StandardModel("mileage", db, identity)
{
    _hasViews = false;
    _opt.headers = {"date", "beginning_mileage", "ending_mileage", "last_modified_on"};
}

void MileageModel::getDefaultData(Callback done, const Value&)
{
    // Several readings can share a date, so the higher id decides which one is the latest.
    const Sql latest("SELECT ending_mileage FROM mileage WHERE users_id = ? AND status = 1"
                     " ORDER BY date(`date`) DESC, id DESC LIMIT 1",
                     {profile().id()});
    const auto answer = [done, today = profile().today()](const ResponseOf<QueryResult>& reading) {
        Value defaults = Value::record({{"date", pdate("m/d/Y", today)}});
        // Without an earlier reading `beginning_mileage` is left out of the defaults, not set to
        // 0.
        if (reading.data.numrows > 0)
            defaults.set("beginning_mileage", reading.data.first()["ending_mileage"]);
        done(Responses::success(defaults));
    };
    _db.aquery(latest, guarded(&_callbacks, answer), "MileageModel::getDefaultData");
}

void MileageModel::buildListQuery(const ListRequest&, CallbackOf<ListQuery> done)
{
    ListQuery query{.select = {"id"},
                    .from = "mileage",
                    .tests = {"status = 1"},
                    .order = {"date(mileage.`date`) DESC", "id DESC"},
                    .input = input,
                    .opt = _opt};
    QStringList joined{obj()};
    // One select per header, in header order after `id`, so a column added to the headers is also
    // read.
    for (const QString& column : _opt.headers)
        query.select.push_back(getFieldSelect(_db.models(), _db.models()[obj()], column, joined).select);
    done(Responses::of(query));
}

} // namespace qv
