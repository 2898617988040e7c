/*
 * Drives the signed-in client through five kinds of screen work and reports the median time of
 * each. The helpers work on the one navigator that injectContext supplies, so they run one after
 * another, and those that push a view pop it again. Timing goes through timed, which lets the
 * client come to rest before and after the action. A scan of the contacts is measured ahead of
 * each screen as its yardstick.
 */
#include "ScreenFigures.h"

#include "Client.h"
#include "Meters.h"
#include "Yardsticks.h"
#include "app/controllers/Controllers.h"
#include "app/controllers/GetRecordViewData.h"
#include "screens/QVView.h"
#include "screens/ScreenTable.h"
#include "screens/SearchView.h"
#include "widgets/Context.h"
#include "widgets/controls/SimpleTextInput.h"
#include "widgets/forms/RelPicker.h"
#include "widgets/forms/RelSearch.h"
#include "widgets/navigation/QVTabbedViewNavigator.h"
#include "widgets/popups/PopupService.h"

#include <QTest>

#include <stdexcept>

namespace qv::bench {

namespace {

/// Terms that a user might begin with; each keystroke of them is timed.
const QStringList typedTerms{"ma", "be", "sa", "co", "li", "ro", "ha", "we"};
const QStringList searchTerms{"mar", "son", "ann", "lee", "ber", "ton", "ell", "ric"};

QVTabbedViewNavigator& tabs()
{
    return injectContext().tabs;
}

/// The time that `action` and all that it sets off take.
double timed(Client& client, const std::function<void()>& action)
{
    // Work left over from the step before, such as a view just popped, is finished here and stays
    // out of the measured time.
    client.settle();
    const double start = seconds();
    action();
    client.settle();
    return seconds() - start;
}

double listTime(Client& client, int runs)
{
    std::vector<double> times;
    tabs().selectTab(Tab::Contacts);
    for (int run = 0; run < runs; ++run) {
        times.push_back(timed(client, [] { tabs().pushView(viewClassOf(ScreenId::Contacts)); }));
        // A push that brought up something else would still yield a time, so the kind of view is
        // checked before the figure can be used.
        if (tabs().activeView()->kind != ScreenKind::List)
            throw std::runtime_error("no list came up");
        tabs().popView();
    }
    return median(times);
}

double dashboardTime(Client& client, int runs)
{
    tabs().selectTab(Tab::Home);
    client.settle();
    auto* dashboard = qobject_cast<SearchView*>(tabs().activeView());
    if (!dashboard)
        throw std::runtime_error("the dashboard is not shown");
    std::vector<double> times;
    for (int run = 0; run < runs; ++run)
        times.push_back(timed(client, [dashboard] { dashboard->updateDBCounts(); }));
    return median(times);
}

double pickerTime(Client& client, int runs)
{
    tabs().selectTab(Tab::Home);
    // The picker gets an otherwise plain view of its own, so a keystroke is timed without the work
    // of a whole form around it.
    tabs().pushView(viewClassOf<QVView>());
    auto* picker = new RelPicker("contacts", "contacts_id", "Contact", {}, RelPicker::FieldType::Input);
    static_cast<QVView*>(tabs().activeView())->contentArea()->addWidget(picker);
    picker->open();
    client.settle();
    auto* input = injectContext().popups.activeOverlay()->findChild<SimpleTextInput*>();
    if (!input)
        throw std::runtime_error("the picker did not open");

    std::vector<double> times;
    for (int run = 0; run < runs; ++run) {
        // The terms are used in turn: run 8 starts again with the first of the eight.
        const QString term = typedTerms[run % typedTerms.size()];
        // Clearing may set off a search of its own; the settle at the start of timed finishes that
        // before the first keystroke is measured.
        input->clear();
        for (const QChar character : term) {
            // The times are per character, so 9 runs over two-letter terms give 18 values for the
            // median.
            times.push_back(
                timed(client, [input, character] { QTest::keyClick(input, character.toLatin1()); }));
        }
    }
    // The overlay is closed and settled before the view that holds its picker is popped.
    injectContext().popups.hideOverlay(injectContext().popups.activeOverlay());
    client.settle();
    tabs().popView();
    return median(times);
}

double searchTime(Client& client, int runs)
{
    tabs().selectTab(Tab::Home);
    std::vector<double> times;
    for (int run = 0; run < runs; ++run) {
        const Value data = Value::record({{"searchTerm", searchTerms[run % searchTerms.size()]}});
        // Capturing data by reference is sound because timed calls the action before it returns.
        times.push_back(timed(client, [&data] {
            tabs().selectedNavigator().pushView(viewClassOf(ScreenId::SearchResults), data);
        }));
        if (tabs().activeView()->kind != ScreenKind::SearchResults)
            throw std::runtime_error("no search results came up");
        tabs().popView();
    }
    return median(times);
}

double recordTime(Client& client, int runs, qint64 contacts)
{
    tabs().selectTab(Tab::Contacts);
    std::vector<double> times;
    for (int run = 0; run < runs; ++run) {
        // Steps through the ids so that successive runs open contacts far apart. With 100000
        // contacts, runs 0, 1 and 2 open 1, 7920 and 15839, and run 13 wraps round to 2948. The
        // result stays within 1 to contacts, and max keeps the divisor from being zero.
        const LocalId id = 1 + (run * 7919) % std::max<qint64>(1, contacts);
        times.push_back(timed(client, [&client, id] {
            client.core().controllers.callControl<GetRecordViewData>(
                ViewEvent{.type = ViewEvent::LIST_CLICK, .obj = "contacts", .id = id});
        }));
        if (tabs().activeView()->kind != ScreenKind::Record)
            throw std::runtime_error("no contact came up");
        tabs().popView();
    }
    return median(times);
}

} // namespace

ScreenTimes measureScreens(Client& client, int runs, qint64 contacts)
{
    Dbhandler& db = client.core().db;
    ScreenTimes times;
    // The scan is taken anew for each screen because overScan divides the two times: when the
    // machine's load changes between screens, both sides of a ratio still come from about the same
    // moment.
    times.list.scan = measureScan(db, runs);
    times.list.seconds = listTime(client, runs);
    times.dashboard.scan = measureScan(db, runs);
    times.dashboard.seconds = dashboardTime(client, runs);
    times.picker.scan = measureScan(db, runs);
    times.picker.seconds = pickerTime(client, runs);
    times.search.scan = measureScan(db, runs);
    times.search.seconds = searchTime(client, runs);
    times.record.scan = measureScan(db, runs);
    times.record.seconds = recordTime(client, runs, contacts);
    client.settle();
    return times;
}

} // namespace qv::bench
