#pragma once

#include "calendar/CalendarUser.h"
#include "database/QueryResult.h"

#include <optional>

namespace qv {

class Transaction;

/// Which of the user's own and accepted events to list.
struct EventFilter {
    /// Days in the user's zone, as "Y-m-d". With both, only events that start or end on one of these days.
    QString start;
    QString end;
    /// Only events that this contact attends.
    LocalId contacts_id = 0;
    /// Only events of this account, or that one of its contacts attends.
    LocalId contact_accounts_id = 0;
    /// A LIKE pattern for subject, purpose, location and call notes.
    std::optional<QString> search;
    /// With both, one page; `page` counts from 1.
    int rpp = 0;
    int page = 0;
    /// False leaves out the long texts, the account and the address.
    bool select_full = true;
    /// Keeps `attendees` as {contacts, users} lists of {id, name} in place of one text joined by "<br />".
    bool rawAttendees = false;
};

/// The events by start, each with its times in the user's zone (`sttstart`, `start_date`, ...) and its
/// attendees.
QueryResult listEvents(Transaction& tx, const CalendarUser& user, const EventFilter& filter);

} // namespace qv
