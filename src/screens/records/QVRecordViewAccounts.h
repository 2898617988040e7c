#pragma once

#include "screens/records/CustomerRecordView.h"

namespace qv {

/// Deleting an account may need a higher level than editing it.
class QVRecordViewAccounts : public CustomerRecordView {
public:
    QVRecordViewAccounts();

    /// The level needed to edit accounts.
    int accountLevel() const { return baseLevel; }
    bool canDelete() const override;

protected:
    QString _name() const override;
    void _addRelatedButtons() override;

private:
    void _showRelatedEvents();
    void _showRelatedContacts();
};

} // namespace qv
