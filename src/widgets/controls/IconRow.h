#pragma once

#include "widgets/controls/Tappable.h"

class QHBoxLayout;

namespace qv {

class Label;

/// A row for a Card: an icon, a label, room for something at the right, and a chevron when it leads
/// somewhere.
class IconRow : public Tappable {
    Q_OBJECT
public:
    enum class Leads { Somewhere, Nowhere };

    /// A row that leads nowhere takes no taps. `art` may be empty.
    IconRow(const QString& label, const QString& art, Leads leads = Leads::Somewhere,
            const QColor& tint = {});

    Label* label() const { return _label; }
    /// Puts a figure or a control between the label and the chevron.
    void addTrailing(QWidget* widget);

private:
    QHBoxLayout* _line;
    Label* _label;
};

} // namespace qv
