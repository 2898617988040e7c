#pragma once

#include "screens/records/QVRecordView.h"

namespace qv {

/// What the screens of contacts and accounts share: a name as the title, and buttons to their events.
class CustomerRecordView : public QVRecordView {
protected:
    explicit CustomerRecordView(const QString& object);

    virtual QString _name() const = 0;
    /// The buttons between Delete and "New Event".
    virtual void _addRelatedButtons() = 0;

    void _generateTitle() override;
    void _buildView() override;
    void _renderGroupField(int groupNum, const QString& field, bool disabled) override;

    /// A button that opens another screen, once the user has agreed to lose any edits.
    void _addLeavingButton(const QString& label, Action open);
    /// Navigation data that names this record, as `contacts_id` or `contact_accounts_id`.
    Value _reference() const;
};

} // namespace qv
