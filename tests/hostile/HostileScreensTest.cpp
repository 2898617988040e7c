#include "driver/RecordJourney.h"
#include "hostile/Mutator.h"

namespace qv {
namespace {

/// The record screens open on what hostile downloads and field definitions left behind: every contact and
/// account, and a new record of each. The lists and forms of the models are opened by HostileReplies.
///
///     QV_HOSTILE_SCREENS=40   how many seeds (default 3), from QV_HOSTILE_SEED (default 1)
TEST(HostileScreens, RecordScreensOpenOnWhatHostileRepliesStored)
{
    bool ok = false;
    const int seeds = qEnvironmentVariableIntValue("QV_HOSTILE_SCREENS", &ok);
    const unsigned first = unsigned(std::max(1, qEnvironmentVariableIntValue("QV_HOSTILE_SEED")));
    RecordJourney journey;
    qvservice::Service& service = journey.backend.service;
    journey.signIn();
    int tried = 0;
    int opened = 0;

    for (unsigned seed = first; seed < first + unsigned(ok ? seeds : 3); ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        const auto mutator = std::make_shared<Mutator>(seed);
        // A full run brings every record and every definition, so that the changes reach the screens below.
        service.rewrite(
            seed % 2 ? "getUserData" : "models",
            [mutator](const std::string& body) { return (*mutator)(body); }, qvservice::always);
        journey.sync(true);
        service.clearFaults();
        SCOPED_TRACE(mutator->lastChange());
        while (journey.popups().activeOverlay() && journey.shows("OK"))
            journey.tap("OK");

        for (const char* obj : {"contacts", "contact_accounts"}) {
            QList<LocalId> ids{0};
            for (const Value& row :
                 journey.query(Sql("SELECT id FROM % WHERE status != 0").with({Sql::name(obj)})))
                ids.append(row["id"].integer());
            for (const LocalId id : ids) {
                journey.core().controllers.dispatchRecordView(obj, id);
                journey.settle();
                ++tried;
                if (journey.onRecordScreen()) {
                    ++opened;
                    journey.back();
                }
                while (journey.popups().activeOverlay() && journey.shows("OK"))
                    journey.tap("OK");
            }
        }
        // Sound replies again put the service's records back.
        journey.sync(true);
        while (journey.popups().activeOverlay() && journey.shows("OK"))
            journey.tap("OK");
    }
    std::cout << opened << " of " << tried << " record screens opened\n";
}

} // namespace
} // namespace qv
