#pragma once

#include "widgets/forms/QVFormItem.h"

namespace qv {

class ChoiceList;

/// Any number of the field's options, stored with commas between them.
class QVFormItemChecks : public QVFormItem {
public:
    QVFormItemChecks(const QString& obj, const QString& field, const Value& data = {});

protected:
    void _build(QVOverlayBox& editor) override;
    void _getEditValue() override;

private:
    ChoiceList* _list = nullptr;
};

} // namespace qv
