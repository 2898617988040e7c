#pragma once

#include "widgets/forms/QVFormItem.h"

namespace qv {

class RelPicker;

/// A related record, chosen in a picker. `dbvalue` is its id, or 0; until the user picks, that is the stored
/// id even when the record that it names is not on the device.
class QVFormItemRelationship : public QVFormItem {
public:
    QVFormItemRelationship(const QString& obj, const QString& field, const Value& data = {});

    bool isValid() const override;
    /// Whether the shown text must be checked against the related table before the record is saved.
    bool needsConversion() const;

protected:
    void _clickHandler() override;
    void _setUIValue() override;

private:
    RelPicker* _picker;
};

} // namespace qv
