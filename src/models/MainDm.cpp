/*
 * Creates the object models once and hands them out by object name. The constructor fills the map,
 * and the lookups and the sign-out work on what it holds. Signing out empties the models' user
 * data but keeps the models themselves, so pointers to them stay good.
 */
#include "models/MainDm.h"

#include "models/ExpensesModel.h"
#include "models/MileageModel.h"
#include "models/ObjectModels.h"

namespace qv {

MainDm::MainDm(Dbhandler& db, Identity& identity, QVEvents& qvevents, QVSync& qvsync, SyncHost& host,
               Popups& popups)
    : _eventListEdits(db, identity, qvsync, host, popups), _eventOffers(db)
{
    _register(std::make_unique<AccountsModel>(db, identity));
    _register(std::make_unique<ContactsModel>(db, identity));
    _register(std::make_unique<CalendarModel>(db, identity, qvevents));
    _register(std::make_unique<ExpensesModel>(db, identity));
    _register(std::make_unique<ExpensesMileageModel>(db, identity));
    _register(std::make_unique<MileageModel>(db, identity));
    _register(std::make_unique<ReferralsModel>(db, identity));
    _register(std::make_unique<UsersModel>(db, identity));
}

MainDm::~MainDm() = default;

StandardModel* MainDm::model(const QString& obj) const
{
    const auto found = _models.find(obj);
    return found == _models.end() ? nullptr : found->second.get();
}

// Needs the constructor to have registered a `CalendarModel` whose `obj()` is "events". The cast
// checks neither the key nor the type, so change the name in both places together.
CalendarModel& MainDm::calendarModel() const
{
    return static_cast<CalendarModel&>(*model("events"));
}

ExpensesModel& MainDm::expensesModel() const
{
    return static_cast<ExpensesModel&>(*model("expenses"));
}

QList<ListViewEntry> MainDm::listViewData(const QString& obj) const
{
    const StandardModel* listed = model(obj);
    // An object without a model gives an empty list, so callers need no null test.
    return listed ? listed->listViewData : QList<ListViewEntry>();
}

void MainDm::clearQuickNotes()
{
    for (const auto& [obj, model] : _models)
        model->clearQuickNotes();
}

void MainDm::onSignOut()
{
    clearQuickNotes();
    for (const auto& [obj, model] : _models) {
        model->input = {};
        model->listViewData.clear();
    }
}

void MainDm::_register(std::unique_ptr<StandardModel> model)
{
    // The key is the model's own name, and a second model with the same name would replace the
    // first.
    const QString obj = model->obj();
    _models[obj] = std::move(model);
}

} // namespace qv
