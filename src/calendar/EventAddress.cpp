/*
 * Points an event at a row of `address` through a link row in `object_address`. A change moves the
 * link to another address row, found by hash or stored anew, and leaves the old address row as it
 * was.
 */
#include "calendar/EventAddress.h"

#include "calendar/EventReads.h"
#include "database/RecordReads.h"
#include "support/Texts.h"
#include "sync/Edit.h"

#include <algorithm>

namespace qv {
namespace {

constexpr const char* addressParts[] = {"address_1", "address_2", "city", "state", "zip", "zip4"};

/// Whether a part that `wanted` has differs from that of `other`. The form knows nothing of `zip4`.
bool differs(const Value& wanted, const Value& other)
{
    return std::ranges::any_of(addressParts, [&](const char* part) {
        return wanted.has(part) && trim(wanted[part].text()) != trim(other[part].text());
    });
}

LocalId findOrStore(Edit& edit, const CalendarUser& user, const Value& wanted)
{
    const QString hash = hashAddress(wanted);
    // Equal hashes share one row, so the same address entered for two events is stored once.
    if (const Value stored = readAddress(edit.tx(), hash); stored.has("id"))
        return stored["id"].integer();

    Value address = Value::record(
        {{"lat", 0}, {"lon", 0}, {"hash", hash}, {"last_geocoded_on", zeroDateTime}, {"added_by", user.id}});
    for (const char* part : addressParts)
        address.set(part, wanted[part].text());
    return edit.insert("address", address);
}

} // namespace

void _processAddressChange(Edit& edit, const CalendarUser& user, LocalId event, const Value& wanted)
{
    const Value stored = _getDbEvent(edit.tx(), event);
    if (!differs(wanted, stored))
        return;

    const LocalId link = stored["object_address_id"].integer();
    // Compared with an empty value, only a part that has text differs. A blank address comes this
    // far only if the stored one has text, so there is a link to remove.
    const bool isBlank = !differs(wanted, Value());
    if (isBlank)
        edit.remove("object_address", link);
    else if (link != 0)
        edit.update("object_address", link, Value::record({{"address_id", findOrStore(edit, user, wanted)}}));
    else
        linkAddress(edit, event, findOrStore(edit, user, wanted));
}

void linkAddress(Edit& edit, LocalId event, LocalId address)
{
    edit.insert("object_address", Value::record({{"object_id", event}, {"address_id", address}}));
}

} // namespace qv
