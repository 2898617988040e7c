/*
 * Checks the column widths worked out from measured cells, the room there is and the kind of
 * device.
 */
#include "widgets/tables/ColumnWidths.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

// The widest cell of a column is its starting point: cells of 4, 66 and 9 in an explicit column
// give 66.
TEST(ColumnWidths, FollowTheDeviceAndTheContent)
{
    // Builds a table that shares its width among the columns. Cases written out in full leave that
    // off or add word widths.
    const auto tablet = [](int width, QList<QList<int>> rows, QSet<int> explicitColumns = {}) {
        return TableMeasures{
            .rows = rows, .explicitColumns = explicitColumns, .width = width, .sharesWidth = true};
    };
    // When room is short, columns shrink but not below 40: five of 45 in a width of 150 become 40
    // each, 200 in all, so the table may end up wider than its space. Without sharing, an ordinary
    // column is 180 wide, whether its widest cell measures 30 or 900.
    const struct {
        const char* what;
        TableMeasures table;
        QList<int> widths;
    } cases[] = {
        {"no rows", tablet(1000, {}), {}},
        {"no columns", tablet(1000, {{}, {}}), {}},
        {"spare room is shared", tablet(1000, {{100, 150, 0}, {90, 200, 50}}), {310, 410, 262}},
        {"missing room is shared", tablet(500, {{150, 400, 150, 150}}), {119, 119, 119, 119}},
        {"an outlier levels the columns", tablet(1000, {{120, 200}, {300, 200}}), {494, 494}},
        {"an explicit column gains nothing",
         tablet(1000, {{4, 100, 100}, {44, 100, 100}}, {0}),
         {44, 346, 346}},
        {"the widest column pays for a narrow one",
         tablet(400, {{120, 40, 110, 110, 110}}),
         {72, 40, 86, 86, 86}},
        {"a crowded table loses no column", tablet(150, {{45, 45, 45, 45, 45}}), {40, 40, 40, 40, 40}},
        {"words stay whole",
         {.rows = {{150, 150, 150, 150}}, .wordWidths = {149, 50, 50, 50}, .width = 500, .sharesWidth = true},
         {149, 109, 109, 109}},
        {"fixed columns on a tablet",
         {.rows = {{4, 30}, {66, 900}}, .explicitColumns = {0}, .width = 1000},
         {66, 180}},
        {"a phone",
         {.rows = {{4, 30}, {66, 900}, {9, 9}}, .explicitColumns = {0}, .isPhone = true},
         {66, 180}},
        {"a phone without records", {.rows = {{4, 30}}, .explicitColumns = {0}, .isPhone = true}, {4, 180}},
    };
    for (const auto& [what, table, widths] : cases)
        EXPECT_EQ(columnWidths(table), widths) << what;
}

} // namespace
} // namespace qv
