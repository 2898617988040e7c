#pragma once

#include "widgets/forms/QVFormItem.h"

namespace qv {

class ISelectBox;

/// One of the field's options, saved as soon as it is picked. An empty value shows the first option, which
/// only a new record stores unless the user picks another.
class QVFormItemSelect : public QVFormItem {
public:
    QVFormItemSelect(const QString& obj, const QString& field, const Value& data = {});

protected:
    void _build(QVOverlayBox& editor) override;
    void _afterOpen() override;
    void _getEditValue() override;

private:
    ISelectBox* _box = nullptr;
};

} // namespace qv
