/// Two installations of one user make, change, link and delete accounts, contacts, events, series and
/// expenses through the roads that the screens use, at any moment of a running sync, while requests fail,
/// stall or lose their reply after the service acted, tokens expire, the service reloads a table or changes
/// a column, and the user signs out and in. Once the faults stop and both have synced, what both devices and
/// the service hold is compared with a plain model of what each device was told had been saved.
///
/// The short form runs a few seeds in `./check`. The long form is chosen by the environment:
///
///     QV_SOAK_SEEDS=1000      how many seeds to run, from QV_SOAK_FIRST (default 1)
///     QV_SOAK_MINUTES=30      stops starting new seeds after this long
///     QV_SOAK_STEPS=200       steps of each seed (default 120)
///     QV_SOAK_PAGE_ROWS=3     rows of each download page at the service (default 1000, or 3 in the case
///                             of small pages), so that edits meet downloads that have pages still to come
///     QV_SOAK_SEED=17         runs only this seed
///     QV_SOAK_TRACE=1         writes each step and each answer to the standard error
///
/// The first case downloads in pages of 1,000 rows, which the sample rarely fills. The second downloads in
/// pages of a few rows, holds later pages at times, and makes long series that a device often deletes while
/// its sync runs, so that edits meet downloads with pages still to come. A long run chooses one with
/// --gtest_filter.
///
/// A failure names its seed. The seed fixes what the generator does; the moments at which replies and
/// statements meet each other may still differ a little from one run to the next.

#include "kit/Installation.h"
#include "models/ExpenseEdits.h"
#include "models/RecordEdits.h"
#include "soak/Model.h"
#include "soak/Traffic.h"
#include "support/Values.h"

#include <QElapsedTimer>

#include <random>
#include <set>

namespace qv {
namespace {

/// Seeds that catch each known way of losing an edit, and one that found an event brought back to life.
const QList<unsigned> shortSeeds = {4, 6, 120};
/// Seeds with small download pages that found a series which came back when it was deleted during a download.
const QList<unsigned> smallPageSeeds = {34, 138, 147};

int setting(const char* name, int fallback)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok ? value : fallback;
}

/// With QV_SOAK_TRACE set, every step and answer is written to the standard error.
void trace(const QString& line)
{
    static const bool tracing = qEnvironmentVariableIsSet("QV_SOAK_TRACE");
    if (tracing)
        std::cerr << line.toStdString() << std::endl;
}

/// What all seeds of a run did together.
struct Totals {
    int edits = 0;
    int saved = 0;
    int faults = 0;
    int commits = 0;
    int conflicts = 0;
    int signOuts = 0;
};
Totals totals;

QString describe(const QMap<QString, QString>& fields)
{
    QString text;
    for (auto field = fields.begin(); field != fields.end(); ++field)
        text += " " + field.key() + "=" + field.value();
    return text;
}

struct Device {
    Device(Backend& backend, int index) : index(index), client(backend) {}

    const int index;
    Installation client;

    Core& core() { return client.core(); }
    bool signedIn() { return client.app().signedIn() && !client.app().isSigningIn(); }
    QString letter() const { return QString(QChar('a' + index)); }
};

/// The test's record of every callback that it handed out.
struct Calls {
    int made = 0;
    int answered = 0;
    QStringList twice;
    QStringList waiting;

    template <class Data>
    CallbackOf<Data> track(const QString& what, std::function<void(const ResponseOf<Data>&)> then)
    {
        ++made;
        ++totals.edits;
        trace("  " + what);
        waiting.append(what);
        auto once = std::make_shared<bool>(false);
        return [this, what, then, once](const ResponseOf<Data>& response) {
            if (*once) {
                twice.append(what);
                return;
            }
            *once = true;
            ++answered;
            waiting.removeOne(what);
            trace("  answered " + what + (response.error ? ": " + response.msg : QString()));
            if (!response.error && !response.aborted) {
                ++totals.saved;
                then(response);
            }
        };
    }
};

/// What the generator makes, apart from the seed.
struct Mix {
    /// Rows of each download page at the service.
    int pageRows = 1000;
    /// Of the new events, how many percent are series, and how many days a series has.
    int seriesPercent = 20;
    int seriesDays = 3;
    /// Of the deletions of events, how many percent delete the whole series.
    int seriesDeletions = 40;
    /// Of the edits of a device whose sync runs, how many percent delete a series, some of whose events may
    /// be on pages still to come.
    int seriesDeletionsWhileSyncing = 0;
    /// Of the faults, how many percent hold a later page of a download until the service lets it go.
    int pageStalls = 0;
};

/// Pages of a few rows, and long series that are often deleted while a sync runs.
constexpr Mix smallPages{.pageRows = 3,
                         .seriesPercent = 50,
                         .seriesDays = 8,
                         .seriesDeletions = 60,
                         .seriesDeletionsWhileSyncing = 25,
                         .pageStalls = 30};

class Soak {
public:
    Soak(unsigned seed, int steps, const Mix& mix)
        : _steps(steps), _mix(mix), _random(seed),
          _backend({.sample = qvservice::Sample::Bare, .pageRows = mix.pageRows})
    {}

    void run()
    {
        for (Device* device : {&_a, &_b}) {
            device->client.watchReplies = [this, device](const HttpRequest& request, const QByteArray& reply,
                                                         bool read) {
                if (read && request.url.path().endsWith("/commit"))
                    _traffic.delivered(device->index, request.body, reply);
            };
            device->client.signIn();
            _traffic.name(device->core().identity.profile["offline_installs_id"].text(), device->index);
        }
        for (int step = 0; step < _steps && !testing::Test::HasFatalFailure(); ++step)
            _step(_pick(2) == 0 ? _a : _b);
        _converge();
        _check();
    }

private:
    // The generator

    int _pick(int count) { return int(_random() % unsigned(count)); }
    bool _chance(int percent) { return _pick(100) < percent; }
    QString _value() { return "v" + QString::number(++_counter); }
    QString _token(QChar prefix, const Device& device)
    {
        return prefix + device.letter() + QString::number(++_counter);
    }

    void _step(Device& device)
    {
        _closeAlerts(device);
        if (!device.signedIn())
            return _signIn(device);

        const int roll = _pick(100);
        trace(QString("%1 %2").arg(device.letter()).arg(roll));
        if (roll < 56)
            _edit(device);
        else if (roll < 64)
            device.core().qvsync.start(false, _chance(25));
        else if (roll < 72)
            device.core().qvsync.startDataCommit();
        else if (roll < 81)
            _runFor(1 + _pick(40));
        else if (roll < 85)
            _backend.advance(std::chrono::seconds(2));
        else if (roll < 96)
            _fault();
        else if (roll < 99)
            _service.release();
        else {
            ++totals.signOuts;
            device.client.signOut();
        }
    }

    /// Lets the devices work for a while, then stops wherever they are.
    void _runFor(int turns)
    {
        EXPECT_TRUE(waitUntil([&turns] { return --turns <= 0; }));
    }

    void _fault()
    {
        if (_mix.pageStalls > 0 && _chance(_mix.pageStalls)) {
            ++totals.faults;
            trace("  stall a later page of getUserData");
            return _service.stall("getUserData", {.after = 1 + _pick(3)});
        }
        static const char* const calls[] = {"commit",     "commit",       "getUserData",
                                            "getDeleted", "getOne",       "models",
                                            "getObjects", "authenticate", qvservice::anyCall};
        const std::string call = calls[_pick(std::size(calls))];
        const qvservice::When when{.times = 1 + _pick(2), .after = _pick(3)};
        const int kind = _pick(10);
        ++totals.faults;
        static const char* const kinds[] = {"fail",        "error",  "lose reply", "lose reply",    "stall",
                                            "stall reply", "expire", "reload",     "change column", "reload"};
        trace(QString("  %1 %2, %3 after %4").arg(kinds[kind], call.c_str()).arg(when.times).arg(when.after));
        switch (kind) {
        case 0: return _service.fail(call, when);
        case 1: return _service.failWith(call, "Busy", when);
        case 2:
        case 3: return _service.loseReply(_chance(70) ? "commit" : call, when);
        case 4: return _service.stall(call, when);
        case 5: return _service.stallReply(_chance(70) ? "commit" : call, when);
        case 6: return _service.expireTokens();
        case 7: return _service.orderReload(_chance(50) ? "contact_accounts" : "contacts");
        case 8: {
            // A column whose type flips makes the devices rebuild the table.
            const bool number = (++_columnChanges % 2) == 1;
            return _service.defineField(_chance(50) ? "contacts" : "contact_accounts",
                                        {.name = "soak_extra", .dbtype = number ? "int(5)" : "varchar(20)"});
        }
        default: _service.orderReload(_chance(50) ? "events" : "expenses");
        }
    }

    void _signIn(Device& device)
    {
        device.client.trySignIn(qvservice::managerEmail, qvservice::samplePassword);
        _closeAlerts(device);
    }

    void _closeAlerts(Device& device)
    {
        RecordingPopups& popups = device.client.popups;
        while (!popups.openAlert().isEmpty())
            popups.answer(false);
    }

    // Edits, through the roads of the screens

    /// The reads that choose an edit let the devices work meanwhile, which may have signed the user out; the
    /// screens are gone then, and nobody can edit.
    static bool _mayEdit(Device& device) { return device.signedIn(); }

    /// A read for the generator, which finds nothing when the user has been signed out meanwhile.
    static Rows _read(Device& device, const Sql& sql)
    {
        const auto result = await<QueryResult>([&](auto done) { device.core().db.aquery(sql, done); });
        return result.error ? Rows() : result.data.rows;
    }

    struct Pick {
        LocalId id = 0;
        QString token;
        /// The account that it names, as the device holds it.
        LocalId account = 0;
    };

    /// A live record that the generator made, as this device holds it; none at times, or when there is none.
    Pick _pickRecord(Device& device, const QString& table, const QString& prefix, int nonePercent = 0,
                     bool newest = false)
    {
        if (_chance(nonePercent))
            return {};
        const Sql identity = Sql::name(identityOf(table));
        const Rows rows = _read(device, Sql("SELECT id, % AS token, contact_accounts_id AS account FROM % "
                                            "WHERE status = 1 AND % LIKE ? ORDER BY id",
                                            {prefix + "%"})
                                            .with({identity, Sql::name(table), identity}));
        if (rows.empty())
            return {};
        // Mostly one of the oldest two, so that both devices often change the same record.
        const int count = _chance(70) ? std::min(int(rows.size()), 2) : int(rows.size());
        const Value& row = newest ? rows.back() : rows[size_t(_pick(count))];
        return {row["id"].integer(), row["token"].text(), toId(row["account"])};
    }
    Pick _account(Device& device, int nonePercent = 0)
    {
        return _pickRecord(device, "contact_accounts", "A", nonePercent);
    }

    void _edit(Device& device)
    {
        // The other device's newest series, some of whose events may be on pages still to come.
        if (_mix.seriesDeletionsWhileSyncing > 0 && device.core().qvsync.isRunning()
            && _chance(_mix.seriesDeletionsWhileSyncing))
            return _deleteSeries(device, QString("S") + (&device == &_a ? _b : _a).letter(), true);
        switch (_pick(20)) {
        case 0:
        case 1: return _createRecord(device, "contact_accounts");
        case 2: return _createRecord(device, "contacts");
        case 3:
        case 4:
        case 5:
        case 6:
        case 7: return _changeRecord(device, _chance(50) ? "contact_accounts" : "contacts");
        case 8: return _deleteRecord(device, _chance(50) ? "contact_accounts" : "contacts");
        case 9: return _createEvent(device, _chance(_mix.seriesPercent));
        case 10:
        case 11:
        case 12: return _changeEvent(device);
        case 13: return _chance(100 - _mix.seriesDeletions) ? _deleteEvent(device) : _deleteSeries(device);
        case 14:
        case 15: return _createExpense(device);
        case 16:
        case 17:
        case 18: return _changeExpense(device);
        default: return _deleteExpense(device);
        }
    }

    void _createRecord(Device& device, const QString& table)
    {
        const bool isAccount = table == u"contact_accounts";
        const QString token = _token(isAccount ? 'A' : 'C', device);
        const QString text = _value();
        const Pick account = _account(device, 30);
        Value record = Value::record({{"contact_accounts_id", account.id}});
        if (isAccount)
            record.set("name", token).set("notes", text);
        else
            record.set("first_name", "Soak").set("last_name", token).set("title", text);
        const QMap<QString, QString> fields{{isAccount ? "notes" : "title", text},
                                            {"contact_accounts_id", account.token}};
        if (!_mayEdit(device))
            return;
        RecordEdits(device.core().db, device.core().qvsync, table)
            .save(record, _calls.track<Value>("save " + token, [=, this, &device](const Response&) {
                _model.created(device.index, table, token, fields);
            }));
    }

    void _changeRecord(Device& device, const QString& table)
    {
        const bool isAccount = table == u"contact_accounts";
        const Pick record = _pickRecord(device, table, isAccount ? "A" : "C");
        if (!record.id)
            return;
        Value changes = Value::record({{"id", record.id}});
        QMap<QString, QString> fields;
        if (_chance(50)) {
            const QString text = _value();
            changes.set(isAccount ? "notes" : "title", text);
            fields[isAccount ? "notes" : "title"] = text;
        } else {
            const Pick account = _account(device, 25);
            // A form sends only what the user changed.
            if ((isAccount && account.id == record.id) || account.id == record.account)
                return;
            changes.set("contact_accounts_id", account.id);
            fields["contact_accounts_id"] = account.token;
        }
        if (!_mayEdit(device))
            return;
        RecordEdits(device.core().db, device.core().qvsync, table)
            .save(changes, _calls.track<Value>("change " + record.token + describe(fields),
                                               [=, this, &device](const Response&) {
                                                   _model.saved(device.index, record.token, fields);
                                               }));
    }

    void _deleteRecord(Device& device, const QString& table)
    {
        const Pick record = _pickRecord(device, table, table == u"contact_accounts" ? "A" : "C");
        if (!record.id)
            return;
        if (!_mayEdit(device))
            return;
        RecordEdits(device.core().db, device.core().qvsync, table)
            .remove(record.id,
                    _calls.track<Value>("delete " + record.token, [=, this, &device](const Response&) {
                        _model.deleted(record.token);
                    }));
    }

    void _createEvent(Device& device, bool series)
    {
        const QString token = _token(series ? 'S' : 'E', device);
        const QString text = _value();
        const Pick account = _account(device, 30);
        Value event = Value::record({{"subject", token},
                                     {"notes", text},
                                     {"start", "2025-06-20 09:00:00"},
                                     {"end", "2025-06-20 10:00:00"},
                                     {"contact_accounts_id", account.id}});
        if (series)
            event.set("recurrence", "Daily")
                .set("seriesConfig", Value::record({{"type", "Daily"}, {"every", 1}, {"end", _seriesEnd()}}));
        if (!_mayEdit(device))
            return;
        device.core().qvevents.save(
            event,
            _calls.track<Value>("save " + token,
                                [=, this, &device](const Response&) {
                                    if (series)
                                        _model.series[token] = false;
                                    else
                                        _model.created(
                                            device.index, "events", token,
                                            {{"notes", text}, {"contact_accounts_id", account.token}});
                                }),
            false);
    }

    QString _seriesEnd() const
    {
        return QDate(2025, 6, 20).addDays(_mix.seriesDays - 1).toString("yyyy-MM-dd") + " 23:59";
    }

    void _changeEvent(Device& device)
    {
        const Pick event = _pickRecord(device, "events", "E");
        if (!event.id)
            return;
        Value changes = Value::record({{"id", event.id}});
        QMap<QString, QString> fields;
        if (_chance(60)) {
            const QString text = _value();
            changes.set("notes", text);
            fields["notes"] = text;
        } else {
            const Pick account = _account(device, 25);
            if (account.id == event.account)
                return;
            changes.set("contact_accounts_id", account.id);
            fields["contact_accounts_id"] = account.token;
        }
        if (!_mayEdit(device))
            return;
        device.core().qvevents.save(changes,
                                    _calls.track<Value>("change " + event.token + describe(fields),
                                                        [=, this, &device](const Response&) {
                                                            _model.saved(device.index, event.token, fields);
                                                        }),
                                    false);
    }

    void _deleteEvent(Device& device)
    {
        const Pick event = _pickRecord(device, "events", "E");
        if (!event.id)
            return;
        if (!_mayEdit(device))
            return;
        device.core().qvevents.deleteEvent(
            event.id, _calls.track<Value>("delete " + event.token, [=, this, &device](const Response&) {
                _model.deleted(event.token);
            }));
    }

    void _deleteSeries(Device& device, const QString& prefix = "S", bool newest = false)
    {
        const Pick event = _pickRecord(device, "events", prefix, 0, newest);
        if (!event.id)
            return;
        const Rows found = _read(device, {"SELECT events_series_id FROM events WHERE id = ?", {event.id}});
        const LocalId series = found.empty() ? 0 : found[0]["events_series_id"].integer();
        if (!_mayEdit(device))
            return;
        device.core().qvevents.deleteSeries(
            series, _calls.track<Value>("delete " + event.token, [=, this, &device](const Response&) {
                _model.series[event.token] = true;
            }));
    }

    void _createExpense(Device& device)
    {
        const QString token = _token('X', device);
        const QString amount = QString::number(_counter) + ".25";
        const Pick account = _account(device, 30);
        const Pick event = _pickRecord(device, "events", "E", 40);
        ExpenseChanges changes{.record = Value::record({{"business_purpose", token},
                                                        {"amount", amount},
                                                        {"category", "Meals"},
                                                        {"date_of_expense", "2025-06-18"},
                                                        {"contact_accounts_id", account.id}}),
                               .event = event.id};
        if (!_mayEdit(device))
            return;
        ExpenseEdits(device.core().qvsync, device.core().identity.profile)
            .save(changes, _calls.track<SavedExpense>(
                               "save " + token, [=, this, &device](const ResponseOf<SavedExpense>& saved) {
                                   const bool linked = event.id && !saved.data.eventWasGone;
                                   _model.created(device.index, "expenses", token,
                                                  {{"amount", amount},
                                                   {"contact_accounts_id", account.token},
                                                   {"events_id", linked ? event.token : ""}});
                                   if (linked)
                                       _model.saved(device.index, event.token, {{"expenses_id", token}});
                               }));
    }

    void _changeExpense(Device& device)
    {
        const Pick expense = _pickRecord(device, "expenses", "X");
        if (!expense.id)
            return;
        ExpenseChanges changes{.record = Value::record({{"id", expense.id}})};
        QMap<QString, QString> fields;
        if (_chance(60)) {
            const QString amount = QString::number(++_counter) + ".75";
            changes.record.set("amount", amount);
            fields["amount"] = amount;
        } else {
            const Pick account = _account(device, 25);
            if (account.id == expense.account)
                return;
            changes.record.set("contact_accounts_id", account.id);
            fields["contact_accounts_id"] = account.token;
        }
        if (!_mayEdit(device))
            return;
        ExpenseEdits(device.core().qvsync, device.core().identity.profile)
            .save(changes, _calls.track<SavedExpense>("change " + expense.token + describe(fields),
                                                      [=, this, &device](const ResponseOf<SavedExpense>&) {
                                                          _model.saved(device.index, expense.token, fields);
                                                      }));
    }

    void _deleteExpense(Device& device)
    {
        const Pick expense = _pickRecord(device, "expenses", "X");
        if (!expense.id)
            return;
        if (!_mayEdit(device))
            return;
        ExpenseEdits(device.core().qvsync, device.core().identity.profile)
            .remove(expense.id,
                    _calls.track<Value>("delete " + expense.token, [=, this, &device](const Response&) {
                        _model.deleted(expense.token);
                    }));
    }

    // The end

    /// Faults stop; each device signs in if it must and syncs until neither has anything left to send.
    void _converge()
    {
        _service.clearFaults();
        _backend.settle();
        for (int round = 0; round < 3; ++round) {
            for (Device* device : {&_a, &_b}) {
                _closeAlerts(*device);
                // Signed in offline while the service failed, a user must sign in again to sync.
                if (device->signedIn() && device->core().qvapi.authLevel != AuthLevel::Online)
                    device->client.signOut();
                if (!device->signedIn())
                    device->client.signIn();
                _backend.advance(std::chrono::seconds(2));
                ASSERT_FALSE(device->core().qvsync.isRunning()) << "a run that does not end";
                device->client.sync();
                _closeAlerts(*device);
            }
        }
        _backend.advance(std::chrono::seconds(2));
    }

    /// A field's value in comparable form: a relation as its target's server id, "0" for none.
    static QString canonical(const QString& table, const QString& field, const Value& value)
    {
        const Tracked* tracked = trackedField(table, field);
        if (tracked && tracked->shape == Shape::Amount)
            return QString::number(value.number(), 'f', 2);
        if (tracked && tracked->shape == Shape::Relation)
            return QString::number(std::max<qint64>(value.integer(), 0));
        return value.exists() ? value.text() : QString();
    }
    static QString canonical(const QString& table, const QString& field, const std::string& value)
    {
        return canonical(table, field, Value(QString::fromStdString(value)));
    }

    /// The service's live records with this token.
    std::vector<qvservice::Row> _onService(const QString& table, const QString& token)
    {
        return _service.rows(table.toStdString(), {{identityOf(table), token.toStdString()}});
    }
    /// The server id of a token's record; 0 when it is not live on the service.
    ServerId _serverId(const QString& token)
    {
        const auto rows = _onService(_model.records.value(token).table, token);
        return rows.size() == 1 ? std::stoll(rows[0].at("id")) : 0;
    }

    void _check()
    {
        EXPECT_EQ(_calls.answered, _calls.made) << "never answered: " << _calls.waiting.join(", ");
        EXPECT_TRUE(_calls.twice.isEmpty()) << "answered twice: " << _calls.twice.join(", ");
        for (Device* device : {&_a, &_b})
            _checkDevice(*device);

        const std::vector<FieldWrite> writes =
            _traffic.writes([](const QString& table, const QString& field, const Value& value) {
                return canonical(table, field, value);
            });
        for (Device* device : {&_a, &_b}) {
            const QString told = device->client.popups.alerts.join("\n");
            EXPECT_TRUE(!_traffic.conflicted(device->index) || told.contains("detected"))
                << "device " << device->letter() << " was never told of its conflicts";
        }
        for (auto record = _model.records.begin(); record != _model.records.end(); ++record)
            _checkRecord(record.key(), record.value(), writes);
        for (auto series = _model.series.begin(); series != _model.series.end(); ++series)
            _checkSeries(series.key(), series.value());
        totals.commits += _traffic.commits();
        totals.conflicts += _traffic.conflicts();
    }

    void _checkDevice(Device& device)
    {
        SCOPED_TRACE("device " + device.letter().toStdString());
        EXPECT_EQ(device.client.scalar("SELECT count(*) FROM modified_records"), 0) << "uncommitted edits";
        EXPECT_EQ(device.core().qvsync.changesQueued(), 0);
        for (const char* table : {"contact_accounts", "contacts", "events", "expenses"}) {
            EXPECT_EQ(device.client.scalar(Sql("SELECT count(*) FROM % WHERE status = 1 AND "
                                               "ifnull(qv_id, '') IN ('', '0')")
                                               .with({Sql::name(table)})),
                      0)
                << table << " rows the service never got";
            EXPECT_EQ(device.client.scalar(Sql("SELECT count(*) FROM (SELECT qv_id FROM % WHERE qv_id > 0 "
                                               "GROUP BY qv_id HAVING count(*) > 1)")
                                               .with({Sql::name(table)})),
                      0)
                << table << " records held twice";
        }
    }

    void _checkRecord(const QString& token, const Model::Record& record,
                      const std::vector<FieldWrite>& writes)
    {
        SCOPED_TRACE((record.table + " " + token).toStdString());
        const auto live = _onService(record.table, token);
        if (record.deleted) {
            EXPECT_TRUE(live.empty()) << "a deletion that was saved did not reach the service";
            for (Device* device : {&_a, &_b})
                EXPECT_TRUE(_onDevice(*device, record.table, token).empty()) << "deleted, yet on a device";
            return;
        }
        ASSERT_EQ(live.size(), 1u) << "a saved record is not on the service exactly once";
        const qvservice::Row& row = live[0];
        const ServerId id = std::stoll(row.at("id"));

        for (auto field = record.last.begin(); field != record.last.end(); ++field) {
            const Tracked* tracked = trackedField(record.table, field.key());
            const QString held = canonical(record.table, field.key(), row.at(field.key().toStdString()));
            for (int device = 0; device < Model::devices; ++device) {
                const std::optional<QString>& saved = field.value()[device];
                if (!saved)
                    continue;
                QString expected = *saved;
                if (tracked->shape == Shape::Relation) {
                    if (!saved->isEmpty() && _model.isDeleted(*saved))
                        continue; // The record that was meant is gone.
                    expected = QString::number(saved->isEmpty() ? 0 : _serverId(*saved));
                } else if (tracked->shape == Shape::Amount) {
                    expected = canonical(record.table, field.key(), Value(*saved));
                }
                if (held == expected || _traffic.conflicted(device, record.table, id, field.key(), expected)
                    || _overwritten(writes, device, record.table, id, field.key(), expected)
                    || (expected == u"0"
                        && _remembers(device ? _b : _a, record.table, id, field.key(), held)))
                    continue;
                ADD_FAILURE() << "lost edit: device " << char('a' + device) << " saved " << field.key()
                              << " = " << *saved << " (" << expected << "), the service holds " << held
                              << "\ncommits of this field:"
                              << _history(writes, record.table, id, field.key());
            }
        }
        for (Device* device : {&_a, &_b})
            _compare(*device, record.table, token, row);
    }

    static std::string _history(const std::vector<FieldWrite>& writes, const QString& table, ServerId id,
                                const QString& field)
    {
        std::string text;
        for (const FieldWrite& write : writes) {
            if (write.table == table && write.id == id && write.field == field)
                text += "\n  " + std::string(1, char('a' + write.device)) + " sent "
                        + write.value.toStdString() + (write.changes ? "" : " (unchanged)")
                        + (write.refused ? " (refused)" : "");
        }
        return text;
    }

    /// Whether the device holds the field as no link only because its target, `held`, has left the device,
    /// which remembers it (`missing_refs`). Setting such a field to none changes nothing there, and the
    /// service is by design never told: the user, who sees no link, has none to clear.
    static bool _remembers(Device& device, const QString& table, ServerId id, const QString& field,
                           const QString& held)
    {
        const Sql remembered = Sql("SELECT count(*) FROM missing_refs m CROSS JOIN % r ON r.id = m.rec_id "
                                   "WHERE m.object = ? AND r.qv_id = ? AND m.field = ? AND m.target_id = ?",
                                   {table, id, field, held})
                                   .with({Sql::name(table)});
        return device.client.scalar(remembered).integer() > 0;
    }

    /// Whether the device's value reached the service and another device's commit replaced it later.
    /// Whether another device's change legitimately took the place of this device's value: one that came
    /// after the value had reached the service, or any at all when the device sent its value as the one it
    /// had from the service, so that it had not changed the field.
    static bool _overwritten(const std::vector<FieldWrite>& writes, int device, const QString& table,
                             ServerId id, const QString& field, const QString& value)
    {
        bool reached = false;
        bool unchanged = false;
        bool replacedAfter = false;
        bool replaced = false;
        for (const FieldWrite& write : writes) {
            if (write.table != table || write.id != id || write.field != field || write.refused)
                continue;
            if (write.device == device && write.value == value) {
                reached = true;
                unchanged |= !write.changes;
            } else if (write.device != device && write.changes && write.value != value) {
                replaced = true;
                replacedAfter |= reached;
            }
        }
        return replacedAfter || (unchanged && replaced);
    }

    Rows _onDevice(Device& device, const QString& table, const QString& token)
    {
        return device.client.query(Sql("SELECT * FROM % WHERE status = 1 AND % = ?", {token})
                                       .with({Sql::name(table), Sql::name(identityOf(table))}));
    }

    /// The device holds the record once, as the service does.
    void _compare(Device& device, const QString& table, const QString& token, const qvservice::Row& row)
    {
        SCOPED_TRACE("device " + device.letter().toStdString());
        const Rows rows = _onDevice(device, table, token);
        ASSERT_EQ(rows.size(), 1u) << "not on the device exactly once";
        EXPECT_EQ(rows[0]["qv_id"].text().toStdString(), row.at("id"));
        for (const Tracked& tracked : trackedFields) {
            if (table != QLatin1String(tracked.table))
                continue;
            Value value = rows[0][tracked.field];
            if (tracked.shape == Shape::Relation && !_isLive(tracked.target, row.at(tracked.field)))
                continue; // A device forgets a relation to a deleted record, which the service keeps.
            if (tracked.shape == Shape::Relation)
                value = device.client.scalar(
                    Sql("SELECT qv_id FROM % WHERE id = ?", {value}).with({Sql::name(tracked.target)}));
            EXPECT_EQ(canonical(table, tracked.field, value),
                      canonical(table, tracked.field, row.at(tracked.field)))
                << tracked.field;
        }
    }

    bool _isLive(const char* table, const std::string& id)
    {
        const qint64 number = Value(QString::fromStdString(id)).integer();
        if (number <= 0)
            return true;
        const qvservice::Row row = _service.row(table, number);
        return !row.empty() && row.at("status") != "0";
    }

    void _checkSeries(const QString& token, bool deleted)
    {
        SCOPED_TRACE("series " + token.toStdString());
        const auto live = _onService("events", token);
        const size_t expected = deleted ? 0 : size_t(_mix.seriesDays);
        EXPECT_EQ(live.size(), expected) << "events of the series on the service";
        std::set<std::string> series;
        for (const qvservice::Row& row : live)
            series.insert(row.at("events_series_id"));
        EXPECT_LE(series.size(), 1u) << "the events of one series belong to several";
        for (Device* device : {&_a, &_b})
            EXPECT_EQ(_onDevice(*device, "events", token).size(), expected) << "device " << device->letter();
    }

    const int _steps;
    const Mix _mix;
    std::mt19937 _random;
    int _counter = 0;
    int _columnChanges = 0;

    Backend _backend;
    qvservice::Service& _service = _backend.service;
    Traffic _traffic{_service};
    Device _a{_backend, 0};
    Device _b{_backend, 1};
    Model _model;
    Calls _calls;
};

/// Counts the failures, so that each seed can tell whether it had any.
struct FailureCounter : testing::EmptyTestEventListener {
    int failures = 0;
    void OnTestPartResult(const testing::TestPartResult& result) override { failures += result.failed(); }
};

/// Runs these seeds, or those that the environment names.
void runSeeds(QList<unsigned> seeds, Mix mix)
{
    if (const int only = setting("QV_SOAK_SEED", 0)) {
        seeds = {unsigned(only)};
    } else if (const int count = setting("QV_SOAK_SEEDS", 0)) {
        seeds.clear();
        for (int seed = setting("QV_SOAK_FIRST", 1); seeds.size() < count; ++seed)
            seeds.append(unsigned(seed));
    }
    mix.pageRows = setting("QV_SOAK_PAGE_ROWS", mix.pageRows);
    const int steps = setting("QV_SOAK_STEPS", 120);
    const qint64 budget = qint64(setting("QV_SOAK_MINUTES", 0)) * 60'000;

    auto* counter = new FailureCounter;
    testing::UnitTest::GetInstance()->listeners().Append(counter);
    QElapsedTimer elapsed;
    elapsed.start();
    int run = 0;
    int failed = 0;
    for (const unsigned seed : seeds) {
        if (budget > 0 && elapsed.elapsed() > budget)
            break;
        const int failuresBefore = counter->failures;
        {
            SCOPED_TRACE("seed " + std::to_string(seed));
            Soak(seed, steps, mix).run();
        }
        ++run;
        if (counter->failures != failuresBefore) {
            ++failed;
            std::cout << "seed " << seed << " failed" << std::endl;
        }
    }
    delete testing::UnitTest::GetInstance()->listeners().Release(counter);
    std::cout << run << " seeds of " << steps << " steps, pages of " << mix.pageRows << " rows, " << failed
              << " failed, in " << elapsed.elapsed() / 1000 << " s: " << totals.edits << " edits ("
              << totals.saved << " saved), " << totals.faults << " faults, " << totals.signOuts
              << " sign-outs, " << totals.commits << " commits, " << totals.conflicts
              << " refused fields told" << std::endl;
}

TEST(Convergence, NoSavedEditIsLostWhateverTheNetworkDoes)
{
    runSeeds(shortSeeds, {});
}

TEST(Convergence, NoSavedEditIsLostWhileADownloadHasPagesToCome)
{
    runSeeds(smallPageSeeds, smallPages);
}

} // namespace
} // namespace qv
