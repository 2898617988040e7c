#pragma once

#include "widgets/forms/QVFormItem.h"

namespace qv {

/// A line of an address, with a button that shows the record's whole stored address on a map.
class QVFormItemMappableAddress : public QVFormItem {
public:
    QVFormItemMappableAddress(const QString& obj, const QString& field, const Value& data = {});

protected:
    void _addButtons(QVOverlayBox& editor) override;

private:
    QString _address;
};

} // namespace qv
