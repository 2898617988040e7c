#pragma once

#include "support/Identity.h"

namespace qv {

class Transaction;

/// What a sign-in found in the user's database.
struct UserTables {
    /// The `owner_info` row.
    Value owner;
    /// The newest `recent_items` rows first.
    Rows recentItems;
    /// The database was laid out just now, and is empty.
    bool created = false;
};

/// Makes the user's database fit for work and reads it. It is laid out anew, and all that it holds is lost,
/// only when it has no owner or `reset` is set. The job fails, and changes nothing, when the owner is another
/// user.
UserTables prepareUserTables(Transaction& tx, const Credentials& user, const Profile& profile, bool reset);

} // namespace qv
