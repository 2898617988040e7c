#pragma once

#include "widgets/forms/QVFormItem.h"

namespace qv {

/// A telephone number, saved as "(615) 555-0142". On a phone, a button calls whatever the editor holds.
class QVFormItemPhone : public QVFormItem {
public:
    using QVFormItem::QVFormItem;

protected:
    void _build(QVOverlayBox& editor) override;
    void _addButtons(QVOverlayBox& editor) override;
    bool validateEdit() override;
    void _getEditValue() override;

private:
    void _callNumber();
};

} // namespace qv
