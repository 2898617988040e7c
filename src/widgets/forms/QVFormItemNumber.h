#pragma once

#include "widgets/forms/FieldRules.h"
#include "widgets/forms/QVFormItemInteger.h"

namespace qv {

/// An amount with the decimals of the definition's "M,D" length. `dbvalue` is a number rounded to them.
class QVFormItemNumber : public QVFormItemInteger {
public:
    using QVFormItemInteger::QVFormItemInteger;

    QString value() const override;
    Value dbvalue() const override;

protected:
    void _build(QVOverlayBox& editor) override;
    QString _problemWith(const QString& text) const override;
    NumberShape _shape() const;
};

} // namespace qv
