/*
 * Tests how the text typed into a relation field becomes the id of the record it names. Two
 * accounts are given the same name on the client, and each entry then passes a held id, a text and
 * a field, with a table and label fields where needed.
 */
#include "models/RecordEdits.h"

#include "kit/Installation.h"

namespace qv {

TEST(RecordEdits, TurnRelationTextsIntoIds)
{
    Backend backend;
    Installation client(backend);
    client.signIn();
    const Value lakeview = client.scalar("SELECT id FROM contact_accounts WHERE qv_id = 2001");
    const Value other = client.scalar("SELECT id FROM contact_accounts WHERE qv_id = 2002");
    client.query("UPDATE contact_accounts SET name = 'Twin' WHERE qv_id IN (2001, 2002)");

    const RecordEdits edits(client.core().db, client.core().qvsync, "contacts");
    const auto convert = [&](const RelationEntry& entry) {
        return await([&](auto done) { edits.convertRelData({entry}, Value::record(), done); });
    };
    const char* account = "contact_accounts_id";
    // Case doesn't matter in the match, and with no held id the account 2001 is taken.
    EXPECT_EQ(convert({other, "TWIN", account}).data[account], other)
        << "the held id wins among equal labels";
    EXPECT_EQ(convert({0, "twin", account}).data[account], lakeview);
    // The quote is matched as plain text, so nothing is found, and the held id gives way to 0.
    EXPECT_EQ(convert({other, "Nowhere' OR 1 --", account}).data[account], Value(0));
    // "title" has no relation to look up, so the held id comes back unchanged.
    EXPECT_EQ(convert({7, "No definition", "title"}).data["title"], Value(7));
    EXPECT_EQ(convert({0, "Dana Whitfield", "users->1", "core.users", {"first_name", "last_name"}}).data,
              json(R"({"users": {"1": 101}})"));
    EXPECT_EQ(
        convert({0, "Dana Whitfield", "users->1", "core.users", {"first_name", "nickname", "last_name"}})
            .data,
        json(R"({"users": {"1": 101}})"))
        << "a label field that the table lacks is left out";
    EXPECT_TRUE(convert({0, "x", "field", "no_such_table", {"name"}}).error);
}

} // namespace qv
