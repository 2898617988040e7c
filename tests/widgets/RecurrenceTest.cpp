/*
 * Enters recurrence patterns by tapping through the form item's popup, then follows each one all
 * the way round. The configuration is compared with the expected JSON and saved with an event, and
 * the dates stored for the series are read back from the database. The stored event is then opened
 * in a new item, which has to give the same configuration when saved untouched. A separate test
 * covers input that is refused and a pattern that is cancelled.
 */
#include "driver/Picking.h"
#include "widgets/forms/QVFormItemRecurrence.h"

namespace qv {
namespace {

// The default event starts at "None", the text enter() taps to open the type list.
QVFormItemRecurrence* showItem(Journey& journey, const Value& event = json(R"({"recurrence": "None"})"))
{
    return journey.show(new QVFormItemRecurrence("events", "recurrence", event));
}

struct Pattern {
    const char* name;
    /// Tapped one after the other once the type list is open; "2:" before a text takes its second showing.
    QStringList taps;
    // Null where the interval is left alone; otherwise enter() types 2 here, which is why those
    // rows expect "every": 2.
    const char* intervalInput;
    const char* configuration;
    /// Of a series from Wednesday 18 June 2025.
    QStringList firstDates;
};

// GoogleTest finds this by argument-dependent lookup and names the pattern in its messages instead
// of dumping its bytes.
void PrintTo(const Pattern& pattern, std::ostream* out)
{
    *out << pattern.name;
}

// Some first dates need working out. In "Weeks" the Monday of the starting week, 16 June, is
// already past, so the series goes from Wednesday 18 June to the week two later: 30 June and 2
// July. In "DayOfMonth" day 31 falls back to 30 June, then lands on 31 August and 31 October.
// "Weekdays" skips 21 and 22 June, a weekend. 15 March 2025 is past, so "DateOfYear" begins in
// 2026. A tap on a current value such as "1" opens the list from which the next text is picked.
const Pattern patterns[] = {
    {"Weekdays",
     {"Daily"},
     nullptr,
     R"({"type": "Daily", "every": 0})",
     {"2025-06-18", "2025-06-19", "2025-06-20", "2025-06-23"}},
    {"Days",
     {"Daily", "Every "},
     "Number of days",
     R"({"type": "Daily", "every": 2})",
     {"2025-06-18", "2025-06-20", "2025-06-22"}},
    {"Weeks",
     {"Weekly", "Wednesday", "Monday"},
     "Number of weeks",
     R"({"type": "Weekly", "every": 2, "on_days": "Monday,Wednesday"})",
     {"2025-06-18", "2025-06-30", "2025-07-02"}},
    {"DayOfMonth",
     {"Monthly", "1", "31"},
     "Number of months",
     R"({"type": "Monthly", "every": 2, "on_day": 31})",
     {"2025-06-30", "2025-08-31", "2025-10-31"}},
    {"WeekdayOfMonth",
     {"Monthly", "On the ", "1st", "last", "day", "Friday"},
     nullptr,
     R"({"type": "Monthly", "every": 1, "on_type": "last", "on_days": "Friday"})",
     {"2025-06-27", "2025-07-25", "2025-08-29"}},
    {"DateOfYear",
     {"Yearly", "January", "March", "1", "15"},
     nullptr,
     R"({"type": "Yearly", "on_month": 3, "on_day": 15})",
     {"2026-03-15", "2027-03-15"}},
    {"WeekdayOfYear",
     {"Yearly", "On the ", "1st", "4th", "day", "Thursday", "2:January", "November"},
     nullptr,
     R"({"type": "Yearly", "on_type": "4th", "on_days": "Thursday", "on_month": 11})",
     {"2025-11-27", "2026-11-26"}},
};

void enter(Journey& journey, const Pattern& pattern)
{
    journey.tap("Recurrence");
    journey.tap("None");
    for (const QString& text : pattern.taps) {
        // "2:January" taps the text "January" at index 1, its second showing; plain texts use
        // index 0.
        const bool second = text.startsWith("2:");
        journey.tap(second ? text.mid(2) : text, second ? 1 : 0);
    }
    if (pattern.intervalInput)
        journey.fill(pattern.intervalInput, "2");
}

Response saveSeries(Journey& journey, const QVFormItemRecurrence& item)
{
    Value event =
        json(R"({"subject": "Rounds", "start": "2025-06-18 14:00:00", "end": "2025-06-18 15:00:00"})");
    event.set("notes", "Visit the wards");
    // The item gives two things: value() for the recurrence field and dbvalue() for the settings
    // the series is built from.
    event.set("recurrence", item.value()).set("seriesConfig", item.dbvalue());
    return await([&](auto done) { journey.core().qvevents.save(event, done); });
}

struct RecurrencePattern : testing::TestWithParam<Pattern> {};

TEST_P(RecurrencePattern, GivesItsSeriesThroughTheEngineAndIsShownAgainFromTheStoredEvent)
{
    const Pattern& pattern = GetParam();
    // The query below selects by status alone, so active events from a fuller sample would mix
    // with the dates of the series.
    Journey journey(phone(), {.sample = qvservice::Sample::Bare});
    journey.signIn();
    const auto* item = showItem(journey);
    enter(journey, pattern);
    journey.screenshot(QString("phone-recurrence-") + pattern.name);
    journey.tap("Save");
    EXPECT_EQ(item->dbvalue(), json(pattern.configuration));

    const Response saved = saveSeries(journey, *item);
    ASSERT_FALSE(saved.error) << qPrintable(saved.msg);
    QStringList dates;
    for (const Value& row :
         journey.query({"SELECT date(start) AS day FROM events WHERE status = 1 ORDER BY start LIMIT ?",
                        {pattern.firstDates.size()}}))
        dates.append(row["day"].text());
    EXPECT_EQ(dates, pattern.firstDates);

    const Response stored =
        await([&](auto done) { journey.core().qvevents.get(saved.data["id"].integer(), done); });
    item = showItem(journey, stored.data);
    // Saved without a change, so any part of the pattern lost in storing or loading shows up as a
    // different configuration.
    journey.tap("Recurrence");
    journey.tap("Save");
    EXPECT_EQ(item->dbvalue(), json(pattern.configuration));
}

// The names become part of the test names, so they must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Each, RecurrencePattern, testing::ValuesIn(patterns),
                         [](const auto& info) { return info.param.name; });

TEST(Recurrence, RefusesAnIncompletePatternAndForgetsOneThatIsCancelled)
{
    Journey journey(tablet());
    auto* item = showItem(journey);
    item->disable();
    // A refusal leaves the popup open once its message is dismissed, so the next case carries on
    // from the same input.
    const auto refusesWith = [&](const QString& message) {
        journey.tap("Save");
        EXPECT_TRUE(journey.shows(message));
        journey.tap("OK");
        EXPECT_TRUE(item->isOpen());
    };

    journey.tap("Recurrence");
    pick(journey, "None", "Weekly");
    journey.screenshot("tablet-recurrence-weekly");
    refusesWith("Please select at least 1 day of the week for the recurrence.");
    // No day is ticked yet either, so this message also shows that the interval is checked before
    // the days.
    journey.fill("Number of weeks", "x1");
    refusesWith("Please enter the number of weeks between recurrences.");
    pick(journey, "Weekly", "Monthly");
    journey.screenshot("tablet-recurrence-monthly");
    EXPECT_FALSE(journey.shows("Monday"));
    journey.fill("Number of months", "-");
    refusesWith("Please enter the number of months between recurrences.");
    pick(journey, "Monthly", "Daily");
    journey.tap("Every ");
    // Too large, trailing letters and a leading space are each refused rather than trimmed or cut.
    for (const char* typed : {"1000", "2x", " 2"}) {
        journey.fill("Number of days", typed);
        refusesWith("Please enter the number of days between recurrences.");
    }
    pick(journey, "Daily", "Weekly");
    // Each type keeps its typed text while the popup is open, even refused text.
    EXPECT_TRUE(journey.shows("x1"));

    // Cancel drops all of the above: the reopened popup saves "None".
    journey.tap("Cancel");
    journey.tap("Recurrence");
    journey.tap("Save");
    EXPECT_EQ(item->dbvalue(), json(R"({"type": "None"})"));
}

} // namespace
} // namespace qv
