#pragma once

#include "widgets/forms/QVFormItem.h"

class QPlainTextEdit;

namespace qv {

/// Text of any length, edited over several lines.
class QVFormItemTextarea : public QVFormItem {
public:
    using QVFormItem::QVFormItem;

protected:
    void _build(QVOverlayBox& editor) override;
    void _afterOpen() override;
    void _getEditValue() override;
    void _setEditText(const QString& text) override;
    /// At the cursor, over the selection: what was typed stays.
    void _insertQuickNote(const QString& note) override;

private:
    QPlainTextEdit* _area = nullptr;
};

} // namespace qv
