#pragma once

#include "widgets/forms/QVFormItemNumber.h"

namespace qv {

/// What the amount item asks of the active screen, when that is the screen of an expense.
class IMileageExpense {
public:
    virtual ~IMileageExpense() = default;
    virtual double mileageRate() const = 0;
    virtual bool isMileageExpense() const = 0;
};

/// An odometer reading of an expense, shown without a fraction of zeros. A tap while it is locked says why.
class QVFormItemExp : public QVFormItemNumber {
public:
    using QVFormItemNumber::QVFormItemNumber;

    QString value() const override;
    bool isDisplayOnly() const override { return false; }

protected:
    void _clickHandler() override;
    bool hitButton(const QPoint& position) const override { return rect().contains(position); }
};

/// The miles of an expense: locked when they must come from the odometer readings.
class QVFormItemExpMiles : public QVFormItemExp {
public:
    using QVFormItemExp::QVFormItemExp;

protected:
    bool _allowClick() const override;
};

/// The amount of an expense: locked when it is computed from the miles.
class QVFormItemExpAmount : public QVFormItemExp {
public:
    using QVFormItemExp::QVFormItemExp;

protected:
    bool _allowClick() const override;
    void _setUIValue() override;
};

} // namespace qv
