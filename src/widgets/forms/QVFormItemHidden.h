#pragma once

#include "widgets/forms/QVFormItem.h"

namespace qv {

/// An unseen filler that completes a row of columns.
class QVFormItemHidden : public QVFormItem {
public:
    QVFormItemHidden(const QString& obj, const QString& field) : QVFormItem(obj, field)
    {
        setFixedHeight(0);
        setFocusPolicy(Qt::NoFocus);
    }
};

} // namespace qv
