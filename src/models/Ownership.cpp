#include "models/Ownership.h"

#include "database/Transaction.h"
#include "models/Predicates.h"
#include "models/SavedView.h"
#include "support/Profile.h"

namespace qv {
namespace {

/// `userTest` is a test on `users_id`.
Sql isShared(const QString& table, const Sql& userTest)
{
    return Sql("% IN (SELECT object_id FROM object_permissions WHERE object = ? AND %)", {table})
        .with({Sql::name(table, "qv_id"), userTest});
}

/// A select of the users in the listed regions, offices and business lines; empty when there are none.
/// It stays a select, because they may be more than a statement takes parameters.
Sql groupMembers(Transaction& tx, const SavedView::ListedUsers& listed, const Profile& profile)
{
    const Sql inGroup =
        anyOf({isOneOf("member.regions_id", listed.regions), isOneOf("member.offices_id", listed.offices),
               isOneOf("member.business_lines_id", listed.businessLines)});
    if (inGroup.isEmpty())
        return {};
    const Sql members = Sql("SELECT member.qv_id FROM users member WHERE member.qv_id IS NOT NULL"
                            " AND member.status IN (1, 2) AND member.accounts_id = ? AND ",
                            {profile["accounts_id"].integer()})
                        + inGroup;
    return tx.row(members + " LIMIT 1").isAbsent() ? Sql() : members;
}

Sql listedUsersTest(Transaction& tx, const QString& table, const SavedView::ListedUsers& listed,
                    const Profile& profile)
{
    const Sql members = groupMembers(tx, listed, profile);
    // A view meant for certain users must not show everyone's records when none of them is known here.
    if (listed.users.empty() && members.isEmpty())
        return listed.namesAnyone ? Sql("0") : Sql();
    const auto isListed = [&](const Sql& user) {
        return anyOf(
            {isOneOf(user, listed.users), members.isEmpty() ? Sql() : user + " IN (" + members + ")"});
    };

    std::vector<Sql> tests;
    if (listed.testsOwner) {
        const Sql owned = isListed(Sql::name(table, "users_id"));
        tests.push_back(listed.negated ? "NOT " + owned : owned);
    }
    if (listed.testsSharing) {
        // For a record without a server id the test is NULL, and such a record is shared with nobody.
        const Sql shared = isShared(table, isListed("object_permissions.users_id"));
        tests.push_back(listed.negated ? "NOT COALESCE(" + shared + ", 0)" : shared);
    }
    return listed.either ? anyOf(tests) : allOf(tests);
}

} // namespace

Sql ownershipTest(Transaction& tx, const QString& table, const SavedView& view, const Profile& profile)
{
    if (view.type == SavedView::Type::ListedUsers)
        return listedUsersTest(tx, table, view.listed, profile);
    if (view.type != SavedView::Type::OwnAndShared)
        return {};
    const Sql isUser(" = ?", {profile.id()});
    return anyOf(
        {Sql::name(table, "users_id") + isUser, isShared(table, "object_permissions.users_id" + isUser)});
}

} // namespace qv
