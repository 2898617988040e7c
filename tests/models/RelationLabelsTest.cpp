/*
 * Lists, searches and reads referrals whose relation definitions don't match the tables they point
 * at. The constructor defines and fills the table, listed() turns an answer into one comparable
 * string, and the empty log shows that no statement was reported as failing along the way.
 */
#include "Directory.h"

namespace qv {
namespace {

/// Referrals whose relations name label fields that the related tables lack, as a server's definitions may.
class RelationLabels : public Directory {
protected:
    RelationLabels()
    {
        data.addObject("referrals", R"j({
            "id": {"type": "None", "primary": "1", "dbtype": "int(11)"},
            "status": {"type": "None", "dbtype": "tinyint(1)"},
            "name": {"label": "Name", "type": "text"},
            "users_id": {"label": "Owner", "type": "select", "dbtype": "int(11)",
                "rel": {"table": "quorvane_core.users", "fields": ["first_name", "nickname", "last_name"]}},
            "contacts_id": {"label": "Contact", "type": "select", "dbtype": "int(11)",
                "rel": {"table": "account.contacts", "fields": ["\ud83d\ude00"], "on": "id"}}})j");
        data.insert("referrals", R"([{"name": "North", "users_id": 101, "contacts_id": 1},
                                     {"name": "South", "users_id": 102, "contacts_id": 2}])");
    }

    /// The rows' names and labels.
    QString listed(ListConfig config)
    {
        config.fields = QStringList{"name", "users_id", "contacts_id"};
        const auto found = await<ListResult>([&](auto done) { referrals.getList({.config = config}, done); });
        EXPECT_FALSE(found.error) << found.msg.toStdString();
        EXPECT_THAT(data.log.entries, testing::IsEmpty());
        QStringList rows;
        for (const Value& row : found.data.data) {
            // An empty label still takes its place, so a referral without a contact label ends in
            // a bar: "North|Pat Lane|".
            rows.append(
                QStringList{row["name"].text(), row["users_id_value"].text(), row["contacts_id_value"].text()}
                    .join('|'));
        }
        return rows.join(", ");
    }

    // Member initializers run before the constructor's body, so the model is built before the
    // referrals definition and rows are added.
    ReferralsModel referrals{data.db, data.identity};
};

TEST_F(RelationLabels, LeaveOutTheFieldsThatTheRelatedTableLacks)
{
    // "Pat L%" matches across first and last name, with the lacking nickname dropped from between
    // them. The contact relation has no usable field left, so its label is empty and "Ann%" finds
    // nothing.
    const std::pair<const char*, const char*> cases[] = {
        {"", "North|Pat Lane|, South|Sam Reed|"},
        {"sam%", "South|Sam Reed|"},
        {"Pat L%", "North|Pat Lane|"},
        {"Ann%", ""},
    };
    // The empty pattern becomes nullopt, so the first case runs without a search rather than with
    // an empty one.
    for (const auto& [search, rows] : cases)
        EXPECT_EQ(listed({.search = *search ? std::optional<QString>(search) : std::nullopt}), rows)
            << search;

    const auto record = await([&](auto done) { referrals.getRecord(1, done); });
    ASSERT_FALSE(record.error) << record.msg.toStdString();
    EXPECT_EQ(record.data["users_id_value"], Value("Pat Lane"));
    EXPECT_EQ(record.data["contacts_id"], Value(1));
    EXPECT_EQ(record.data["contacts_id_value"], Value(""));
}

} // namespace
} // namespace qv
