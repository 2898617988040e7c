/// A process of ours runs the client, saving, committing, downloading, reloading and rebuilding tables in a
/// seeded order. At a seeded write to its database files it is killed by SIGKILL, which leaves what it wrote
/// in the operating system's cache, or it loses power: every write that no flush has made durable is undone
/// before it is killed. Other rounds meet a limit on the size of its database files, beyond which writes fail
/// as on a full disk. It reports each save that was answered into a journal. The databases are then checked
/// as the process left them: both pass their integrity check, each reported save is there with its
/// change-log entry or already on the service, and no new record lacks its entry. The client starts on the
/// files again, and the next sync must bring everything to the service.
///
/// Rounds go in fours: a kill (none in the first round), a power loss, a kill, a size limit.
///
/// The short form runs a few rounds in `./check`. The long form is chosen by the environment:
///
///     QV_KILLS_ROUNDS=200     how many processes to run, one after the other (default 6)
///     QV_KILLS_MINUTES=30     stops starting new ones after this long
///     QV_KILLS_SEED=17        the seed of the first round (default 1)
///     QV_KILLS_VERBOSE=1      tells how each round ended
///
/// A failure names its round and seed; the seed fixes the worker's steps and the write at which it dies.

#include "app/signin/UserDatabase.h"
#include "database/Connections.h"
#include "database/EncryptionKeys.h"
#include "database/SqlEngine.h"
#include "kills/Journal.h"
#include "kills/StorageFaults.h"
#include "kit/Installation.h"
#include "models/ExpenseEdits.h"
#include "models/RecordEdits.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>

#include <random>
#include <set>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

// POSIX leaves it to the program to declare this.
extern char** environ;

namespace qv {
namespace {

using qvservice::managerEmail;

// Falls back when the variable is unset and also when it is not a whole number.
int setting(const char* name, int fallback)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok ? value : fallback;
}

/// Each round starts an hour after the one before, so that the service's dates move on.
QString timeOfRound(int round, int minutes = 0)
{
    // Round 2 with 30 minutes gives 10:30. The worker runs at the full hour and the parent checks
    // half an hour later.
    return QDateTime(QDate(2025, 6, 18), QTime(8, 0))
        .addSecs(qint64(round) * 3600 + minutes * 60)
        .toString("yyyy-MM-dd HH:mm:ss");
}

/// The files of one installation and of the service that it talks to, kept from round to round.
struct Folders {
    QString root;
    QString client() const { return root + "/client"; }
    QString service() const { return root + "/service.sqlite"; }
    QString journal() const { return root + "/journal"; }
    QString log() const { return root + "/worker.log"; }
    QString database(const QString& name) const { return client() + "/data/" + name + ".sqlite"; }
};

/// What the parent asks of one worker.
struct Order {
    QString folder;
    unsigned seed = 0;
    int round = 0;
    /// The write at which the worker dies; 0 lets it finish.
    long killAt = 0;
    StorageFaults::Fault fault = StorageFaults::Fault::Kill;
    bool limitFileSize = false;
};

/// The field that holds a new record's key from its creation.
QString keyField(const QString& table)
{
    // Only contacts and expenses are created here; contact_accounts are found by server id, so the
    // first_name returned for them is not used to look one up.
    return table == "expenses" ? "business_purpose" : "first_name";
}

// ----- The worker
// --------------------------------------------------------------------------------------------

constexpr ServerId sampleContacts[] = {3001, 3002, 3003, 3004, 3005};
// The service's sample data has to hold these ids, as the steps look their rows up by qv_id.
constexpr ServerId sampleAccounts[] = {2001, 2002, 2003};

// Runs in the child process: signs in, takes thirty seeded steps and journals what it tried and
// what was confirmed, leaving the judging of the databases to the parent. Every choice comes from
// the one generator, so adding, dropping or moving a call to _pick changes what all seeds do from
// that point on.
class Worker {
public:
    Worker(const Order& order)
        : _order(order), _folders{order.folder}, _random(order.seed), _journal(_folders.journal()),
          _backend({.stateFile = _folders.service().toStdString()})
    {
        _backend.setTime(timeOfRound(order.round));
    }

    void run()
    {
        Installation client(_backend, {}, _folders.client());
        _client = &client;
        client.trySignIn(managerEmail, qvservice::samplePassword);
        // Without a sign-in there is nothing for the steps to work on. The note is not in the form
        // of a save, so the reader passes over it.
        if (!client.app().signedIn() || client.app().isSigningIn())
            return _journal.note("not signed in: " + client.popups.lastAlert());
        // Set only after signing in, so that the limit is measured on files that exist and is met
        // by the steps, not by the sign-in.
        if (_order.limitFileSize)
            _limitFileSize();

        for (int step = 0; step < 30; ++step) {
            _step(step);
            // Three steps in ten wait for the client to finish. The others give it 1 to 40 turns,
            // so that the next step often falls into work still under way.
            if (_pick(10) < 3)
                client.settle();
            else
                _runFor(1 + int(_pick(40)));
        }
        client.settle();
        _sync(false);
        // Tells the parent how far kill points may reach in later rounds. A worker killed before
        // this leaves no such line, and the reader then reports 0.
        _journal.note("writes\t" + QString::number(StorageFaults::writes()));
        _client = nullptr;
    }

private:
    // Gives 0 to count - 1. The count must not be zero, as the subtraction would wrap round to a
    // huge bound.
    size_t _pick(size_t count) { return std::uniform_int_distribution<size_t>(0, count - 1)(_random); }
    void _runFor(int turns)
    {
        // The condition serves as a counter: with turns at 3 it answers false, false, true, so the
        // wait ends at the third time of asking.
        EXPECT_TRUE(waitUntil([&turns] { return --turns <= 0; }));
    }
    // K7-3 is the third token of round 7, whatever the kinds of the first two, as all kinds share
    // one counter. The round keeps tokens distinct in databases that live on from round to round.
    QString _token(const char* kind) { return QString("%1%2-%3").arg(kind).arg(_order.round).arg(++_tokens); }

    void _step(int step)
    {
        // The bounds below are running totals out of 100: rolls 0 to 21 insert a contact, 22 to 29
        // an expense, 30 to 49 change a title, and 94 to 99 reach the end. Moving one bound
        // changes the share of two neighbours.
        const size_t roll = _pick(100);
        if (roll < 22)
            return _insertContact();
        if (roll < 30)
            return _insertExpense();
        if (roll < 50)
            return _update("contacts", "title", _anyContact());
        if (roll < 60) {
            const ServerId account = sampleAccounts[_pick(std::size(sampleAccounts))];
            return _update("contact_accounts", "name",
                           {"#" + QString::number(account), _local("contact_accounts", account)});
        }
        if (roll < 65)
            return _removeContact();
        if (roll < 75)
            return void(_client->core().qvsync.startDataCommit());
        if (roll < 85)
            return _sync(false);
        if (roll < 89)
            return _sync(true);
        if (roll < 94) {
            // The order only waits on the service; the sync after it is what makes the client meet
            // it.
            _backend.service.orderReload(_pick(2) ? "contacts" : "contact_accounts");
            return _sync(false);
        }
        // A changed column makes the client rebuild the table.
        _backend.service.defineField(_pick(2) ? "contacts" : "contact_accounts",
                                     {.name = "kill_extra", .dbtype = step % 2 ? "int(5)" : "varchar(20)"});
        // The type above follows the step's parity, so a later call may turn the column from
        // varchar(20) into int(5) or back instead of adding it.
        _sync(true);
    }

    void _sync(bool full)
    {
        // Moves the service's clock on, so that successive syncs do not share a second.
        _backend.advance(std::chrono::seconds(1));
        _client->core().qvsync.start(false, full);
    }

    LocalId _local(const char* table, ServerId id)
    {
        return _client->scalar(Sql("SELECT id FROM % WHERE qv_id = ?", {id}).with({Sql::name(table)}))
            .integer();
    }

    struct Target {
        QString key;
        LocalId id = 0;
    };

    Target _anyContact()
    {
        // Contacts of this run count only once their save was confirmed. While there are none,
        // _pick(2) is not drawn at all.
        if (!_created.empty() && _pick(2)) {
            auto created = _created.begin();
            std::advance(created, _pick(_created.size()));
            return {created->first, created->second};
        }
        const ServerId contact = sampleContacts[_pick(std::size(sampleContacts))];
        return {"#" + QString::number(contact), _local("contacts", contact)};
    }

    void _insertContact()
    {
        const QString token = _token("K");
        const Save save{"contacts", token, "first_name", token};
        // Journalled before the save starts. If the worker dies after the database took the value
        // but before the answer came, the checker still knows where the value came from.
        _journal.write("try", save);
        // The contact becomes a target for updates and removals only here, when its save has been
        // confirmed and its local id is known.
        _save(save, Value::record({{"first_name", token}, {"last_name", "Kill"}}),
              [this, save](const Value& saved) { _created[save.key] = saved["id"].integer(); });
    }

    /// An expense for a contact, which writes rows of three tables in one edit.
    void _insertExpense()
    {
        const QString token = _token("X");
        const Save save{"expenses", token, "business_purpose", token};
        const ExpenseChanges changes{
            .record = Value::record({{"business_purpose", token},
                                     {"amount", "12.50"},
                                     {"contact_accounts_id", _local("contact_accounts", sampleAccounts[0])}}),
            .addedContacts = {_local("contacts", sampleContacts[0])}};
        _journal.write("try", save);
        // Does not go through _save and does not enter _created, so no later step changes or
        // removes an expense.
        ExpenseEdits(_client->core().qvsync, _client->core().identity.profile)
            .save(changes, [this, save](const ResponseOf<SavedExpense>& saved) {
                if (!saved.error)
                    _journal.write("done", save);
            });
    }

    void _update(const QString& table, const QString& field, const Target& target)
    {
        // Returns before anything is journalled, as there is no local row to change.
        if (target.id == 0)
            return;
        // A fresh value each time, so that a "done" line matches exactly one "try" in the reader.
        const QString value = _token("V");
        const Save save{table, target.key, field, value};
        _journal.write("try", save);
        // The id makes this a change to an existing row; the inserts leave it out.
        _save(save, Value::record({{"id", target.id}, {field, value}}), [](const Value&) {});
    }

    void _removeContact()
    {
        if (_created.empty())
            return;
        // A copy, not a reference, because the entry is erased next. It is erased before the
        // removal is answered, so that no later step picks a contact that is on its way out.
        const auto [key, id] = *_created.begin();
        _created.erase(_created.begin());
        const Save save{"contacts", key, "status", "0"};
        _journal.write("try", save);
        RecordEdits(_client->core().db, _client->core().qvsync, "contacts")
            .remove(id, [this, save](const Response& removed) {
                if (!removed.error)
                    _journal.write("done", save);
            });
    }

    void _save(const Save& save, const Value& record, std::function<void(const Value&)> then)
    {
        RecordEdits(_client->core().db, _client->core().qvsync, save.table)
            .save(record, [this, save, then](const Response& saved) {
                // A failed save leaves its "try" without a "done": the checker then accepts the
                // value after an earlier confirmed one but does not demand it.
                if (saved.error)
                    return;
                _journal.write("done", save);
                then(saved.data);
            });
    }

    /// Lets the files grow a little beyond the largest of them, and no further.
    void _limitFileSize()
    {
        qint64 largest = 0;
        for (const QFileInfo& file : QDir(_folders.client() + "/data").entryInfoList(QDir::Files))
            largest = std::max(largest, file.size());
        // Leaves room for 0 to 255 KiB: with a largest file of 300 KiB and a pick of 10, writes
        // stop at 310 KiB.
        const qint64 limit = largest + qint64(_pick(256)) * 1024;
        StorageFaults::limitFileSize(limit);
        _journal.note("limit\t" + QString::number(limit));
    }

    Order _order;
    Folders _folders;
    std::mt19937 _random;
    JournalWriter _journal;
    Backend _backend;
    Installation* _client = nullptr;
    std::map<QString, LocalId> _created;
    int _tokens = 0;
};

// The prefix keeps this out of ordinary runs. The parent starts it by name in a new process, with
// the order in environment variables.
TEST(KillsWorker, DISABLED_Work)
{
    const Order order{.folder = qEnvironmentVariable("QV_KILLS_WORKER"),
                      .seed = unsigned(setting("QV_KILLS_WORKER_SEED", 1)),
                      .round = setting("QV_KILLS_WORKER_ROUND", 0),
                      .killAt = setting("QV_KILLS_WORKER_KILL_AT", 0),
                      .fault = setting("QV_KILLS_WORKER_POWER", 0) ? StorageFaults::Fault::PowerLoss
                                                                   : StorageFaults::Fault::Kill,
                      .limitFileSize = setting("QV_KILLS_WORKER_LIMIT", 0) != 0};
    ASSERT_FALSE(order.folder.isEmpty()) << "started by the kills check only";
    // Comes before the worker is built, so that the client's very first writes count towards
    // killAt. It is given the client's folder only; the service's database lies outside it.
    StorageFaults::install(Folders{order.folder}.client().toStdString(), order.killAt, order.fault);
    Worker(order).run();
}

// ----- The parent
// --------------------------------------------------------------------------------------------

struct Ending {
    // All at their defaults when the process could not be started, which the caller treats as a
    // failed round.
    bool exited = false;
    int code = 0;
    int signal = 0;
};

Ending runWorker(const Order& order, const Folders& folders)
{
    std::vector<std::string> environment;
    for (char** variable = environ; *variable; ++variable)
        environment.emplace_back(*variable);
    environment.push_back("QV_KILLS_WORKER=" + order.folder.toStdString());
    environment.push_back("QV_KILLS_WORKER_SEED=" + std::to_string(order.seed));
    environment.push_back("QV_KILLS_WORKER_ROUND=" + std::to_string(order.round));
    environment.push_back("QV_KILLS_WORKER_KILL_AT=" + std::to_string(order.killAt));
    environment.push_back("QV_KILLS_WORKER_POWER="
                          + std::to_string(int(order.fault == StorageFaults::Fault::PowerLoss)));
    environment.push_back("QV_KILLS_WORKER_LIMIT=" + std::to_string(int(order.limitFileSize)));
    // These pointers reach into the strings above, so the environment must be complete before the
    // first is taken: a later push_back could move the strings.
    std::vector<char*> envp;
    for (std::string& variable : environment)
        envp.push_back(variable.data());
    // The null pointer marks the end of the list for the new process.
    envp.push_back(nullptr);

    std::string program = QCoreApplication::applicationFilePath().toStdString();
    // Restricts the child to the worker's test; otherwise it would run the kills check itself and
    // start workers of its own.
    std::string filter = "--gtest_filter=KillsWorker.DISABLED_Work";
    std::string disabled = "--gtest_also_run_disabled_tests";
    char* argv[] = {program.data(), filter.data(), disabled.data(), nullptr};

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    const std::string log = folders.log().toStdString();
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // Sharing one descriptor keeps both streams in a single file, in the order in which they were
    // written.
    posix_spawn_file_actions_adddup2(&files, STDOUT_FILENO, STDERR_FILENO);
    pid_t worker = 0;
    const int failed = posix_spawn(&worker, program.c_str(), &files, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&files);
    if (failed)
        return {};
    int status = 0;
    waitpid(worker, &status, 0);
    // The worker has ended by now, either by exiting or by a signal, so only one of code and
    // signal can be other than zero.
    return {WIFEXITED(status), WIFEXITED(status) ? WEXITSTATUS(status) : 0,
            WIFSIGNALED(status) ? WTERMSIG(status) : 0};
}

QString tail(const QString& path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return QString::fromUtf8(file.readAll().right(3000));
}

// The parent's side. One fixture serves all rounds, so each worker starts on the files that the
// rounds and checks before it left, and the counters add up over the whole run.
class Kills : public testing::Test {
protected:
    void round(int round, unsigned seed)
    {
        std::mt19937 random(seed);
        const bool limit = round % 4 == 3;
        const bool powerLoss = round % 4 == 1;
        // With no count yet, or a low one, the bound is 440; after a run of 1000 writes it is
        // 1100. The extra tenth lets some kill points fall beyond the last write, so that the
        // worker finishes.
        const long largest = std::max(_writes, 400L) * 11 / 10;
        // Round 0 and the size-limit rounds get killAt 0 and run to their end; the others draw a
        // write from 1 to the bound.
        const Order order{
            .folder = _folders.root,
            .seed = seed,
            .round = round,
            .killAt = round == 0 || limit ? 0 : std::uniform_int_distribution<long>(1, largest)(random),
            .fault = powerLoss ? StorageFaults::Fault::PowerLoss : StorageFaults::Fault::Kill,
            .limitFileSize = limit};
        SCOPED_TRACE(testing::Message() << "round " << round << ", seed " << seed
                                        << (powerLoss ? ", power lost at write " : ", killed at write ")
                                        << order.killAt << (limit ? ", size limit" : ""));
        // The writer appends, so an old journal would mix the tries of earlier rounds into this
        // one.
        QFile::remove(_folders.journal());

        const Ending ending = runWorker(order, _folders);
        // A worker that finished before its kill point is fine too. Any other signal or exit code
        // fails the round and shows the end of its log.
        if (ending.signal == SIGKILL)
            ++(powerLoss ? powerLosses : killed);
        else
            ASSERT_TRUE(ending.exited && ending.code == 0)
                << "the worker ended with " << ending.code << ", signal " << ending.signal << "\n"
                << tail(_folders.log());
        const Journal journal = Journal::read(_folders.journal());
        // Killed workers report 0, so the highest count seen is kept.
        _writes = std::max(_writes, journal.writes);
        for (const auto& [key, field] : journal.fields)
            saves += int(std::ranges::count_if(field.values, [](const auto& value) { return value.second; }));

        if (qEnvironmentVariableIsSet("QV_KILLS_VERBOSE"))
            std::cerr << "round " << round << " seed " << seed
                      << (powerLoss ? " power loss at " : " kill at ") << order.killAt << " limit " << limit
                      << ": signal " << ending.signal << ", " << journal.fields.size() << " fields, " << saves
                      << " saves so far, writes " << journal.writes << "\n";

        // Opened only now that the worker has ended, as both work on the same state file.
        Backend backend({.stateFile = _folders.service().toStdString()});
        backend.setTime(timeOfRound(round, 30));
        _checkFiles(backend, journal);
        // A failed ASSERT leaves only _checkFiles, so the failure has to be asked for here before
        // the client is let loose on the files.
        if (!HasFatalFailure())
            _checkNextSync(backend, journal);
    }

    int killed = 0;
    int powerLosses = 0;
    int saves = 0;

private:
    /// The databases as the worker left them, before the client touches them.
    void _checkFiles(Backend& backend, const Journal& journal)
    {
        // The databases are encrypted, so they are opened with the keys that the worker's client
        // used.
        const auto keys = EncryptionKeys::loadOrCreate(_folders.client() + "/config/keys.ini");
        ASSERT_TRUE(succeeded(keys));
        {
            SqlEngine core;
            ASSERT_TRUE(succeeded(core.open(_folders.database(coreDatabase), {keys.data.coreKey()})));
            // SQLite answers with a single row, "ok", when it finds nothing wrong.
            const Execution check = core.execute("PRAGMA integrity_check");
            ASSERT_TRUE(succeeded(check.response) && !check.response.data.rows.empty());
            ASSERT_EQ(check.response.data.rows.front().members().front().second, "ok") << "the core database";
        }
        const QString path = _folders.database(UserDatabase::getDbName(managerEmail));
        // The worker may die before the user's database exists. Then no save can even have been
        // tried, so the journal must hold no fields.
        if (!QFile::exists(path)) {
            EXPECT_TRUE(journal.fields.empty());
            return;
        }
        SqlEngine engine;
        ASSERT_TRUE(succeeded(engine.open(path, {keys.data.userKey(managerEmail)})));
        const auto rows = [&](const Sql& sql) {
            const Execution run = engine.execute(sql);
            EXPECT_TRUE(succeeded(run.response)) << sql.text();
            return run.response.data.rows;
        };
        ASSERT_EQ(rows("PRAGMA integrity_check").at(0).members().front().second, "ok");
        // Has to come before the loop below, which asks _isRemoved.
        _findRemovals(rows, journal);

        for (const auto& [where, field] : journal.fields) {
            const auto& [table, key, column] = where;
            // Values that were tried but never confirmed are not demanded, and removed records are
            // judged by _findRemovals instead.
            if (!field.wasSaved() || _isRemoved(table, key))
                continue;
            SCOPED_TRACE(testing::Message() << table << " " << key << " " << column);
            const Rows found = _find(rows, table, key);
            const Value row = found.empty() ? Value() : found.front();
            ASSERT_TRUE(row.isRecord()) << "a saved record is missing";
            EXPECT_TRUE(field.possible().contains(row[column].text()))
                << row[column].text() << " is none of " << field.possible().join(", ");
            // Any entry for the record will do, not one for this very column.
            const bool logged = !rows(Sql("SELECT id FROM modified_records WHERE object = ? AND rec_id = ?",
                                          {table, row["id"]}))
                                     .empty();
            const ServerId id = row["qv_id"].integer();
            // An entry may be gone only once the service has the edit. A contact with qv_id still
            // at 0 must therefore have its entry, while one with an id passes if the service holds
            // the same value.
            EXPECT_TRUE(logged
                        || (id > 0
                            && backend.service.row(table.toStdString(), id).at(column.toStdString())
                                   == row[column].text().toStdString()))
                << "a saved edit has no entry and is not on the service";
        }
        for (const char* table : {"contacts", "contact_accounts", "expenses"}) {
            // Looks for live rows that never got a server id and that no entry would ever send. It
            // covers unreported inserts too, so it catches a row stored without its entry. A null
            // status counts as live.
            const Rows unlogged = rows(Sql("SELECT t.id FROM % t WHERE ifnull(t.qv_id, '') IN ('', 0) AND "
                                           "ifnull(t.status, 1) != 0 AND NOT EXISTS (SELECT 1 FROM "
                                           "modified_records m WHERE m.object = ? AND m.rec_id = t.id)",
                                           {table})
                                           .with({Sql::name(table)}));
            // Comparing lists rather than testing for emptiness makes a failure print the ids
            // concerned.
            EXPECT_EQ(Value::list(unlogged), Value::list()) << "new " << table << " without an entry";
        }
    }

    /// The removals that were reported, and those that the worker stored but died before it could report.
    void _findRemovals(const std::function<Rows(const Sql&)>& rows, const Journal& journal)
    {
        // The fixture outlives the round, and so would the removals of the one before.
        _removed.clear();
        for (const auto& [where, field] : journal.fields) {
            const auto& [table, key, column] = where;
            if (column != "status")
                continue;
            if (!field.wasSaved()) {
                // Still there, so the removal never took effect and the record is checked like any
                // other.
                if (!_find(rows, table, key).empty())
                    continue;
                SCOPED_TRACE(testing::Message() << table << " " << key << ", removal not reported");
                // A removed row stays in its table with status 0, and its entry must be there as
                // well. In SQLite, CROSS JOIN also fixes the order, so the change log is read
                // first.
                EXPECT_FALSE(rows(Sql("SELECT m.id FROM modified_records m CROSS JOIN % t ON t.id = m.rec_id "
                                      "WHERE m.object = ? AND t.% = ? AND t.status = 0",
                                      {table, key})
                                      .with({Sql::name(table), Sql::name(keyField(table))}))
                                 .empty())
                    << "a record is gone without a removal in the change log";
            }
            _removed.insert({table, key});
        }
    }

    bool _isRemoved(const QString& table, const QString& key) const
    {
        return _removed.contains({table, key});
    }

    static Rows _find(const std::function<Rows(const Sql&)>& rows, const QString& table, const QString& key)
    {
        // "#3001" finds the row by server id 3001, whatever its status. A token finds only rows
        // that have not been removed.
        if (key.startsWith('#'))
            return rows(
                Sql("SELECT * FROM % WHERE qv_id = ?", {key.mid(1).toLongLong()}).with({Sql::name(table)}));
        return rows(Sql("SELECT * FROM % WHERE % = ? AND ifnull(status, 1) != 0", {key})
                        .with({Sql::name(table), Sql::name(keyField(table))}));
    }

    static qvservice::Row _firstOf(const std::vector<qvservice::Row>& rows)
    {
        // An empty row makes the comparison in the caller fail instead of reading from an empty
        // list.
        return rows.empty() ? qvservice::Row() : rows.front();
    }

    /// The client starts on the files again, and its sync brings every saved edit to the service.
    void _checkNextSync(Backend& backend, const Journal& journal)
    {
        Installation client(backend, {}, _folders.client());
        client.signIn();
        ASSERT_FALSE(HasFatalFailure());
        // Drops the alerts of the sign-in, so that the check below speaks for this sync alone.
        client.popups.forget();
        backend.advance(std::chrono::seconds(2));
        client.sync();
        EXPECT_EQ(client.popups.alerts, QStringList()) << "the sync after the restart failed";
        // An empty change log means that nothing is still waiting to be sent.
        EXPECT_EQ(client.scalar("SELECT count(*) FROM modified_records"), 0);

        for (const auto& [where, field] : journal.fields) {
            const auto& [table, key, column] = where;
            SCOPED_TRACE(testing::Message() << table << " " << key << " " << column);
            // Inserts are known by their first value being the key itself, as with K7-3 in
            // first_name.
            if (column == keyField(table) && key == field.values.front().first) {
                const auto held =
                    backend.service.rows(table.toStdString(), {{column.toStdString(), key.toStdString()}});
                // Holds for unreported inserts too: a worker may die after the service took the
                // record but before the client noted it, and the next sync must not create it
                // again.
                EXPECT_LE(held.size(), 1u) << "a new record reached the service twice";
                EXPECT_TRUE(!field.wasSaved() || _isRemoved(table, key) || held.size() == 1u)
                    << "a saved record never reached the service";
            } else if (column == "status" && _isRemoved(table, key)) {
                // The table and field can be fixed here, because only contacts are ever removed.
                EXPECT_TRUE(backend.service.rows("contacts", {{"first_name", key.toStdString()}}).empty())
                    << "a removed record lives on on the service";
            } else if (field.wasSaved() && !_isRemoved(table, key)) {
                // What remains are confirmed updates. They go to sample rows, known by "#", or to
                // contacts of the worker's own, so first_name is enough to find the latter.
                qvservice::Row held =
                    key.startsWith('#') ? backend.service.row(table.toStdString(), key.mid(1).toLongLong())
                                        : _firstOf(backend.service.rows(table.toStdString(),
                                                                        {{"first_name", key.toStdString()}}));
                EXPECT_TRUE(field.possible().contains(QString::fromStdString(held[column.toStdString()])))
                    << "the service holds " << held[column.toStdString()];
            }
        }
    }

    // Declared before _folders, which takes its path from it. The directory and all files of the
    // run go when the fixture is destroyed.
    QTemporaryDir _temporary;
    Folders _folders{_temporary.path()};
    long _writes = 0;
    /// By table and key.
    std::set<std::pair<QString, QString>> _removed;
};

TEST_F(Kills, NoSavedEditIsLostAndTheDatabaseStaysWhole)
{
    const int rounds = setting("QV_KILLS_ROUNDS", 6);
    const int minutes = setting("QV_KILLS_MINUTES", 30);
    const unsigned firstSeed = unsigned(setting("QV_KILLS_SEED", 1));
    QElapsedTimer clock;
    clock.start();
    int round = 0;
    // The time is looked at between rounds only, so a round that has begun is always completed.
    for (; round < rounds && clock.elapsed() < minutes * 60000; ++round) {
        // The local variable hides the method, hence this->. With a first seed of 17, round 3 runs
        // with seed 20; what kind of round it is depends on its number, not on the seed.
        this->round(round, firstSeed + unsigned(round));
        // Later rounds would start from files already found broken.
        if (HasFatalFailure())
            break;
    }
    std::cout << round << " rounds, " << killed << " kills, " << powerLosses << " power losses, " << saves
              << " saves reported\n";
}

} // namespace
} // namespace qv
