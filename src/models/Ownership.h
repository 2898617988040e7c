#pragma once

#include "database/Sql.h"

namespace qv {

class Profile;
class Transaction;
struct SavedView;

/// The test that keeps a list of `table` to the records of the users whom the view's type names; empty when
/// it names none. It joins nothing, so a record that is shared several times is still one row.
Sql ownershipTest(Transaction& tx, const QString& table, const SavedView& view, const Profile& profile);

} // namespace qv
