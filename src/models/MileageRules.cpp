/*
 * Takes a company's mileage settings from the profile registry and applies them to a trip: whether
 * it can be saved, what it pays and how its purpose reads.
 */
#include "models/MileageRules.h"

#include "support/Numbers.h"
#include "support/Profile.h"

#include <cmath>

namespace qv {
namespace {

constexpr double leastMiles = 0.01;
constexpr double mostMiles = 999'999;

} // namespace

MileageRules MileageRules::of(const Profile& profile)
{
    MileageRules rules;
    // An empty setting keeps the built-in type, because splitting an empty text would give a list
    // of one empty type.
    if (const QString types = profile.registry("mileageTypes").text(); !types.isEmpty())
        rules.types = types.split(u'|');
    rules.rate = profile.registry("mileageRate").number();
    rules.odoRequired = profile.registry("odoRequired").text() == u"1";
    return rules;
}

// The first failing test gives the message. With odometer readings required, 120 to 120 passes the
// first test and fails the second.
QString MileageRules::problemWith(const Trip& trip) const
{
    if (odoRequired && (trip.start < leastMiles || trip.end < leastMiles))
        return "Beginning and ending mileage required.";
    if (odoRequired && trip.start >= trip.end)
        return "Beginning mileage must be less than the ending mileage.";
    if (rate > 0 && trip.miles < leastMiles)
        return "Please enter the miles traveled.";
    if (trip.miles > mostMiles)
        return "Miles traveled must be less than 1 million.";
    return {};
}

double MileageRules::amountFor(double miles) const
{
    // By way of whole millionths, because a product such as 0.25 * 0.58 falls just short of its half cent.
    const double millionths = std::round(miles * rate * 1'000'000);
    // For 0.25 miles at 0.58, 145000 millionths become 14.5 cents, which rounds to 15 and gives
    // 0.15.
    return std::round(millionths / 10'000) / 100;
}

QString MileageRules::defaultPurpose(const QString& category) const
{
    const QString purpose = category + " expense";
    return rate > 0 ? purpose + " to be reimbursed at $" + number_format(rate, 2) + " per mile" : purpose;
}

} // namespace qv
