/*
 * Puts tables and a pager on a simulated phone or tablet and checks what taps, drags and rotation
 * lead to: reported rows, opened links, wrapped lines, tabs and stored events. ShownTable builds
 * the table and gathers the ids from its rowTapped signal, so a test can tell a tap on a row from
 * one that a link or button kept. For questions of wrapping, cellShowing finds a label by its
 * readable text and linesOf lays that text out again to see where it breaks.
 */
#include "driver/Journey.h"
#include "kit/Environment.h"
#include "widgets/navigation/QVTabbedViewNavigator.h"
#include "widgets/popups/PopupService.h"
#include "widgets/tables/QVPagination.h"
#include "widgets/tables/QVTable.h"

#include <QLabel>
#include <QScrollBar>
#include <QTextLayout>

namespace qv {
namespace {

using testing::ElementsAre;

/// A table on screen, and the ids of the rows that were tapped in it.
struct ShownTable {
    ShownTable(Journey& journey, const ListOptions& opt, const Value& records)
        : table(journey.show(new QVTable(QVTable::Columns::ShareWidth)))
    {
        table->setOpt(opt);
        table->setDataProvider(records.items());
        // The lambda holds this, so a ShownTable has to stay where it was built; a copy's list
        // would not receive the taps.
        QObject::connect(table, &QVTable::rowTapped,
                         [this](const Value& record) { tapped.append(record["id"].integer()); });
    }

    QVTable* table;
    QList<LocalId> tapped;
};

// Only phone_1 is given a label. The heading of account_name is derived from its key and appears
// as "Account Name".
const ListOptions accountColumns{
    .headers = {"account_name", "phone_1", "address_1", "city"},
    .labels = {{"phone_1", "Phone"}},
    .renderers = {{"phone_1", CellKind::Telephone}, {"address_1", CellKind::Maps}}};

Value accounts()
{
    // The second record has an empty phone, a null address and no city at all, which covers three
    // ways for a cell to have nothing to show.
    return json(R"([
        {"id": 4, "account_name": "<i>Elm</i>", "phone_1": "555-0100", "address_1": "12 Main St", "city": "Ada"},
        {"id": 9, "account_name": "Oak", "phone_1": "", "address_1": null}])");
}

TEST(Table, OnAPhoneLinksKeepTheirTapsAndADragScrollsSideways)
{
    Journey journey;
    ShownTable shown(journey, accountColumns, accounts());

    // An empty cell has no text to find it by, so its place is the x of its heading combined with
    // the y of its row.
    const QPoint emptyPhone(journey.positionOf("Phone").x(), journey.positionOf("Oak").y());
    journey.tapAt(emptyPhone);
    for (const char* text : {"Account Name", "<i>Elm</i>", "555-0100"})
        journey.tap(text);
    journey.drag(emptyPhone, {-150, 0});
    EXPECT_GT(shown.table->horizontalScrollBar()->value(), 0);
    journey.tap("12 Main St");

    // The empty phone cell reports row 9 and the name reports row 4. The heading, the two links
    // and the drag add nothing.
    EXPECT_THAT(shown.tapped, ElementsAre(9, 4));
    // The map search joins the address and the city with a comma, so "12 Main St" and "Ada" become
    // one encoded query.
    EXPECT_THAT(journey.device.openedUrls,
                ElementsAre(QUrl("tel:555-0100"),
                            QUrl(journey.settings.webMapsUrl + "/maps?q=12%20Main%20St%2C%20Ada")));
}

TEST(Table, OnATabletColumnsFitTheWindowAndNumbersAreNoLinks)
{
    Journey journey(tablet());
    ShownTable shown(journey, accountColumns, accounts());
    journey.tap("555-0100");
    // The same tap that opens a tel: link on the phone counts as a tap on row 4 here.
    EXPECT_THAT(shown.tapped, ElementsAre(4));

    const QPoint landscape = journey.positionOf("Ada");
    journey.rotate();
    EXPECT_EQ(shown.table->horizontalScrollBar()->maximum(), 0);
    // The narrower window squeezes the columns, which moves the last one to the left; turning back
    // must restore its exact position.
    EXPECT_LT(journey.positionOf("Ada").x(), landscape.x());
    journey.rotate();
    EXPECT_EQ(journey.positionOf("Ada"), landscape);
}

// Turns no-break spaces into ordinary ones and drops word joiners, so that tests can name a cell
// by the text a reader sees. The parameter is a copy because both calls edit in place.
QString plain(QString shown)
{
    return shown.replace(QChar(0x00A0), u' ').remove(QChar(0x2060));
}

const QLabel* cellShowing(const QVTable& table, const QString& text)
{
    for (const QLabel* label : table.findChildren<const QLabel*>()) {
        if (plain(label->text()) == text)
            return label;
    }
    // Records the failure without ending the test; linesOf accepts the null that follows and
    // returns no lines.
    ADD_FAILURE() << "no cell shows " << text.toStdString();
    return nullptr;
}

/// The lines of the cell's text laid out as a label lays it out, at the cell's own width or at `width`.
QStringList linesOf(const QLabel* cell, int width = 0)
{
    if (!cell)
        return {};
    // Works on the raw text, since the invisible characters that plain removes are what hold words
    // together.
    QTextLayout layout(cell->text(), cell->font());
    QTextOption wrapping;
    wrapping.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(wrapping);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // The width decides how much text the line takes, so it must be set before the start and
        // length are read. Those count positions in the raw text, which is why plain is applied
        // only after the cut.
        line.setLineWidth(width > 0 ? width : cell->contentsRect().width());
        lines.append(plain(cell->text().mid(line.textStart(), line.textLength())).trimmed());
    }
    layout.endLayout();
    return lines;
}

TEST(Table, OnATabletNeitherATelephoneNumberNorTheHoursOfAnEventBreak)
{
    Journey journey(tablet());
    // Upright, the tablet has less width for the seven columns, which forces the longer cells to
    // wrap.
    journey.rotate();
    const ShownTable shown(
        journey,
        {.headers = {"when", "account", "subject", "location", "address_1", "phone", "city"},
         .renderers = {{"when", CellKind::EventTime}, {"phone", CellKind::Telephone}}},
        json(R"([{"id": 1, "when": "12/29/2026 9:00am - 10:00am", "account": "Cedar Hollow Cardiology",
                  "subject": "Lunch with the discharge team", "location": "Conference Room B",
                  "address_1": "2971 Park St", "phone": "(608) 555-0147", "city": "Sun Prairie"},
                 {"id": 2, "when": "12/29/2026 11:45am - 12:45pm"}])"));
    EXPECT_THAT(linesOf(cellShowing(*shown.table, "(608) 555-0147")), ElementsAre("(608) 555-0147"));
    EXPECT_THAT(linesOf(cellShowing(*shown.table, "12/29/2026 11:45am - 12:45pm")),
                ElementsAre("12/29/2026", "11:45am - 12:45pm"));

    const QLabel* early = cellShowing(*shown.table, "12/29/2026 9:00am - 10:00am");
    // Leaves room for the date, the start time and the dash, but not for the end time. With an
    // ordinary space after the dash, "10:00am" alone would wrap; the hours must move to the second
    // line together.
    const int roomForTheDashToo = early->fontMetrics().horizontalAdvance("12/29/2026 9:00am -") + 2;
    EXPECT_THAT(linesOf(early, roomForTheDashToo), ElementsAre("12/29/2026", "9:00am - 10:00am"));
}

TEST(Table, AnExpensesContactsOpenFromTheirPopUp)
{
    Journey journey;
    journey.signIn();
    const ShownTable shown(journey,
                           {.headers = {"contacts"}, .renderers = {{"contacts", CellKind::ExpenseContacts}}},
                           json(R"([{"id": 1, "contacts": {"3": "Ann Lee", "2": "Bo Kim"}}])"));
    // The cell shows the first contact in the order of the record, although its key 3 is higher
    // than the 2 that follows.
    journey.tap("Ann Lee...");
    journey.tap("Close");
    EXPECT_FALSE(journey.popups().activeOverlay());

    journey.tap("Ann Lee...");
    journey.tap("Bo Kim");
    EXPECT_FALSE(journey.popups().activeOverlay());
    // The key of the tapped name is the id that the new tab opens, so "Bo Kim" leads to contact 2.
    EXPECT_EQ(journey.tabs().activeView()->data["_object"].text(), "contacts");
    EXPECT_EQ(journey.tabs().activeView()->data["id"].integer(), 2);
}

TEST(Table, AnOwnEventIsCompletedAndAnnotatedInItsRow)
{
    Journey journey;
    journey.signIn();
    Rows events = journey.query(
        "SELECT id, users_id, complete FROM events WHERE users_id = 101 AND complete = 'No' LIMIT 1");
    ASSERT_EQ(events.size(), 1u);
    // Reads the row afresh at each call, so the checks see what was written and not what the
    // screen shows. It keeps its own id, which the push_back below cannot disturb.
    const auto stored = [&, id = events[0]["id"]] {
        return journey.query({"SELECT * FROM events WHERE id = ?", {id}}).at(0);
    };
    events.push_back(json(R"({"id": 999, "users_id": 102})"));
    const ShownTable shown(journey,
                           {.headers = {"_cb", "_nas"},
                            .renderers = {{"_cb", CellKind::EventComplete}, {"_nas", CellKind::EventNotes}},
                            .explicitCols = {"_cb", "_nas"}},
                           Value::list(events));
    // Two events are listed but only one button appears: the event of user 102 offers none.
    EXPECT_EQ(journey.texts().count("Complete"), 1);

    journey.tap("Complete");
    EXPECT_EQ(stored()["complete"].text(), "Yes");
    journey.tap("Complete");
    EXPECT_EQ(stored()["complete"].text(), "No");

    journey.tap("Notes");
    journey.fill("Call/Visit Notes", " Call back ");
    journey.screenshot("event-notes");
    // From here each update of an event row fails, so the first Save is refused and "OK" dismisses
    // the message. The trigger comes after the "Complete" taps because they update the same table.
    journey.query(
        "CREATE TRIGGER refuse BEFORE UPDATE ON events BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    journey.tap("Save");
    journey.tap("OK");
    journey.query("DROP TRIGGER refuse");
    // Nothing is typed again before this second Save, so the text must still be in the form. It is
    // stored without its outer spaces.
    journey.tap("Save");
    EXPECT_EQ(stored()["next_action_step"].text(), "Call back") << "the typed notes outlive a failed write";
    EXPECT_TRUE(shown.tapped.isEmpty());
}

TEST(Pager, OffersOnlyThePagesThatExist)
{
    Journey journey;
    auto* pager = journey.show(new QVPagination);
    QList<int> wanted;
    QObject::connect(pager, &QVPagination::pageChange, [&](int page) { wanted.append(page); });
    pager->setNumResults(1250);
    pager->setRpp(500);
    // Zero rows per page must leave the 500 in force: 1,250 results then make three pages, the
    // last with 250.
    pager->setRpp(0);
    EXPECT_TRUE(journey.shows("1,250 results"));

    for (const char* button :
         {"Previous page", "Next page", "Last page", "Next page", "Previous page", "First page"})
        journey.tap(button);
    pager->setNumResults(1);
    journey.tap("Last page");
    // From page 1, "Previous page" does nothing, then come 2 and 3; "Next page" is idle on the
    // last page, then come 2 and 1. With a single result there is one page, so the final "Last
    // page" adds nothing.
    EXPECT_THAT(wanted, ElementsAre(2, 3, 2, 1));
    EXPECT_TRUE(journey.shows("1 result"));
}

} // namespace
} // namespace qv
