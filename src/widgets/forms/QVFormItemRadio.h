#pragma once

#include "widgets/forms/QVFormItem.h"

namespace qv {

class ChoiceList;

/// One of the field's options. Saving with none chosen leaves the value as it is.
class QVFormItemRadio : public QVFormItem {
public:
    using QVFormItem::QVFormItem;

protected:
    void _build(QVOverlayBox& editor) override;
    void _getEditValue() override;

private:
    ChoiceList* _list = nullptr;
};

} // namespace qv
