#pragma once

#include "models/StandardModel.h"

#include <QDate>

namespace qv {

/// The model of expenses, which come with their contacts and their mileage.
class ExpensesModel : public StandardModel {
public:
    ExpensesModel(Dbhandler& db, Identity& identity);

    /// Newest first. The screen's data picks the dates: `viewType` "ytd"; "range" with `start` and `end`;
    /// else the month of `cycle`, by default this one. Each row has its `amount` as shown and its `contacts`,
    /// a record of local id to name. Any failure goes to `done`.
    void getList(ListRequest request, CallbackOf<ListResult> done) override;
    /// Adds `contacts`, their link rows `contactsFull` and `numAttendees`, unless they cannot be read; and
    /// the mileage's `start`, `end` and `miles`, which are 0 unless there is exactly one mileage row.
    void getRecord(LocalId id, Callback done) override;
    void getDefaultData(Callback done, const Value& pushData = {}) override;

    /// The first day of each month that has a live expense, the latest first.
    void getExpenseMonths(CallbackOf<QList<QDate>> done);

private:
    void _addContactsAndMileage(LocalId id, const Value& expense, Callback done);
};

} // namespace qv
