#pragma once

#include "widgets/popups/PopupBox.h"

namespace qv {

/// A message with one button, or a question with two. Callers may add controls to its `vgroup`.
class QVAlertBox : public PopupBox {
    Q_OBJECT
public:
    enum Kind { QV_ALERT = 1, QV_CONFIRM };

    /// Empty labels read "OK" and "Cancel"; an empty title shows none.
    QVAlertBox(Kind kind, const QString& message, const QString& title, const QString& yesLabel = {},
               const QString& noLabel = {});

    /// Closes the box as a tap on its first (true) or second button does. Only the first answer counts.
    void answer(bool yes);

signals:
    /// After `closed`. A box that is merely closed gives no answer.
    void answered(bool yes);

protected:
    QRect _geometryIn(QSize window) const override;
};

} // namespace qv
