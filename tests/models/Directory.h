#pragma once

#include "kit/ManualClock.h"
#include "kit/TestDatabase.h"
#include "models/ObjectModels.h"

namespace qv {

/// A small directory of users, accounts and contacts, on Wednesday 2026-12-16. The signed-in user is 101.
class Directory : public testing::Test {
protected:
    Directory();

    /// Stores a view of the contacts with this configuration, which need not be JSON.
    LocalId addView(const QString& config, ServerId owner = 0, bool isDefault = false);
    ResponseOf<ListResult> list(const ListRequest& request);
    /// The first names that the request lists, with blanks between them. Checks the total against them.
    QString listed(const ListRequest& request);

    ManualClock clock{"2026-12-16 10:00:00"};
    TestDatabase data;
    ContactsModel contacts{data.db, data.identity};
};

/// One member of every row, with `separator` between them.
QString columnText(const Rows& rows, const char* column, const QString& separator = " ");

} // namespace qv
