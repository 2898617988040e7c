#pragma once

#include "widgets/forms/QVFormItemNoLabel.h"

namespace qv {

/// A postal address, shown on one line and labelled "Address". Its `dbvalue` is the record {address_1,
/// address_2, city, state, zip}, with `zip4` as long as the given address has one and is not edited.
class QVFormItemAddress : public QVFormItemNoLabel {
public:
    QVFormItemAddress(const QString& obj, const QString& field, const Value& data = {});

    /// Takes the address members of `record`.
    void setDbvalue(const Value& record);
    static QString getAddressString(const Value& address);
    bool isDisplayOnly() const override { return false; }

protected:
    void _build(QVOverlayBox& editor) override;
    void _afterOpen() override;
    void _getEditValue() override;
    void _setEditText(const QString& text) override;

private:
    QList<SimpleTextInput*> _inputs;
};

} // namespace qv
