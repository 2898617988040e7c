#pragma once

#include "widgets/forms/QVFormItem.h"

namespace qv {

/// An e-mail address, with a button that writes to whatever the editor holds.
class QVFormItemEmail : public QVFormItem {
public:
    using QVFormItem::QVFormItem;

protected:
    void _build(QVOverlayBox& editor) override;
    void _addButtons(QVOverlayBox& editor) override;

private:
    void _writeEmail();
};

} // namespace qv
