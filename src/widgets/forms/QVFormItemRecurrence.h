#pragma once

#include "widgets/forms/QVFormItem.h"

namespace qv {

class RecurrenceEditor;

/// How an event repeats. The value is the type's name, and the stored value a record that `QVEvents::save`
/// takes as `seriesConfig`. It opens even when disabled.
class QVFormItemRecurrence : public QVFormItem {
public:
    /// `data` is an event, with the settings of its series as `QVEvents::get` gives them.
    QVFormItemRecurrence(const QString& obj, const QString& field, const Value& data = {});

    bool isDisplayOnly() const override { return false; }
    /// Shows the open editor's panel for the chosen type.
    void triggerChange();

protected:
    bool _allowClick() const override { return true; }
    QVOverlayBox* _openEditor() override;
    void _build(QVOverlayBox& editor) override;
    void _afterOpen() override { triggerChange(); }
    bool validateEdit() override;
    void _getEditValue() override;

private:
    QString _recordedType;
    QPointer<RecurrenceEditor> _controls;
};

} // namespace qv
