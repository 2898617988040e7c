/*
 * Pins the small helpers for values, numbers and texts, whose names often come from PHP but whose
 * results differ from PHP's in places. The tests call them directly, without a database or a
 * service, and the expected texts are the contract that callers rely on.
 */
#include "kit/Environment.h"
#include "support/Numbers.h"
#include "support/Texts.h"
#include "support/Values.h"

#include <cmath>

namespace qv {
namespace {

TEST(Values, TellsEmptyValuesAndIds)
{
    // A number is empty when it is zero or negative, while the text "0" is not empty, unlike in
    // PHP.
    const Value empties = json(R"([null, false, "", 0, -1, [], {}])");
    for (const Value& value : empties.items())
        EXPECT_TRUE(empty(value)) << testing::PrintToString(value);
    EXPECT_FALSE(empty("0") || empty(0.5) || empty(true));

    // A text is an id only in its plain form, so leading zeros, blanks, signs and decimals are
    // refused, while the number 12.0 is accepted because it is whole.
    const Value noIds = json(R"(["012", "12.0", " 1", "-1", 0, 1.5, null, true, [1]])");
    for (const Value& value : noIds.items())
        EXPECT_FALSE(isId(value)) << testing::PrintToString(value);
    EXPECT_TRUE(isId(12) && isId("12") && isId(12.0));
}

TEST(Values, TakesNoIdThatANumberCannotHoldExactly)
{
    // As numbers from a reply, as texts, and as the real that a reply's number beyond 64 bits becomes.
    const Value ids = json(R"([1, 2147483648, 9007199254740991, "9007199254740991", 9007199254740991.0])");
    for (const Value& value : ids.items()) {
        EXPECT_TRUE(isId(value)) << testing::PrintToString(value);
        EXPECT_EQ(toId(value), value.integer()) << testing::PrintToString(value);
    }
    const Value tooLarge = json(R"([9007199254740992, "9007199254740992", 9223372036854775807,
        "9223372036854775807", 18446744073709551616, "123456789012345678901234567890", 1e20])");
    for (const Value& value : tooLarge.items()) {
        EXPECT_FALSE(isId(value)) << testing::PrintToString(value);
        // A refused id becomes 0, which isId refuses as well, so it cannot name a record.
        EXPECT_EQ(toId(value), 0) << testing::PrintToString(value);
    }
}

TEST(Values, WorksOnListsAndRecordsAlike)
{
    const Value record = json(R"({"a": null, "b": [7]})");
    // A member that is null still counts as set, but nothing below it does. Further arguments lead
    // deeper, through records and lists alike.
    EXPECT_TRUE(isset(record, "a") && isset(record, "b", 0));
    EXPECT_FALSE(isset(record, "a", "b") || isset(record, "b", 1));

    // The answer is an index, or -1. With a number on either side the two compare as numbers, so
    // "05" finds 5, while two texts must match exactly.
    EXPECT_EQ(inArray(5, json(R"(["4", "5"])")), 1);
    EXPECT_EQ(inArray("05", json("[5]")), 0);
    EXPECT_EQ(inArray("5", json(R"(["05"])")), -1);
    // A list closes up after a removal, so later items change their index.
    EXPECT_EQ(removeKey(json("[1, 2, 3]"), 1), json("[1, 3]"));
    EXPECT_EQ(firstKey(record) + lastKey(json("[1, 2, 3]")), "a2");
    // With true the answer is the key as text, and the first of equal items wins. The maximum does
    // not go below 0, even in a list of negative numbers.
    EXPECT_EQ(array_max(json("[3, 7, 7]"), true), "1");
    EXPECT_EQ(array_max(json("[-1, -5]")), 0);
    EXPECT_EQ(array_max(json("[-1, -5]"), true), "0");
    EXPECT_EQ(array_sum(json(R"([1, "2.5 miles"])")), 3.5);
    EXPECT_TRUE(std::isnan(array_sum(json(R"([1, "x"])"))));
}

TEST(Values, DumpsNestedValuesLineByLine)
{
    // The members named in the second argument come first, and appear again in their own place.
    EXPECT_EQ(var_dump(json(R"({"list": [], "no": null, "id": "7"})"), {"id"}),
              QStringList({"------------BEGIN------------", "Object", "[id] => ", "7", "[list] => Array(",
                           "(empty)", ")", "[no] => NULL", "[id] => 7", "------------END------------"}));
    EXPECT_EQ(var_dump(Value::record()), QStringList({"------------BEGIN------------", "Object", "(empty)",
                                                      "------------END------------"}));
}

TEST(Numbers, FormatsForDisplay)
{
    // Halves round upwards, so 2.5 gives 3 and -2.5 gives -2. As a double 1.005 lies just under
    // its written value and gives 1.00. A result that rounds to zero loses its minus, and a text
    // that does not start as a number counts as 0.
    const struct {
        Value number;
        int decimals;
        const char *text, *shortText;
    } cases[] = {
        {1234567, 0, "1,234,567", "1,234,567"},
        {"1,234.567", 2, "1,234.57", "1,234.57"},
        {2.5, 0, "3", "3"},
        {-2.5, 0, "-2", "-2"},
        {-123456, 0, "-123,456", "-123,456"},
        {-0.001, 2, "0.00", "0"},
        {1.005, 2, "1.00", "1"},
        {12.5, 2, "12.50", "12.50"},
        {5, 2, "5.00", "5"},
        {1234, 2, "1,234.00", "1,234"},
        {"$5", 2, "0.00", "0"},
    };
    for (const auto& [number, decimals, text, shortText] : cases) {
        EXPECT_EQ(number_format(number, decimals), text);
        // The short form drops the decimals only when all are zero, so 12.50 keeps both.
        EXPECT_EQ(number_format2(number, decimals), shortText);
    }
}

TEST(Texts, EscapesAndCapitalises)
{
    // Characters up to FF take two digits and the others %u with four, so an emoji becomes two
    // units.
    EXPECT_EQ(escapeStr("a@*_+-./ \"é€😀"), "a@*_+-./%20%22%E9%u20AC%uD83D%uDE00");
    // Incomplete escapes stay as they are.
    EXPECT_EQ(unescapeStr("%e9%u20AC 100% %u12"), "é€ 100% %u12");
    EXPECT_EQ(safeToken("a+b/c="), "a[plus]b[fs]c%3D");
    EXPECT_EQ(addslashes("O'Brien"), "O''Brien");
    // Only first letters change, and a run of blanks shrinks to one space.
    EXPECT_EQ(ucwords(" first\t  mcName"), " First McName");
    EXPECT_EQ(getTrailing("crm.users", '.') + getTrailing("plain"), "usersplain");
}

TEST(Texts, HashesAnAddressAsTheServerDoes)
{
    EXPECT_EQ(md5("abc"), "900150983cd24fb0d6963f7d28e17f72");
    // The order of the parts is fixed, not the record's. Parts are trimmed, and the empty second
    // line keeps its place between the bars.
    EXPECT_EQ(hashAddress(json(R"({"city": " Tulsa ", "address_2": "", "address_1": "1 Main"})")),
              md5("1 Main||Tulsa"));
    // With no address part at all the result is empty text and not the hash of nothing.
    EXPECT_EQ(hashAddress(json(R"({"name": "x"})")), "");
}

} // namespace
} // namespace qv
