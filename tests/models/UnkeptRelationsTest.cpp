/*
 * Lists, filters and reads referrals whose region and territory relations lead to tables that
 * aren't there, next to a contact relation that works. The stored value must stand in where no
 * label can be joined, and the log must stay empty. The contact column runs through the same
 * requests, so a case can tell a relation that was left out from a request that found nothing.
 */
#include "Directory.h"

namespace qv {
namespace {

/// Referrals that point at regions and territories, which the device keeps no table of, and at contacts.
class UnkeptRelations : public Directory {
protected:
    UnkeptRelations()
    {
        // The two unkept relations differ in kind: the region is an integer joined on "id", the
        // territory a text whose relation names no "on" column.
        data.addObject("referrals", R"j({
            "id": {"type": "None", "primary": "1", "dbtype": "int(11)"},
            "status": {"type": "None", "dbtype": "tinyint(1)"},
            "name": {"label": "Name", "type": "text"},
            "regions_id": {"label": "Region", "type": "select", "dbtype": "int(11)",
                "rel": {"table": "quorvane_core.regions", "fields": ["name"], "on": "id"}},
            "territory": {"label": "Territory", "type": "select", "dbtype": "varchar(20)",
                "rel": {"table": "territories", "fields": ["label"]}},
            "contacts_id": {"label": "Contact", "type": "select", "dbtype": "int(11)",
                "rel": {"table": "account.contacts", "fields": ["first_name", "last_name"], "on": "id"}}})j");
        // South has no territory, which must list as an empty part and not drop the row.
        data.insert("referrals",
                    R"([{"name": "North", "regions_id": 7, "territory": "Lakes", "contacts_id": 1},
                                     {"name": "South", "regions_id": 8, "contacts_id": 2}])");
    }

    /// The rows' names, regions and their labels, and contacts' labels.
    QString listed(ListConfig config)
    {
        const auto found = await<ListResult>([&](auto done) { referrals.getList({.config = config}, done); });
        EXPECT_FALSE(found.error) << found.msg.toStdString();
        // The columns show the stored values where there is no label to show.
        EXPECT_EQ(found.data.opt.headers,
                  QStringList({"name", "regions_id", "territory", "contacts_id_value"}));
        EXPECT_THAT(data.log.entries, testing::IsEmpty());
        QStringList rows;
        for (const Value& row : found.data.data) {
            // The region's label keeps its place though it is empty, so North reads
            // "North|7||Lakes|Ann Young" and a label that turned up by mistake would show between
            // the bars.
            rows.append(QStringList{row["name"].text(), row["regions_id"].text(),
                                    row["regions_id_value"].text(), row["territory"].text(),
                                    row["contacts_id_value"].text()}
                            .join('|'));
        }
        return rows.join(", ");
    }

    // Built before the constructor's body defines the table, so the definition reaches a model
    // that already exists.
    ReferralsModel referrals{data.db, data.identity};
};

TEST_F(UnkeptRelations, AreListedByTheirStoredValueAndTakePartInNoJoinOrSearch)
{
    const QStringList shown{"name", "regions_id", "territory", "contacts_id"};
    // A value that is shown is not always searched: 7 and Lakes are in North's row, but "7%" and
    // "Lak%" find nothing, as both relations sit out the search. "bob%" still works through the
    // contact's label. A filter on the stored region does apply.
    const std::pair<ListConfig, const char*> cases[] = {
        {{.fields = shown}, "North|7||Lakes|Ann Young, South|8|||bob O'Neil"},
        {{.search = "bob%", .fields = shown}, "South|8|||bob O'Neil"},
        {{.search = "7%", .fields = shown}, ""},
        {{.search = "Lak%", .fields = shown}, ""},
        // A view names a region by its server id, which is what the field holds.
        {{.filter = {{"regions_id", {{.col = "regions_id", .oper = "equals", .val = "8"}}}}, .fields = shown},
         "South|8|||bob O'Neil"},
    };
    for (const auto& [config, rows] : cases)
        EXPECT_EQ(listed(config), rows) << config.search.value_or("").toStdString();
}

TEST_F(UnkeptRelations, LeaveTheRecordReadable)
{
    const auto record = await([&](auto done) { referrals.getRecord(1, done); });
    ASSERT_FALSE(record.error) << record.msg.toStdString();
    EXPECT_EQ(record.data["regions_id"], Value(7));
    // The label is empty rather than an error, and the stored values around it stay intact.
    EXPECT_EQ(record.data["regions_id_value"], Value(""));
    EXPECT_EQ(record.data["territory"], Value("Lakes"));
    EXPECT_EQ(record.data["contacts_id_value"], Value("Ann Young"));
}

} // namespace
} // namespace qv
