#pragma once

#include "widgets/controls/DateSpinner.h"
#include "widgets/forms/QVFormItem.h"

namespace qv {

/// A date, shown as month/day/year and stored as "Y-m-d".
class QVFormItemDate : public QVFormItem {
public:
    using QVFormItem::QVFormItem;

    Value dbvalue() const override;

protected:
    virtual DateSpinner::Mode _mode() const { return DateSpinner::Mode::Date; }
    void _build(QVOverlayBox& editor) override;
    void _getEditValue() override;

private:
    bool _hasTime() const { return _mode() == DateSpinner::Mode::DateAndTime; }
    /// The present when the item is empty.
    QDateTime _moment() const;

    DateSpinner* _spinner = nullptr;
};

/// A date with a 12-hour time, stored as "Y-m-d H:i:s".
class QVFormItemDateTime : public QVFormItemDate {
public:
    using QVFormItemDate::QVFormItemDate;

protected:
    DateSpinner::Mode _mode() const override { return DateSpinner::Mode::DateAndTime; }
};

} // namespace qv
