/*
 * Follows the expenses list through its filters by month, year to date and date range, on a phone
 * and on a tablet. The same walk serves both devices, after a shared step has added older and
 * later expenses to the service and signed in. The expected counts rest on those rows and on a
 * clock that stands in June 2025.
 */
#include "driver/Picking.h"
#include "widgets/navigation/QVTabbedViewNavigator.h"

namespace qv {
namespace {

/// Beside the sample's four of this month, June 2025.
void openWithOlderExpenses(Journey& journey)
{
    // Returns the new row's id, which the withdrawn expense needs in order to be removed again.
    const auto add = [&](const char* date, const char* purpose) {
        return journey.backend.service.insert("expenses",
                                              {{"date_of_expense", date},
                                               {"business_purpose", purpose},
                                               {"category", "Parking"},
                                               {"amount", "1250.5"},
                                               {"users_id", std::to_string(qvservice::managerId)}});
    };
    add("2024-09-30", "Last year's fair");
    add("2025-07-01", "Booth deposit");
    // Eleven rows in one month fill more than a page, so that a filter can be changed from page
    // two.
    for (int count = 0; count < 11; ++count)
        add("2025-05-31", "Garage");
    journey.backend.service.remove("expenses", add("2025-04-02", "Withdrawn"));
    journey.signIn();
    journey.tap("Expenses");
}

void walkThroughTheFilters(TestDevice device, const QString& shots)
{
    Journey journey(device);
    openWithOlderExpenses(journey);
    journey.screenshot(shots + "-expenses");
    EXPECT_TRUE(journey.shows("4 results"));

    journey.tap("Current");
    journey.screenshot(shots + "-expense-months");
    // Only months that hold an expense are offered, newest first. April 2025 is missing because
    // its one expense was removed, and June goes by the name "Current".
    EXPECT_EQ(journey.texts().filter(QRegularExpression("^[A-Za-z]+ 20..$")),
              QStringList({"July 2025", "May 2025", "September 2024"}));
    journey.tap("September 2024");
    journey.screenshot(shots + "-expenses-month");
    EXPECT_TRUE(journey.shows("$1,250.50"));
    journey.tap("Last year's fair");
    EXPECT_EQ(journey.tabs().activeView()->kind, ScreenKind::Record);
    journey.back();
    EXPECT_TRUE(journey.shows("Last year's fair"));

    // Leaves May on its second page, so that "1 of 2" below proves that a new filter starts from
    // the first page.
    pick(journey, "September 2024", "May 2025");
    journey.tap("Next page");
    pick(journey, "Month", "Year-to-date");
    // The four of June and the eleven of May make 15. July lies after today and September 2024 in
    // another year, so neither counts.
    EXPECT_TRUE(journey.shows("15 results"));
    EXPECT_TRUE(journey.shows("1 of 2"));
    EXPECT_FALSE(journey.shows("May 2025"));

    pick(journey, "Year-to-date", "Date range");
    EXPECT_TRUE(journey.shows("4 results"));
    // One month more takes in the deposit of 1 July. Moving the start on by a year then puts it
    // after the end, which must give an empty list.
    moveDate(journey, "End Date", "Month", 1);
    journey.screenshot(shots + "-expenses-range");
    EXPECT_TRUE(journey.shows("Booth deposit"));
    moveDate(journey, "Start Date", "Year", 1);
    journey.screenshot(shots + "-expenses-none");
    EXPECT_TRUE(journey.shows("There are no results to display."));

    journey.tap("BACK");
    EXPECT_EQ(journey.tabs().activeView()->kind, ScreenKind::Dashboard);
}

TEST(ExpensesList, ByMonthYearAndRangeOnAPhone)
{
    walkThroughTheFilters(phone(), "phone");
}

TEST(ExpensesList, ByMonthYearAndRangeOnATablet)
{
    walkThroughTheFilters(tablet(), "tablet");
}

TEST(ExpensesList, ReturnsToTheCurrentMonthWhenTheListedOneHasLostItsLastExpense)
{
    Journey journey;
    openWithOlderExpenses(journey);
    pick(journey, "Current", "July 2025");
    journey.tap("Booth deposit");
    // Changes the device's own row while its record is open. July then has no expense left, so the
    // list cannot return to the month it came from.
    journey.query("UPDATE expenses SET status = 0 WHERE business_purpose = 'Booth deposit'");
    journey.back();
    EXPECT_TRUE(journey.shows("Current"));
    EXPECT_TRUE(journey.shows("4 results"));
}

} // namespace
} // namespace qv
