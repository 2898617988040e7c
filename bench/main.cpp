/*
 * Compares the client's first sync and its screens with what the engine alone needs, and prints
 * the figures. Two services are started, one with a tenth of the contacts, and new clients sign in
 * to each several times. Only the syncs against the full service are followed by a floor
 * measurement, and its last client stays signed in for the screen figures. Errors travel as
 * exceptions to main, which prints them and returns a failure code.
 */
#include "Client.h"
#include "ScreenFigures.h"
#include "Yardsticks.h"

#include <QApplication>

#include <iostream>

using namespace qv;
using namespace qv::bench;

namespace {

constexpr char usage[] = R"(Usage: quorvane-bench [--contacts N] [--runs N]
Times the client against the stand-in service, started beside it with N contacts (default 100000), a tenth
as many accounts and a fifth as many events. Prints one "name value" line per figure; the figures named
*_vs_* are ratios to what the engine alone takes on this machine, so they hold on any machine.
)";

struct Options {
    int contacts = 100000;
    /// Of each sync and its floor; the quick figures take three times as many.
    int runs = 3;
};

Options parse(const QStringList& arguments)
{
    Options options;
    // Arguments come in pairs after the program's name. A name without a value leaves isNumber
    // false and ends in the usage text, as do zero, negative numbers and words. When an option is
    // repeated, the last value wins.
    for (qsizetype at = 1; at < arguments.size(); at += 2) {
        bool isNumber = false;
        const int value = at + 1 < arguments.size() ? arguments[at + 1].toInt(&isNumber) : 0;
        if (!isNumber || value < 1)
            throw std::invalid_argument(usage);
        if (arguments[at] == u"--contacts")
            options.contacts = value;
        else if (arguments[at] == u"--runs")
            options.runs = value;
        else
            throw std::invalid_argument(usage);
    }
    return options;
}

ServiceProcess::Size sizeFor(int contacts)
{
    // The lower bound of one matters for small samples: 4 contacts would otherwise give 0 accounts
    // and 0 events.
    return {
        .accounts = std::max(1, contacts / 10), .contacts = contacts, .events = std::max(1, contacts / 5)};
}

void print(const char* name, double value, int decimals = 2)
{
    std::cout << name << ' ' << QString::number(value, 'f', decimals).toStdString() << std::endl;
}

/// First syncs of new installations, each followed by the floor on the rows that it stored.
struct SyncRuns {
    std::vector<SyncFigures> figures;
    std::vector<Floor> floors;
    qint64 rows = 0;

    std::vector<double> clientSeconds() const
    {
        std::vector<double> times;
        // What remains without the waiting is the client's own work, the part that can be compared
        // with the floor.
        for (const SyncFigures& run : figures)
            times.push_back(run.seconds - run.waitedSeconds);
        return times;
    }
    /// Client seconds per row, less the waiting.
    double perRow() const { return median(clientSeconds()) / double(std::max<qint64>(1, rows)); }
    /// Each run over the floor measured right after it, as the load of the machine changes.
    double overFloor() const
    {
        std::vector<double> ratios;
        const std::vector<double> times = clientSeconds();
        // Pairs by position: firstSyncs adds a figure and its floor in the same pass. A sync of 12
        // s with 2 s of waiting over a floor of 4 s gives 2.5. Without floors the list stays empty
        // and the median is 0.
        for (size_t run = 0; run < floors.size(); ++run)
            ratios.push_back(times[run] / floors[run].seconds());
        return median(ratios);
    }
    template <class Member>
    double medianOf(Member member) const
    {
        std::vector<double> values;
        // The member pointer picks the field, so one function serves every figure of a sync.
        for (const SyncFigures& run : figures)
            values.push_back(run.*member);
        return median(values);
    }
};

/// Signs a new installation in `runs` times; the last one stays, signed in.
SyncRuns firstSyncs(const ServiceProcess& service, int runs, bool withFloor, std::unique_ptr<Client>& last)
{
    SyncRuns result;
    for (int run = 0; run < runs; ++run) {
        // The old client must be gone before the next is built. Assigning alone would construct
        // the new one while the old still lives, and the memory of both would count towards the
        // peak.
        last.reset();
        last = std::make_unique<Client>(service);
        result.figures.push_back(last->signIn());
        // Runs after the sign-in's figures are complete, so the copied rows do not show up in that
        // run's peak.
        if (withFloor)
            result.floors.push_back(measureFloor(last->core().db));
    }
    // Counted once, on the last client, and used for all runs. There is a last client because
    // parse accepts no run count below one.
    result.rows = countRows(last->core().db);
    return result;
}

double medianOf(const std::vector<Floor>& floors, double Floor::*member)
{
    std::vector<double> values;
    for (const Floor& floor : floors)
        values.push_back(floor.*member);
    return median(values);
}

int runBenchmark(const Options& options)
{
    // Both services fill their samples at once.
    const ServiceProcess small(sizeFor(std::max(1, options.contacts / 10)));
    const ServiceProcess full(sizeFor(options.contacts));

    // Declared after the services, so it is destroyed before them: a client keeps a reference to
    // its service.
    std::unique_ptr<Client> client;
    const SyncRuns tenth = firstSyncs(small, options.runs, false, client);
    // The first pass releases the last client of the small service, and after the final pass the
    // variable holds one with the full sample.
    const SyncRuns whole = firstSyncs(full, options.runs, true, client);
    const ScreenTimes screens = measureScreens(*client, 3 * options.runs, options.contacts);

    print("first_sync_vs_floor", whole.overFloor());
    // About 1 when the cost per row stays the same at ten times the size. For instance, 12 s for
    // 1000000 rows against 1 s for 100000 gives 1.2.
    print("sync_growth", whole.perRow() / tenth.perRow());
    print("peak_mib", whole.medianOf(&SyncFigures::peakMiB), 0);
    print("longest_stall_ms", whole.medianOf(&SyncFigures::longestStallMs), 1);
    print("list_vs_scan", screens.list.overScan());
    print("dashboard_vs_scan", screens.dashboard.overScan());
    print("picker_vs_scan", screens.picker.overScan());
    print("search_vs_scan", screens.search.overScan());
    print("record_vs_scan", screens.record.overScan());

    // From here on the figures are absolute and depend on the machine.
    print("rows", double(whole.rows), 0);
    print("first_sync_s", whole.medianOf(&SyncFigures::seconds));
    print("waiting_s", whole.medianOf(&SyncFigures::waitedSeconds));
    print("client_sync_s", median(whole.clientSeconds()), 3);
    print("tenth_client_sync_s", median(tenth.clientSeconds()), 3);
    print("floor_insert_s", medianOf(whole.floors, &Floor::insertSeconds), 3);
    print("floor_index_s", medianOf(whole.floors, &Floor::indexSeconds), 3);
    print("scan_ms", screens.list.scan * 1000, 1);
    print("list_ms", screens.list.seconds * 1000, 1);
    print("dashboard_ms", screens.dashboard.seconds * 1000, 1);
    print("picker_ms", screens.picker.seconds * 1000, 1);
    print("search_ms", screens.search.seconds * 1000, 1);
    print("record_ms", screens.record.seconds * 1000, 1);
    return EXIT_SUCCESS;
}

} // namespace

int main(int argc, char** argv)
{
    // No display is needed, and sizes are device pixels that Qt must not scale again.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Like the platform above, this has to be in the environment before QApplication is
    // constructed, which is when Qt reads it.
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    QCoreApplication::setApplicationName("QuorVane");
    const QApplication application(argc, argv);
    try {
        return runBenchmark(parse(QApplication::arguments()));
    } catch (const std::exception& failure) {
        std::cerr << "quorvane-bench: " << failure.what() << '\n';
        return EXIT_FAILURE;
    }
}
