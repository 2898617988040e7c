/// The replies of every call of the service, field definitions and saved views among them, are made hostile
/// by a seeded mutator: wrong kinds, missing members, huge numbers, deep nests, SQL and markup in names and
/// texts, bodies that are cut off or no JSON at all, and a gzip bomb. The client meets them in the runs that
/// ask for them, and the lists and forms are then opened on what it stored. It must come to rest, leave its
/// own tables alone and keep each change-log entry until the service holds the edit; once the replies are
/// sound again, the next sync must bring every edit to the service.
///
/// Beside the seeds, a few hostile replies that a seed would seldom make, each of which once found a fault,
/// are made in turn on a client of their own: lifetimes of every shape, a commit reply that gives one new
/// record two ids, error replies sent with other HTTP statuses than 200 (which must be read as the same reply
/// with 200 is), relations to tables that the service does not send (whose lists, forms and searches must
/// work), and replies to the relationship picker's server search.
///
/// The short form runs a few seeds in `./check`, until 25 replies have been made hostile. The long form is
/// chosen by the environment, and ends at the first of the bounds that it sets:
///
///     QV_HOSTILE_SEEDS=3000      stops after this many seeds
///     QV_HOSTILE_REPLIES=20000   stops once this many replies have been made hostile
///     QV_HOSTILE_MINUTES=30      stops starting new seeds after this long
///     QV_HOSTILE_SEED=17         the first seed (default 1)
///     QV_HOSTILE_CALL=commit     makes only this call's replies hostile
///     QV_HOSTILE_VERBOSE=1       tells what each seed did
///
/// Run it as its own program, not through ctest, whose time-out ends a case after ten minutes:
///
///     QV_HOSTILE_SEED=90000001 QV_HOSTILE_SEEDS=3000 build/bin/test-hostile --gtest_filter='*LoseNoEdit'
///
/// The seeds share one client, so a failure can depend on the seeds before it: its message names its seed,
/// what was done to the reply, and the settings that replay the run up to it.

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
enum class Trigger { Sync, FullSync, SignIn, Restart, FetchRecord, NewDay, Reload, Deletion, ServerSearch };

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
/// Kept out of the seeds' choice above, which would otherwise change what the seeds found before do.
const Target serverSearch{"autocomplete", Trigger::ServerSearch};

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
        Target target = only == serverSearch.call ? serverSearch : targets[pick(std::size(targets))];
        while (!only.isEmpty() && only != target.call)
            target = targets[pick(std::size(targets))];
        const bool bomb = pick(40) == 0;
        SCOPED_TRACE(testing::Message()
                     << "seed " << seed << ", " << target.call << (bomb ? ", gzip bomb" : ""));

        const auto mutator = std::make_shared<Mutator>(seed);
        const qvservice::When when{pick(3) ? 1 : qvservice::always.times};
        const auto order = [&] {
            if (bomb)
                service.sendEncoded(target.call, gzipBomb(), "gzip", when);
            else
                service.rewrite(
                    target.call, [mutator](const std::string& body) { return (*mutator)(body); }, when);
        };
        play(target, seed, order, [&] { return mutator->lastChange(); });
        mutated += bomb ? 1 : mutator->mutated();
        if (qEnvironmentVariableIsSet("QV_HOSTILE_VERBOSE"))
            std::cerr << seed << " " << target.call << " " << mutator->mutated() << " "
                      << mutator->lastChange().substr(0, 150) << "\n";
    }

    /// Makes an edit, lets the client meet what `order` makes the service answer, and checks what it left.
    /// `strict` also asks every list, form and search of the stored data to work. `change` tells what was
    /// done to the replies, once they have been made.
    void play(Target target, unsigned token, const std::function<void()>& order,
              const std::function<std::string()>& change = {}, bool strict = false)
    {
        _edit(token);
        const OwnTables before = _ownTables();
        _prepare(target.trigger, token);
        order();
        _trigger(target.trigger);
        SCOPED_TRACE(change ? change() : std::string());
        service.clearFaults();

        _expectOwnTablesKept(before);
        if (HasFatalFailure())
            return;
        _expectEditsKept();
        _openListsAndForms(strict);
        syncSoundly();
    }

    /// A sign-in that gives both lifetimes of the user database, then an edit made offline and a new start,
    /// which must keep the database and the edit.
    void lifetimeRound(const Value& lifetime, unsigned token)
    {
        const auto give = [lifetime](Value& data) {
            Value profile = data["profile"];
            for (const char* registry : {"registry", "account_registry"})
                profile.set(registry, Value(profile[registry]).set("offlinettl", lifetime));
            data.set("profile", profile);
        };
        alterReply("authenticate", give, qvservice::always);
        client.signOut();
        client.trySignIn(email, password);
        _closeAlerts();
        service.clearFaults();
        client.goOffline();
        _edit(token);
        client.restart();
        client.trySignIn(email, password);
        _closeAlerts();
        EXPECT_TRUE(client.app().signedIn()) << "the database did not outlast the start";
        client.goOnline();
        _ensureSignedIn();
        if (!HasFatalFailure())
            _expectEditsKept();
    }

    /// What the user sees of a hostile reply, and where the session stands after it.
    struct Reaction {
        QStringList alerts;
        bool signedIn;
        AuthLevel level;
        bool operator==(const Reaction&) const = default;
        friend std::ostream& operator<<(std::ostream& out, const Reaction& reaction)
        {
            return out << reaction.alerts.join(" / ") << (reaction.signedIn ? ", signed in" : ", signed out")
                       << " at level " << int(reaction.level);
        }
    };

    /// How the client takes a reply that is ordered by `order` after an edit, from a state as alike as can
    /// be.
    Reaction reactionTo(Target target, unsigned token, const std::function<void()>& order)
    {
        _ensureSignedIn();
        _edit(token);
        _prepare(target.trigger, token);
        popups.forget();
        order();
        _trigger(target.trigger);
        service.clearFaults();
        Reaction reaction{popups.alerts, client.app().signedIn(), client.core().qvapi.authLevel};
        _closeAlerts();
        syncSoundly();
        return reaction;
    }

    /// Sound replies again: the next sync brings every edit to the service.
    void syncSoundly()
    {
        // A session that began while the service seemed unreachable is an offline one, which does not sync.
        backend.advance(ReachabilityMonitor::pollInterval);
        _ensureSignedIn();
        if (HasFatalFailure())
            return;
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
        // Only the latest edit of a field is to reach the service.
        std::erase_if(_edits, [&](const SavedEdit& edit) { return edit.table == "contact_accounts"; });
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
        case Trigger::ServerSearch: {
            // As the relationship picker does: the server's search, and then the records that it found and
            // the device lacks fetched as the user picks them.
            const Answer<> found;
            client.core().qvapi.run(
                "autocomplete",
                Value::record(
                    {{"obj", "contact_accounts"}, {"term", "Lake"}, {"hasIds", Value::list({lakeview})}}),
                found.callback());
            QList<ServerId> missing;
            for (const Value& row : found.wait().data["rows"].items()) {
                if (isId(row["id"]) && !localId("contact_accounts", row["id"].integer()))
                    missing.append(row["id"].integer());
            }
            if (!missing.isEmpty()) {
                const Answer<LocalIds> fetched;
                qvsync().getOne("contact_accounts", missing, fetched.callback());
                fetched.wait();
            }
            break;
        }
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
            "'sent_records', 'missing_refs', 'unreported_conflicts', 'merged_records', 'set_back_records') "
            "OR "
            "lower(name) IN ('owner_info', 'modified_records', 'recent_items', 'object_list', 'conflicts', "
            "'modified_records_backlog', 'merged_records', 'set_back_records') "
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

    /// Each edit is on the service, in the record whose id its row on the device holds, if that is still
    /// there.
    void _expectEditsOnService()
    {
        for (const SavedEdit& edit : _edits) {
            const auto held = service.rows(edit.table.toStdString(),
                                           {{edit.field.toStdString(), edit.value.toStdString()}});
            EXPECT_EQ(held.size(), 1u) << edit.table << " " << edit.value;
            const Value local = client.scalar(
                Sql("SELECT qv_id FROM % WHERE id = ?", {edit.id}).with({Sql::name(edit.table)}));
            if (held.size() != 1 || !local.exists() || local.text().toStdString() == held.front().at("id"))
                continue;
            // A commit reply may give a plausible id, a whole number that JSON holds exactly, that the
            // service never gave: no client can tell it from the true one. An id of another record, or a
            // number that cannot be an id, is the client's fault.
            bool plausible = false;
            const qlonglong number = local.text().toLongLong(&plausible);
            plausible = plausible && number > 0 && number <= (qlonglong(1) << 53) - 1;
            const bool madeUp =
                plausible
                && service.rows(edit.table.toStdString(), {{"id", local.text().toStdString()}}).empty();
            EXPECT_TRUE(madeUp) << edit.table << " " << edit.value
                                << " points at another record of the service";
        }
    }

    /// Every list of every object in each of its saved views, the forms of the first rows, a new record, a
    /// search and a picker's suggestions. `strict` expects each to work while the object's table is stored.
    void _openListsAndForms(bool strict)
    {
        _ensureSignedIn();
        MainDm& dm = client.core().dm;
        for (const Value& object : client.query("SELECT DISTINCT database_table FROM object_list")) {
            const QString table = object["database_table"].text();
            StandardModel* model = dm.model(table);
            if (!model)
                continue;
            const bool mustWork =
                strict
                && client.scalar({"SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?", {table}})
                       .exists();
            const auto expectWorks = [&](const Outcome& outcome, const char* what) {
                if (mustWork) {
                    EXPECT_TRUE(succeeded(outcome)) << what << " of " << table;
                }
            };
            QList<LocalId> views{ListViewEvent::anyView};
            for (const ListViewEntry& view : dm.listViewData(table))
                views.append(view.value);
            for (const LocalId view : views) {
                const auto list =
                    await<ListResult>([&](auto done) { model->getList({.listViewsId = view}, done); });
                expectWorks(list, "the list");
                for (const Value& row : list.data.data | std::views::take(3))
                    expectWorks(await([&](auto done) { model->getRecord(row["id"].integer(), done); }),
                                "a form");
            }
            expectWorks(await([&](auto done) { model->getDefaultData(done); }), "a new record's form");
            // Only records that relations point at are picked.
            if (QStringList{"contacts", "contact_accounts", "users"}.contains(table))
                expectWorks(await<Rows>([&](auto done) { model->autocomplete("a", done); }), "a picker");
            if (!SearchAction::searchObj(table).isEmpty()) {
                expectWorks(await<ListResult>([&](auto done) {
                                client.core().controllers.callControl<SearchAction>(
                                    SearchEvent{table, "a%", 1, 10}, _asker, done);
                            }),
                            "the search");
            }
        }
        _closeAlerts();
    }

    std::vector<SavedEdit> _edits;
    Asker _asker;
    QString _installation;
    ServerId _fetched = 0;
};

/// Seeds that once showed a fault, with the call whose replies they change. They follow each other on one
/// client, as when they were found.
const std::pair<unsigned, const char*> faultSeeds[] = {
    {36, "authenticate"},       // a session without the installation's number, which could never sync
    {500142, "models"},         // an index made on a table of the client's own
    {203510, "authenticate"},   // a lifetime of -1 for the database, which the start of the next
    {203517, "activeVersions"}, // seed deleted with the edits in it
};

TEST_F(HostileReplies, SeedsThatOnceFoundAFault)
{
    for (const auto& [seed, call] : faultSeeds) {
        round(seed, call);
        if (HasFatalFailure())
            break;
    }
}

TEST_F(HostileReplies, LeaveTheClientWholeAndLoseNoEdit)
{
    // A long run ends at the bounds that it names, not after the short form's 25 replies.
    const bool isLong = qEnvironmentVariableIsSet("QV_HOSTILE_SEEDS")
                        || qEnvironmentVariableIsSet("QV_HOSTILE_REPLIES")
                        || qEnvironmentVariableIsSet("QV_HOSTILE_MINUTES");
    constexpr int endless = std::numeric_limits<int>::max();
    const int seeds = setting("QV_HOSTILE_SEEDS", endless);
    const int replies = setting("QV_HOSTILE_REPLIES", isLong ? endless : 25);
    const qint64 budget = qint64(setting("QV_HOSTILE_MINUTES", 0)) * 60'000;
    const unsigned first = unsigned(setting("QV_HOSTILE_SEED", 1));
    const QString only = qEnvironmentVariable("QV_HOSTILE_CALL");
    QElapsedTimer clock;
    clock.start();
    unsigned seed = first;
    int rounds = 0;
    for (; mutated < replies && rounds < seeds && (budget == 0 || clock.elapsed() < budget);
         ++seed, ++rounds) {
        SCOPED_TRACE(testing::Message()
                     << "replay with QV_HOSTILE_SEED=" << first << " QV_HOSTILE_SEEDS=" << rounds + 1
                     << (only.isEmpty() ? "" : " QV_HOSTILE_CALL=" + only.toStdString()));
        round(seed, only);
        if (HasFatalFailure())
            break;
    }
    std::cout << rounds << " seeds, " << mutated << " hostile replies, up to seed " << seed - 1 << "\n";
}

/// Anything but a whole number of seconds above 0 keeps the default lifetime: read as a second or two, it
/// would delete the database with its edits at the next start.
TEST_F(HostileReplies, LifetimesOfEveryShape)
{
    const char* const shapes[] = {R"("1.5")", "1.5",  "true",   R"("")",        R"(" 60")",
                                  R"("1e3")", "[60]", "0.9",    R"({"s": 60})", "null",
                                  R"("-1")",  "-1",   R"("0")", "1e300",        R"("99999999999999999999")"};
    unsigned token = 0;
    for (const char* shape : shapes) {
        SCOPED_TRACE(testing::Message() << "both lifetimes " << shape);
        lifetimeRound(json(shape), ++token);
        if (HasFatalFailure())
            break;
    }
    syncSoundly();
}

/// The first id counts; a second one must neither take another record's place nor hold the edit back.
TEST_F(HostileReplies, ACommitReplyThatGivesOneNewRecordTwoIds)
{
    unsigned token = 0;
    for (const ServerId other : {ServerId(bob), ServerId(987654)}) {
        SCOPED_TRACE(testing::Message() << "the second id " << other);
        const auto order = [&] {
            alterReply(
                "commit",
                [other](Value& data) {
                    Value contacts = data["contacts"];
                    Value ids = Value::list();
                    for (const Value& given : contacts["ids"].items())
                        ids.append(given).append(Value(given).set("id", QString::number(other)));
                    if (ids.size() > 0)
                        data.set("contacts", contacts.set("ids", ids));
                },
                qvservice::always);
        };
        const qvservice::Row bobs = service.row("contacts", bob);
        play({"commit", Trigger::Sync}, ++token, order);
        EXPECT_EQ(service.row("contacts", bob), bobs);
        EXPECT_LE(countRows(Sql("contacts WHERE qv_id = ?", {other})), 1) << "two rows hold one server id";
    }
}

/// A reply in the service's envelope is read as it would be with the status 200.
TEST_F(HostileReplies, AnErrorReplyIsReadAlikeWhateverItsStatus)
{
    struct Case {
        Target target;
        int status;
        const char* error;
    };
    const Case cases[] = {
        {{"getUserData", Trigger::Sync}, 401, "Token is invalid"},
        {{"commit", Trigger::Sync}, 403, "Token has expired"},
        {{"commit", Trigger::Sync}, 500, "Database is busy"},
        {{"authenticate", Trigger::SignIn}, 401, "You have entered an incorrect login or password."},
        {{"models", Trigger::FullSync}, 503, "Down for maintenance"},
        {{"getOne", Trigger::FetchRecord}, 404, "Record not found"},
        {serverSearch, 500, "The search failed"},
        {{"getUserData", Trigger::Sync}, 202, "Token is invalid"},
    };
    unsigned token = 0;
    for (const auto& [target, status, error] : cases) {
        SCOPED_TRACE(testing::Message() << target.call << " " << status << " " << error);
        const Reaction usual = reactionTo(target, ++token, [&] { service.failWith(target.call, error); });
        const Reaction read =
            reactionTo(target, ++token, [&] { service.failWithStatus(target.call, status, error); });
        EXPECT_EQ(read, usual);
        if (HasFatalFailure())
            break;
    }
}

/// A relation to a table that the device does not keep is shown by its stored value, and takes part in no
/// join or search.
TEST_F(HostileReplies, RelationsToTablesThatAreNotSent)
{
    const auto relate = [](Value& data) {
        const Value models = data;
        for (const auto& [name, model] : models.members()) {
            if (!name.endsWith("contacts") && !name.endsWith("contact_accounts"))
                continue;
            Value fields = model["fields"];
            for (const QString target : {"business_lines", "regions", "offices", "qvcrm.territories"}) {
                const Value rel =
                    Value::record({{"table", target}, {"fields", Value::list({"name"})}, {"on", "id"}});
                fields.set(target.section('.', -1) + "_id",
                           Value::record(
                               {{"label", target}, {"type", "select"}, {"dbtype", "int(11)"}, {"rel", rel}}));
            }
            data.set(name, Value(model).set("fields", fields));
        }
    };
    play(
        {"models", Trigger::FullSync}, 1, [&] { alterReply("models", relate, qvservice::always); }, {}, true);
    // Once more, now that the relations are stored, through a download of the records.
    play(
        {"getUserData", Trigger::Sync}, 2, [] {}, {}, true);
}

/// Replies to the relationship picker's server search, made hostile by the seeds.
TEST_F(HostileReplies, ServerSearchesOfAPicker)
{
    for (unsigned seed = 1; seed <= 6; ++seed) {
        round(seed, serverSearch.call);
        if (HasFatalFailure())
            break;
    }
}

} // namespace
} // namespace qv
