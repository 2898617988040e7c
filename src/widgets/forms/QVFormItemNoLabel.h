#pragma once

#include "widgets/forms/QVFormItemTextarea.h"

namespace qv {

/// A long text across the whole row, without a label. While empty it reads "No " and the field's label.
class QVFormItemNoLabel : public QVFormItemTextarea {
public:
    QVFormItemNoLabel(const QString& obj, const QString& field, const Value& data = {});

    bool isValid() const override;
    bool takesWholeRow() const override { return true; }

protected:
    void _build(QVOverlayBox& editor) override;
    void _setUIValue() override;

private:
    QString _emptyVal() const { return "No " + label(); }
    bool _isEmpty() const { return value().isEmpty() || value() == _emptyVal(); }
};

} // namespace qv
