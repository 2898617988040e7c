#pragma once

#include "widgets/forms/QVFormItem.h"

namespace qv {

/// Digits only, shown and stored as typed. An emptied input counts as "0".
class QVFormItemInteger : public QVFormItem {
public:
    using QVFormItem::QVFormItem;

protected:
    void _build(QVOverlayBox& editor) override;
    bool validateEdit() final;
    void _getEditValue() override;
    /// Empty when `text` may be saved.
    virtual QString _problemWith(const QString& text) const;
};

} // namespace qv
