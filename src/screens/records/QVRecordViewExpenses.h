#pragma once

#include "models/ExpenseEdits.h"
#include "screens/records/QVRecordViewAttendees.h"
#include "widgets/forms/QVFormItemExp.h"

namespace qv {

/// The screen of an expense: its details, with the trip when it is a mileage expense, and its contacts.
/// A new expense whose `data` has an `events_id` is filled from that event, and linked to it when saved.
class QVRecordViewExpenses : public QVRecordViewAttendees, public IMileageExpense {
public:
    QVRecordViewExpenses();

    const QStringList& mileageTypes() const { return _rules.types; }
    double mileageRate() const override { return _rules.rate; }
    /// False until the details have been opened.
    bool isMileageExpense() const override;

protected:
    QStringList _getGroups() const override;
    void _buildGroupAreas(const QStringList& names) override;
    void _expandGroupArea(int groupNum) override;
    void _renderGroupField(int groupNum, const QString& field, bool disabled) override;
    void _fieldChanged(const ViewEvent& event) override;

    void _assembleFormData(Callback done) override;
    void _saveAction(Callback done) override;
    void _afterSave(const Response& result) override;
    void _deleteAction(LocalId id) override;

private:
    void _getEventDataForExpense(Action filled);
    void _expandDetails(int groupNum);
    void _showTripItems();
    void _categoryChanged();
    void _calcMilesTraveled();
    void _setAmountFromMiles();

    Trip _trip() const;
    ExpenseChanges _changes() const;

    MileageRules _rules;
    bool _eventLoaded = false;
    bool _eventWasGone = false;
};

} // namespace qv
