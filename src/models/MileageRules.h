#pragma once

#include <QStringList>

namespace qv {

class Profile;

/// The odometer readings and the distance of a mileage expense.
struct Trip {
    double start = 0;
    double end = 0;
    double miles = 0;
};

/// How the user's company reimburses driving.
struct MileageRules {
    static MileageRules of(const Profile& profile);

    /// The expense categories that count as mileage.
    QStringList types{"Mileage"};
    /// Dollars per mile. With 0 the user enters the amount.
    double rate = 0;
    bool odoRequired = false;

    /// Why the trip cannot be saved; empty when it can.
    QString problemWith(const Trip& trip) const;
    /// In dollars, half a cent rounded up.
    double amountFor(double miles) const;
    /// The business purpose that a mileage expense of this category starts with.
    QString defaultPurpose(const QString& category) const;
};

} // namespace qv
