/*
 * Declares the contact screen as a `CustomerRecordView` with its own name and related buttons.
 */
#pragma once

#include "screens/records/CustomerRecordView.h"

namespace qv {

class QVRecordViewContacts : public CustomerRecordView {
public:
    QVRecordViewContacts();

protected:
    QString _name() const override;
    void _addRelatedButtons() override;
};

} // namespace qv
