/*
 * Runs a search as an ordinary list request on the object's model, with the term and the columns
 * to read in its configuration. The answer goes to the asker unchanged, errors included.
 */
#include "app/controllers/SearchAction.h"

#include "models/MainDm.h"

namespace qv {

QStringList SearchAction::searchObj(const QString& obj)
{
    static const QHash<QString, QStringList> columns{
        {"contacts",
         {"id", "first_name", "last_name", "contact_accounts_id", "users_id", "address_1", "city", "state",
          "zip", "work"}},
        {"contact_accounts",
         {"id", "name", "contact_accounts_id", "users_id", "address_1", "city", "state", "zip"}},
        {"expenses", {"id", "date_of_expense", "amount", "business_purpose"}},
        {"events", {"id", "subject", "location"}},
    };
    // An object without an entry gets an empty list of columns.
    return columns.value(obj);
}

void SearchAction::process(const SearchEvent& event, Asker& asker, CallbackOf<ListResult> done)
{
    const Guard wanted = asker.ask();
    StandardModel* model = _services.dm.model(event.obj);
    if (!model)
        return done(Responses::error(noModelMessage(event.obj)));
    // Replaces the model's whole `input`, which `GetListDataAction` also pages by; that is how a
    // list screen can later find itself on a search's page.
    model->input = {.page = event.page, .rpp = event.rpp};
    const ListConfig config{.search = event.term, .fields = searchObj(event.obj)};
    model->getList({.listViewsId = 0, .config = config, .useViews = false}, guarded(wanted, std::move(done)));
}

} // namespace qv
