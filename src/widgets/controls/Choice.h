#pragma once

#include "support/Value.h"

#include <QList>

namespace qv {

/// One item of a select box, a menu or a list to pick from.
struct Choice {
    QString label;
    /// Absent when the label says it all.
    Value value;
    /// The name of a picture shown before the label; may be empty.
    QString icon;

    Value valueOrLabel() const { return value.isAbsent() ? Value(label) : value; }
    bool operator==(const Choice&) const = default;
};

using Choices = QList<Choice>;

/// Items that are just their labels.
inline Choices choicesOf(const QStringList& labels)
{
    Choices choices;
    for (const QString& label : labels)
        choices.append({label});
    return choices;
}

} // namespace qv
