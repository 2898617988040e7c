#pragma once

#include "widgets/controls/Card.h"

namespace qv {

class FormViewLayout;
class QVFormItem;

/// The card under a group header: form items in columns, and beneath them whatever rows `add` is given.
class FormGroupArea : public Card {
public:
    explicit FormGroupArea(int numCols = 1);

    FormViewLayout* form() const { return _form; }
    void addItem(QVFormItem* item);
    /// In display order, hidden ones included.
    const QList<QVFormItem*>& items() const { return _items; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    FormViewLayout* _form;
    QList<QVFormItem*> _items;
};

} // namespace qv
