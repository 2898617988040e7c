#pragma once

#include "widgets/forms/QVFormItem.h"

namespace qv {

class ChoiceList;

/// Any number of the field's options, stored with commas between them.
class QVFormItemChecks : public QVFormItem {
public:
    using QVFormItem::QVFormItem;

protected:
    void _build(QVOverlayBox& editor) override;
    void _getEditValue() override;

private:
    ChoiceList* _list = nullptr;
};

} // namespace qv
