/// The replies of every call of the service, field definitions and saved views among them, are made hostile
/// by a seeded mutator: wrong kinds, missing members, huge numbers, deep nests, SQL and markup in names and
/// texts, bodies that are cut off or no JSON at all, and a gzip bomb. The client meets them in the runs that
/// ask for them, and the lists and forms are then opened on what it stored. It must come to rest, leave its
/// own tables alone and keep each change-log entry until the service holds the edit; once the replies are
/// sound again, the next sync must bring every edit to the service.
///
/// The short form runs a few seeds in `./check`. The long form is chosen by the environment:
///
///     QV_HOSTILE_REPLIES=20000   stops once this many replies have been made hostile (default 25)
///     QV_HOSTILE_MINUTES=30      stops starting new seeds after this long
///     QV_HOSTILE_SEED=17         the first seed (default 1)
///     QV_HOSTILE_CALL=commit     makes only this call's replies hostile
///     QV_HOSTILE_VERBOSE=1       tells what each seed did
///
/// A failure names its seed and what was done to the reply.

#include "hostile/Mutator.h"
#include "models/MainDm.h"
#include "models/RecordEdits.h"
#include "platform/ReachabilityMonitor.h"
#include "support/Values.h"
#include "sync/SyncFixture.h"

#include <QElapsedTimer>

#include <ranges>

namespace qv {
namespace {

int setting(const char* name, int fallback)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok ? value : fallback;
}

/// What the service may answer with a hostile reply, and what makes the client ask for it.
enum class Trigger { Sync, FullSync, SignIn, Restart, FetchRecord, NewDay, Reload, Deletion };

struct Target {
    const char* call;
    Trigger trigger;
};

/// The calls that write most come more often.
const Target targets[] = {
    {"commit", Trigger::Sync},
    {"commit", Trigger::Sync},
    {"getOne", Trigger::FetchRecord},
    {"getUserData", Trigger::Sync},
    {"getUserData", Trigger::Sync},
    {"getUserData", Trigger::FullSync},
    {"getUserData", Trigger::Reload},
    {"models", Trigger::FullSync},
    {"getObjects", Trigger::FullSync},
    {"commit", Trigger::Sync},
    {"getDeleted", Trigger::Deletion},
    {"getOne", Trigger::FetchRecord},
    {"getUserTimeData", Trigger::NewDay},
    {"setGotUserTimeData", Trigger::NewDay},
    {"setReloaded", Trigger::Reload},
    {"authenticate", Trigger::SignIn},
    {"setMessageRead", Trigger::SignIn},
    {"appLog", Trigger::Restart},
    {"activeVersions", Trigger::Restart},
    {"monitor", Trigger::Restart},
};

/// The parts of the client's own tables that no reply may change.
struct OwnTables {
    Value owner;
    QSet<QString> entries;
    QSet<QString> recentItems;
    Value schema;
};

/// An edit made through the road of the record screens, and what the service must come to hold.
struct SavedEdit {
    QString table;
    LocalId id;
    QString field;
    QString value;
};

class HostileReplies : public SyncFixture {
protected:
    void SetUp() override
    {
        // Only a phone asks which versions are still served.
        client.device.system = "Android";
        service.setVersions("1.0.0, 1.1.0");
        SyncFixture::SetUp();
        _installation = client.core().identity.profile["offline_installs_id"].text();
    }

    /// `only` makes the seed's replies of that call hostile, as QV_HOSTILE_CALL does.
    void round(unsigned seed, QString only = qEnvironmentVariable("QV_HOSTILE_CALL"))
    {
        std::mt19937 random(seed);
        const auto pick = [&](size_t count) {
            return std::uniform_int_distribution<size_t>(0, count - 1)(random);
        };
        Target target = targets[pick(std::size(targets))];
        while (!only.isEmpty() && only != target.call)
            target = targets[pick(std::size(targets))];
        const bool bomb = pick(40) == 0;
        SCOPED_TRACE(testing::Message()
                     << "seed " << seed << ", " << target.call << (bomb ? ", gzip bomb" : ""));

        _edit(seed);
        const OwnTables before = _ownTables();
        _prepare(target.trigger, seed);

        const auto mutator = std::make_shared<Mutator>(seed);
        const qvservice::When when{pick(3) ? 1 : qvservice::always.times};
        if (bomb)
            service.sendEncoded(target.call, gzipBomb(), "gzip", when);
        else
            service.rewrite(
                target.call, [mutator](const std::string& body) { return (*mutator)(body); }, when);
        _trigger(target.trigger);
        SCOPED_TRACE(mutator->lastChange());
        service.clearFaults();
        mutated += bomb ? 1 : mutator->mutated();
        if (qEnvironmentVariableIsSet("QV_HOSTILE_VERBOSE"))
            std::cerr << seed << " " << target.call << " " << mutator->mutated() << " "
                      << mutator->lastChange().substr(0, 150) << "\n";

        _expectOwnTablesKept(before);
        if (HasFatalFailure())
            return;
        _expectEditsKept();
        _openListsAndForms();

        // Sound replies again: the next sync brings every edit to the service. A session that began while the
        // service seemed unreachable is an offline one, which does not sync.
        backend.advance(ReachabilityMonitor::pollInterval);
        _ensureSignedIn();
        // Nor can any client tell a plausible number for its installation from the true one.
        const Value installation = client.core().identity.profile["offline_installs_id"];
        if (client.core().qvapi.authLevel != AuthLevel::Online
            || (isId(installation) && installation.text() != _installation)) {
            client.signOut();
            _ensureSignedIn();
        }
        popups.forget();
        sync();
        // A conflict that a hostile reply reported is told by the next run.
        EXPECT_EQ(popups.alerts.filter(QRegularExpression("^(?!\\d+ conflicts? detected)")), QStringList())
            << "a sound sync after the hostile replies failed";
        EXPECT_EQ(logged(), 0);
        _expectEditsOnService();
        _edits.clear();
    }

    int mutated = 0;

private:
    void _edit(unsigned seed)
    {
        const QString token = QString("H%1").arg(seed);
        const Value contact =
            _save("contacts", Value::record({{"first_name", token}, {"last_name", "Hostile"}}));
        _edits.push_back({"contacts", contact["id"].integer(), "first_name", token});

        const LocalId account = localId("contact_accounts", lakeview);
        _save("contact_accounts", Value::record({{"id", account}, {"name", "Lakeview " + token}}));
        _edits.push_back({"contact_accounts", account, "name", "Lakeview " + token});
    }

    Value _save(const QString& table, const Value& record)
    {
        const auto saved =
            await([&](auto done) { RecordEdits(client.core().db, qvsync(), table).save(record, done); });
        EXPECT_TRUE(succeeded(saved));
        return saved.data;
    }

    void _prepare(Trigger trigger, unsigned seed)
    {
        if (trigger == Trigger::SignIn)
            service.queueMessage(qvservice::managerEmail, "Message " + std::to_string(seed));
        if (trigger == Trigger::Reload)
            service.orderReload("contacts");
        if (trigger == Trigger::Deletion) {
            const auto gone =
                service.insert("expenses", {{"business_purpose", "Gone " + std::to_string(seed)}});
            sync();
            service.remove("expenses", gone);
        }
        if (trigger == Trigger::FetchRecord)
            _fetched = service.insert("contacts",
                                      {{"first_name", "Far"},
                                       {"last_name", std::to_string(seed)},
                                       {"contact_accounts_id", std::to_string(lakeview)}},
                                      qvservice::Reach::OnRequest);
    }

    void _trigger(Trigger trigger)
    {
        tick();
        switch (trigger) {
        case Trigger::Sync:
        case Trigger::Reload:
        case Trigger::Deletion: qvsync().start(false, false); break;
        case Trigger::FullSync: qvsync().start(false, true); break;
        case Trigger::NewDay:
            backend.setTime(QDateTime::fromSecsSinceEpoch(qint64(backend.clock.now()))
                                .addDays(1)
                                .toString("yyyy-MM-dd HH:mm:ss"));
            qvsync().start(false, false);
            break;
        case Trigger::SignIn:
            client.signOut();
            client.trySignIn(email, password);
            break;
        case Trigger::Restart:
            client.restart();
            client.trySignIn(email, password);
            break;
        case Trigger::FetchRecord: {
            const Answer<LocalIds> answer;
            qvsync().getOne("contacts", {_fetched}, answer.callback());
            answer.wait();
            break;
        }
        }
        client.settle();
        _closeAlerts();
        tick();
        EXPECT_FALSE(qvsync().isRunning()) << "a run that does not end";
    }

    /// As a user would: every alert read, every question answered no.
    void _closeAlerts()
    {
        for (int open = 0; open < 2000 && !popups.openAlert().isEmpty(); ++open) {
            popups.answer(false);
            client.settle();
        }
    }

    void _ensureSignedIn()
    {
        _closeAlerts();
        if (!client.app().signedIn() || client.app().isSigningIn()) {
            // The probe may have found the service unreachable; it looks again after its interval.
            backend.advance(ReachabilityMonitor::pollInterval);
            _closeAlerts();
            if (client.app().isSigningIn())
                return;
            popups.reset();
            client.trySignIn(email, password);
            _closeAlerts();
            ASSERT_TRUE(client.app().signedIn() && !client.app().isSigningIn()) << popups.lastAlert();
        }
    }

    OwnTables _ownTables()
    {
        OwnTables own;
        if (!client.app().signedIn())
            return own;
        own.owner = Value::list(client.query("SELECT id, qv_id, email, password FROM owner_info"));
        for (const Value& entry : client.query("SELECT object, rec_id FROM modified_records"))
            own.entries.insert(entry["object"].text() + '/' + entry["rec_id"].text());
        for (const Value& item : client.query("SELECT object, record_id FROM recent_items"))
            own.recentItems.insert(item["object"].text() + '/' + item["record_id"].text());
        own.schema = Value::list(client.query(
            "SELECT type, name, tbl_name, sql FROM sqlite_master WHERE tbl_name IN ('owner_info', "
            "'modified_records', 'recent_items', 'object_list', "
            "'sent_records', 'missing_refs', 'unreported_conflicts') OR lower(name) IN ('owner_info', "
            "'modified_records', 'recent_items', 'object_list', 'conflicts', 'modified_records_backlog') "
            "OR (type = 'table' AND name LIKE 'sqlite%') ORDER BY name"));
        return own;
    }

    void _expectOwnTablesKept(const OwnTables& before)
    {
        _ensureSignedIn();
        if (HasFatalFailure())
            return;
        EXPECT_EQ(client.scalar("PRAGMA integrity_check"), "ok");
        const OwnTables after = _ownTables();
        QSet<QString> newEntries = after.entries;
        QSet<QString> newItems = after.recentItems;
        EXPECT_EQ(after.owner, before.owner);
        EXPECT_EQ(after.schema, before.schema);
        EXPECT_TRUE(newEntries.subtract(before.entries).isEmpty())
            << "entries appeared: " << QStringList(newEntries.values()).join(", ");
        EXPECT_TRUE(newItems.subtract(before.recentItems).isEmpty());
    }

    /// Each edit still has its entry, or the service holds it.
    void _expectEditsKept()
    {
        for (const SavedEdit& edit : _edits) {
            const Value entry =
                client.scalar(Sql("SELECT count(*) FROM modified_records WHERE object = ? AND rec_id = ?",
                                  {edit.table, edit.id}));
            if (entry.integer() > 0)
                continue;
            // The service may also have told the device to reload the table, and then not sent it again.
            const auto held = service.rows(edit.table.toStdString(),
                                           {{edit.field.toStdString(), edit.value.toStdString()}});
            EXPECT_EQ(held.size(), 1u)
                << edit.table << " " << edit.id << " lost its entry before the service held its edit";
        }
    }

    void _expectEditsOnService()
    {
        for (const SavedEdit& edit : _edits) {
            const auto held = service.rows(edit.table.toStdString(),
                                           {{edit.field.toStdString(), edit.value.toStdString()}});
            EXPECT_EQ(held.size(), 1u) << edit.table << " " << edit.value;
        }
    }

    /// Every list of every object in each of its saved views, and the forms of the first rows.
    void _openListsAndForms()
    {
        _ensureSignedIn();
        MainDm& dm = client.core().dm;
        for (const Value& object : client.query("SELECT DISTINCT database_table FROM object_list")) {
            StandardModel* model = dm.model(object["database_table"].text());
            if (!model)
                continue;
            QList<LocalId> views{ListViewEvent::anyView};
            for (const ListViewEntry& view : dm.listViewData(object["database_table"].text()))
                views.append(view.value);
            for (const LocalId view : views) {
                const auto list =
                    await<ListResult>([&](auto done) { model->getList({.listViewsId = view}, done); });
                if (list.error)
                    continue;
                for (const Value& row : list.data.data | std::views::take(3))
                    await([&](auto done) { model->getRecord(row["id"].integer(), done); });
            }
            await([&](auto done) { model->getDefaultData(done); });
        }
    }

    std::vector<SavedEdit> _edits;
    QString _installation;
    ServerId _fetched = 0;
};

/// Seeds that once showed a fault, with the call whose replies they change.
const std::pair<unsigned, const char*> faultSeeds[] = {
    {36, "authenticate"},       // a session without the installation's number, which could never sync
    {500142, "models"},         // an index made on a table of the client's own
    {203510, "authenticate"},   // a lifetime of -1 for the database, which the start of the next
    {203517, "activeVersions"}, // seed deleted with the edits in it
};

TEST_F(HostileReplies, LeaveTheClientWholeAndLoseNoEdit)
{
    if (!qEnvironmentVariableIsSet("QV_HOSTILE_SEED")) {
        for (const auto& [seed, call] : faultSeeds)
            round(seed, call);
    }
    const int replies = setting("QV_HOSTILE_REPLIES", 25);
    const int minutes = setting("QV_HOSTILE_MINUTES", 30);
    QElapsedTimer clock;
    clock.start();
    unsigned seed = unsigned(setting("QV_HOSTILE_SEED", 1));
    int rounds = 0;
    for (; mutated < replies && clock.elapsed() < minutes * 60000; ++seed, ++rounds) {
        round(seed);
        if (HasFatalFailure())
            break;
    }
    std::cout << rounds << " seeds, " << mutated << " hostile replies, up to seed " << seed - 1 << "\n";
}

} // namespace
} // namespace qv
