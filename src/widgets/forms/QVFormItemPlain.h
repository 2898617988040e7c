#pragma once

#include "widgets/forms/QVFormItem.h"

namespace qv {

/// A text that is only read.
class QVFormItemPlain : public QVFormItem {
public:
    using QVFormItem::QVFormItem;

    bool isDisplayOnly() const override { return true; }
};

} // namespace qv
