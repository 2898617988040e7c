#pragma once

#include "kit/InstallationTest.h"
#include "support/Json.h"

namespace qv {

/// A client that has had its first sync with the small sample company.
struct SyncFixture : InstallationTest {
    static constexpr ServerId alice = 3001;
    static constexpr ServerId bob = 3002;
    /// An account with contacts and two subsidiaries.
    static constexpr ServerId lakeview = 2001;
    static constexpr ServerId expense = 8001;

    void SetUp() override
    {
        // The user lives where the device is, an hour ahead of the server.
        service.patchProfile(qvservice::managerEmail, R"({"tz": {"offset": "-5"}})");
        tick();
        client.signIn();
        tick();
        popups.forget();
        service.clearRequests();
    }

    QVSync& qvsync() { return client.core().qvsync; }

    /// The server sends again what changed in the very second of a download, which would hide lost changes.
    void tick() { backend.advance(std::chrono::seconds(2)); }
    void sync(bool forceFullSync = false)
    {
        tick();
        client.sync(forceFullSync);
        tick();
    }
    void commit()
    {
        qvsync().startDataCommit();
        client.settle();
    }
    /// A commit whose reply is lost after the service acted on it. Gives the id of the one record of `table`
    /// that then holds `values` at the service.
    ServerId commitLosingTheReply(const std::string& table, const qvservice::Row& values)
    {
        service.loseReply("commit");
        commit();
        const auto held = service.rows(table, values);
        EXPECT_EQ(held.size(), 1u) << table;
        return held.empty() ? 0 : std::stoll(held.front().at("id"));
    }
    /// A full run whose commit does not reach the server.
    void downloadOnly(bool forceFullSync = false)
    {
        service.fail("commit");
        sync(forceFullSync);
    }

    // Local edits, which must succeed.

    LocalId insert(const QString& table, const Value::Members& values)
    {
        const auto saved = await<LocalId>([&](auto done) {
            qvsync().edit([=](Edit& edit) { return edit.insert(table, Value::record(values)); }, done);
        });
        EXPECT_TRUE(succeeded(saved));
        return saved.data;
    }
    void update(const QString& table, LocalId id, const Value::Members& values)
    {
        EXPECT_TRUE(succeeded(startUpdate(table, id, values).wait()));
    }
    void remove(const QString& table, LocalId id)
    {
        EXPECT_TRUE(succeeded(tryEdit([=](Edit& edit) { edit.remove(table, id); })));
    }

    Answer<> startUpdate(const QString& table, LocalId id, const Value::Members& values)
    {
        const Answer<> answer;
        qvsync().edit([=](Edit& edit) { edit.update(table, id, Value::record(values)); }, answer.callback());
        return answer;
    }
    Response tryEdit(const std::function<void(Edit&)>& job)
    {
        return await([&](auto done) { qvsync().edit(job, done); });
    }

    // What the two sides hold.

    /// 0 when the record is not on the device.
    LocalId localId(const QString& table, ServerId id)
    {
        return client.scalar(Sql("SELECT id FROM % WHERE qv_id = ?", {id}).with({Sql::name(table)}))
            .integer();
    }
    Value local(const QString& table, LocalId id, const char* field)
    {
        return client.scalar(
            Sql("SELECT % FROM % WHERE id = ?", {id}).with({Sql::name(field), Sql::name(table)}));
    }
    ServerId serverId(const QString& table, LocalId id) { return local(table, id, "qv_id").integer(); }
    std::string remote(const char* table, ServerId id, const char* field)
    {
        return service.row(table, id)[field];
    }
    qint64 countRows(const Sql& from) { return client.scalar("SELECT count(*) FROM " + from).integer(); }
    qint64 logged() { return countRows("modified_records"); }
    QString storedDate(const char* column)
    {
        return client.scalar("SELECT " + Sql(column) + " FROM owner_info").text();
    }

    /// The "Sync Issue" entries that have reached the server.
    QStringList issues()
    {
        QStringList found;
        for (const Value& request : backend.requests("appLog"))
            found.append(json_encode(request));
        return found.filter("Sync Issue");
    }

    /// Changes the `data` of the next reply to a call.
    void alterReply(const char* call, const std::function<void(Value& data)>& alter,
                    qvservice::When when = {})
    {
        const auto rewrite = [alter](const std::string& body) {
            Value reply = json_decode(body.c_str()).data;
            Value data = reply["data"];
            alter(data);
            return json_encode(reply.set("data", data)).toStdString();
        };
        service.rewrite(call, rewrite, when);
    }
    void replaceReply(const char* call, const char* data)
    {
        alterReply(call, [replacement = json(data)](Value& reply) { reply = replacement; });
    }

    /// The user has been told of an error, not of success, and the run is over.
    void expectAborted()
    {
        EXPECT_THAT(popups.lastAlert(), Says("an error occurred while syncing your data"));
        EXPECT_TRUE(popups.notices.isEmpty());
        EXPECT_FALSE(qvsync().isRunning());
    }
};

} // namespace qv
