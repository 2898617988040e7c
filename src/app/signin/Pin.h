#pragma once

#include <QString>

namespace qv {

inline constexpr int longestPin = 6;

/// A stored PIN.
struct PinData {
    QString email;
    /// As `pinDigest` gives it.
    QString pin;
    /// The password digest that the PIN stands in for.
    QString pass;
};

/// Four to six digits and nothing else.
bool validatePin(const QString& value);

/// Salted and slow, and so different at every call. It names its own salt and cost.
QString pinDigest(const QString& pin);
bool pinMatches(const QString& pin, const QString& digest);

} // namespace qv
