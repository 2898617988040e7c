/*
 * Computes a table's column widths from measured cell widths, without touching a widget. On a
 * phone, plain columns get the base width and explicit ones their measured width. On a tablet,
 * startingWidths() takes clamped maxima, an overfull table has its plain columns capped, and
 * spreadOver() divides the difference from the available room. If the table shares its width,
 * shared() applies that division and readable() then protects whole words; otherwise plain columns
 * return to the base width.
 */
#include "widgets/tables/ColumnWidths.h"

#include <algorithm>
#include <numeric>
#include <set>

namespace qv {
namespace {

constexpr int widestCellPercent = 30;
constexpr int crowdedColumnPercent = 40;

using Widths = QList<int>;

/// What each column gains or loses; the last one takes the remainder of the division too.
struct Spread {
    int step = 0;
    int lastStep = 0;
};

int sum(const Widths& widths)
{
    return std::accumulate(widths.begin(), widths.end(), 0);
}

bool isPlain(const TableMeasures& table, qsizetype column)
{
    return !table.explicitColumns.contains(int(column));
}

template <typename Change>
Widths withPlainColumns(const TableMeasures& table, Widths widths, Change change)
{
    for (qsizetype column = 0; column < widths.size(); ++column) {
        if (isPlain(table, column))
            widths[column] = change(widths[column]);
    }
    return widths;
}

Widths withFixedColumns(const TableMeasures& table, const Widths& widths)
{
    return withPlainColumns(table, widths, [&](int) { return table.baseColWidth; });
}

int clamped(const TableMeasures& table, int width)
{
    // In a table 1000 wide, 500 becomes 300 and 20 becomes 40 with the default minimum. The
    // minimum wins where 30 percent of the table is less.
    return std::max(table.minColWidth, std::min(width, table.width * widestCellPercent / 100));
}

/// Whether one cell of some column is more than twice as wide as all the others.
bool hasOutlier(const TableMeasures& table)
{
    for (qsizetype column = 0; column < table.rows.first().size(); ++column) {
        // Sorted from the widest down, so the first two entries are the two greatest different
        // widths. Equal widths count once: 300, 300 and 100 still qualify, as 100 * 2 < 300, but
        // 300 and 150 do not.
        std::set<int, std::greater<>> distinct;
        for (const Widths& row : table.rows)
            distinct.insert(clamped(table, row[column]));
        if (isPlain(table, column) && distinct.size() > 1
            && *std::next(distinct.begin()) * 2 < *distinct.begin())
            return true;
    }
    return false;
}

Widths startingWidths(const TableMeasures& table)
{
    Widths widths(table.rows.first().size());
    for (const Widths& row : table.rows) {
        for (qsizetype column = 0; column < widths.size(); ++column)
            widths[column] = std::max(widths[column], clamped(table, row[column]));
    }
    // A single outlier sends all plain columns back to the minimum, so one long text does not set
    // the proportions.
    if (hasOutlier(table))
        return withPlainColumns(table, widths, [&](int) { return table.minColWidth; });
    return widths;
}

Spread spreadOver(int difference, int columns)
{
    // 100 over 3 columns gives steps of 33, 33 and 34; -100 gives -33, -33 and -34. The steps add
    // up to the difference exactly.
    const int step = difference / columns;
    return {step, difference - step * (columns - 1)};
}

Widths shared(const TableMeasures& table, Widths widths, Spread spread)
{
    // A reference into the list, so the loop changes this column while it runs. The list must not
    // be resized meanwhile.
    int& widest = *std::max_element(widths.begin(), widths.end());
    for (qsizetype column = 0; column < widths.size() - 1; ++column) {
        if (!isPlain(table, column))
            continue;
        // With width 50, step -20 and minimum 40, the column would fall to 30. It stays at 40 and
        // the widest column pays the missing 10.
        const int shortfall = std::max(0, table.minColWidth - (widths[column] + spread.step));
        widths[column] += spread.step + shortfall;
        widest -= shortfall;
    }
    widths.last() += spread.lastStep;
    return widths;
}

/// Keeps words whole, at the cost of the columns with most to spare. When none has any, the table scrolls.
Widths readable(const TableMeasures& table, const Widths& widths, int room)
{
    Widths least;
    Widths spare;
    for (qsizetype column = 0; column < widths.size(); ++column) {
        // Without measured words value() yields 0, which clamped() raises to the minimum.
        least.append(
            clamped(table, isPlain(table, column) ? table.wordWidths.value(column) : widths[column]));
        spare.append(std::max(0, widths[column] - least.last()));
    }
    // Takes one pixel at a time from the largest spare. Least widths 40 and 40 with spares 30 and
    // 10 need 120; in a room of 100 the spares shrink to 10 and 10, giving 50 and 50. The limit of
    // sum(spare) keeps spares from going negative.
    for (int excess = std::min(sum(least) + sum(spare) - room, sum(spare)); excess > 0; --excess)
        --*std::ranges::max_element(spare);
    std::ranges::transform(least, spare, least.begin(), std::plus<>());
    return least;
}

Widths tabletWidths(const TableMeasures& table)
{
    Widths widths = startingWidths(table);
    const int columns = int(widths.size());
    // Reserves one gap per column: 4 columns in 1000 pixels leave 976.
    const int room = table.width - columnGap * columns;
    const bool fitsExactly = sum(widths) == table.width;
    if (sum(widths) > table.width) {
        const int cap = room * crowdedColumnPercent / 100;
        widths = withPlainColumns(table, widths, [&](int width) { return std::min(width, cap); });
    }
    const Spread spread = fitsExactly ? Spread{} : spreadOver(room - sum(widths), columns);
    if (table.sharesWidth)
        return readable(table, shared(table, widths, spread), room);
    // Plain columns are overwritten on return, so this gain lasts only if the last column is
    // explicit.
    if (spread.step > 0)
        widths.last() += spread.lastStep;
    return withFixedColumns(table, widths);
}

} // namespace

QList<int> columnWidths(const TableMeasures& table)
{
    if (table.rows.isEmpty() || table.rows.first().isEmpty())
        return {};
    // Row 1 is the first record; without records the header's widths are used.
    if (table.isPhone)
        return withFixedColumns(table, table.rows.value(1, table.rows.first()));
    return tabletWidths(table);
}

} // namespace qv
