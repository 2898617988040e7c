#pragma once

#include "models/CalendarModel.h"
#include "models/EventListEdits.h"
#include "models/EventOffers.h"

#include <map>

namespace qv {

class ExpensesModel;

/// Owns the object models. There is one, for the life of the application; it keeps the references it is
/// given.
class MainDm {
public:
    MainDm(Dbhandler& db, Identity& identity, QVEvents& qvevents, QVSync& qvsync, SyncHost& host,
           Popups& popups);
    ~MainDm();

    /// Null for an object that has no model.
    StandardModel* model(const QString& obj) const;
    CalendarModel& calendarModel() const;
    ExpensesModel& expensesModel() const;
    EventListEdits& eventListEdits() { return _eventListEdits; }
    const EventOffers& eventOffers() const { return _eventOffers; }

    /// The object's saved list views; only contacts and accounts have any.
    QList<ListViewEntry> listViewData(const QString& obj) const;

    /// Makes every model read its quick notes, and the fields that offer them, again.
    void clearQuickNotes();
    /// Forgets what belonged to the user: quick notes, list views and pages.
    void onSignOut();

private:
    void _register(std::unique_ptr<StandardModel> model);

    std::map<QString, std::unique_ptr<StandardModel>> _models;
    EventListEdits _eventListEdits;
    EventOffers _eventOffers;
};

} // namespace qv
