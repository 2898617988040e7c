#include "driver/RecordJourney.h"
#include "hostile/Mutator.h"
#include "widgets/popups/PopupService.h"
#include "widgets/popups/QVAlertBox.h"

namespace qv {
namespace {

/// What is shown in the topmost box, if one is open.
QString boxText(RecordJourney& journey)
{
    QWidget* box = journey.popups().activeAlert();
    if (!box)
        box = journey.popups().activeOverlay();
    if (!box)
        return {};
    QStringList texts;
    for (const Sight& sight : sightsIn(box))
        texts.append(sight.text);
    return texts.join(" | ");
}

/// As a user would, reads every alert.
void closeBoxes(RecordJourney& journey)
{
    for (int open = 0; open < 50 && !boxText(journey).isEmpty() && journey.shows("OK"); ++open)
        journey.tap("OK");
}

/// Every stored row of the object, by id, and the change log: what opening a form must leave alone.
std::map<LocalId, Value> stored(RecordJourney& journey, const char* obj)
{
    std::map<LocalId, Value> rows;
    for (const Value& row : journey.query(Sql("SELECT * FROM %").with({Sql::name(obj)})))
        rows[row["id"].integer()] = row;
    rows[-1] = Value::list(journey.query("SELECT * FROM modified_records ORDER BY id"));
    return rows;
}

/// The first row that differs, as text; empty when none does.
std::string firstChange(const std::map<LocalId, Value>& before, const std::map<LocalId, Value>& after)
{
    std::set<LocalId> ids;
    for (const auto& [id, row] : before)
        ids.insert(id);
    for (const auto& [id, row] : after)
        ids.insert(id);
    for (const LocalId id : ids) {
        const auto was = before.find(id);
        const auto is = after.find(id);
        if (was == before.end() || is == after.end() || !(was->second == is->second)) {
            std::ostringstream out;
            out << (id < 0 ? std::string("the change log") : "row " + std::to_string(id)) << " was ";
            PrintTo(was == before.end() ? Value() : was->second, &out);
            out << " and is ";
            PrintTo(is == after.end() ? Value() : is->second, &out);
            return out.str();
        }
    }
    return {};
}

/// Makes the seed's full run hostile, then opens every contact's and account's form, and a new one of each.
/// Returns how many opened.
int openScreens(RecordJourney& journey, unsigned seed)
{
    qvservice::Service& service = journey.backend.service;
    const auto mutator = std::make_shared<Mutator>(seed);
    // A full run brings every record and every definition, so that the changes reach the screens below.
    service.rewrite(
        seed % 2 ? "getUserData" : "models", [mutator](const std::string& body) { return (*mutator)(body); },
        qvservice::always);
    journey.sync(true);
    service.clearFaults();
    SCOPED_TRACE(mutator->lastChange());
    closeBoxes(journey);

    int opened = 0;
    for (const char* obj : {"contacts", "contact_accounts"}) {
        // A form needs its table; a download that could not make it leaves nothing to open.
        if (!journey.scalar({"SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?", {obj}})
                 .exists())
            continue;
        QList<LocalId> ids{0};
        for (const Value& row :
             journey.query(Sql("SELECT id FROM % WHERE status != 0").with({Sql::name(obj)})))
            ids.append(row["id"].integer());
        for (const LocalId id : ids) {
            SCOPED_TRACE(testing::Message() << obj << " " << (id ? QString::number(id) : "new"));
            const auto before = stored(journey, obj);
            journey.core().controllers.dispatchRecordView(obj, id);
            journey.settle();
            const QString shown = boxText(journey);
            EXPECT_TRUE(journey.onRecordScreen()) << "no form opened; shown: " << shown;
            EXPECT_EQ(shown, QString()) << "an error came with the form";
            closeBoxes(journey);
            if (journey.onRecordScreen()) {
                ++opened;
                journey.back();
                EXPECT_FALSE(journey.onRecordScreen())
                    << "going back without an edit did not leave the form: " << boxText(journey);
            }
            closeBoxes(journey);
            for (int step = 0; step < 3 && journey.onRecordScreen(); ++step) {
                journey.back();
                closeBoxes(journey);
            }
            EXPECT_EQ(firstChange(before, stored(journey, obj)), std::string())
                << "opening the form changed it";
        }
    }
    // Sound replies again put the service's records back.
    journey.sync(true);
    closeBoxes(journey);
    return opened;
}

/// The record screens open on what hostile downloads and field definitions left behind: every contact and
/// account, and a new record of each. Each form must open without an error while its table is stored, and
/// leave every stored row as it was when the user goes back without an edit. The lists and forms of the
/// models are opened by HostileReplies.
///
///     QV_HOSTILE_SCREENS=40   how many seeds (default 3), from QV_HOSTILE_SEED (default 1)
///
/// The seeds follow each other on one client, so a failure names the settings that replay the run up to it.
TEST(HostileScreens, RecordScreensOpenOnWhatHostileRepliesStored)
{
    bool ok = false;
    const int seeds = qEnvironmentVariableIntValue("QV_HOSTILE_SCREENS", &ok);
    const unsigned first = unsigned(std::max(1, qEnvironmentVariableIntValue("QV_HOSTILE_SEED")));
    RecordJourney journey;
    journey.signIn();
    int opened = 0;
    for (unsigned seed = first; seed < first + unsigned(ok ? seeds : 3); ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed << "; replay with QV_HOSTILE_SEED=" << first
                                        << " QV_HOSTILE_SCREENS=" << seed - first + 1);
        opened += openScreens(journey, seed);
    }
    std::cout << opened << " record screens opened\n";
}

/// Seeds that once showed a fault. Each one's run mends what the one before left.
const std::pair<unsigned, const char*> faultSeeds[] = {
    {1288, "a relation to a table that the device does not keep"},
    {5048, "a relation labelled by a field that its table lacks"},
};

TEST(HostileScreens, SeedsThatOnceFoundAFault)
{
    RecordJourney journey;
    journey.signIn();
    for (const auto& [seed, fault] : faultSeeds) {
        SCOPED_TRACE(testing::Message() << "seed " << seed << ", which found " << fault);
        openScreens(journey, seed);
    }
}

} // namespace
} // namespace qv
