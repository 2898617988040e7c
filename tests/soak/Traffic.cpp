/*
 * Records the commits a service handles and turns them into a list of field writes and a set of
 * refusals that can be looked up. The service's callback and `delivered` only store raw text;
 * nothing is parsed until `writes` runs. That call goes through the delivered replies to collect
 * conflicts, then through the service's exchanges to build the list. The `conflicted` lookups
 * therefore find nothing before `writes` has run.
 */
#include "soak/Traffic.h"

#include "service/Service.h"
#include "support/Json.h"

namespace qv {
namespace {

QString key(int device, const QString& table, ServerId id, const QString& field, const QString& value)
{
    // `field` and `value` go in together in the last step, so a percent sign in a value is not
    // taken for a placeholder: "50%5" stays as it is.
    return QString("%1/%2/%3/%4/%5").arg(device).arg(table).arg(id).arg(field, value);
}

/// Offline id to server id, and offline id to the fields that were refused, of one table of a reply.
struct TableReply {
    QMap<QString, ServerId> given;
    QMap<QString, QStringList> refused;
};

TableReply tableReply(const Value& reply)
{
    TableReply read;
    for (const Value& pair : reply["ids"].items())
        read.given[pair["offline_id"].text()] = pair["id"].integer();
    for (const Value& conflict : reply["conflicts"].items())
        read.refused[conflict["offline_id"].text()] = conflict["fields"].texts();
    return read;
}

} // namespace

Traffic::Traffic(qvservice::Service& service) : _service(service)
{
    _service.watch([this](const qvservice::Request& request, const std::string& reply) {
        if (request.call != "commit")
            return;
        // Guards `_exchanges` against a `writes` or `commits` call on another thread.
        const std::lock_guard lock(_mutex);
        _exchanges.push_back({request.body, reply});
    });
}

Traffic::~Traffic()
{
    // The callback captures `this`, so it must not outlive the object.
    _service.watch({});
}

void Traffic::delivered(int device, const QByteArray& request, const QByteArray& reply)
{
    _delivered.push_back({request.toStdString(), reply.toStdString(), device});
}

std::vector<FieldWrite> Traffic::writes(const Canonical& canonical) const
{
    std::vector<FieldWrite> found;
    // A null list selects conflict collection. The results go into sets, so calling `writes` again
    // with the same `canonical` adds no duplicates.
    for (const Exchange& exchange : _delivered)
        _read(exchange, canonical, nullptr);
    const std::lock_guard lock(_mutex);
    for (const Exchange& exchange : _exchanges)
        _read(exchange, canonical, &found);
    return found;
}

/// Adds the writes of one exchange that the service saw, or the conflicts of one reply that a device read.
void Traffic::_read(const Exchange& exchange, const Canonical& canonical,
                    std::vector<FieldWrite>* writes) const
{
    const Value request = json_decode(exchange.request.c_str()).data["Request"];
    const Value reply = json_decode(exchange.reply.c_str()).data;
    if (reply["errorno"].text() != "000")
        return;
    // An installation that was never named gives -1.
    const int device = writes ? _devices.value(request["offline_installs_id"].text(), -1) : exchange.device;
    for (const auto& [table, records] : request["data"].members()) {
        const TableReply answer = tableReply(reply["data"][table]);
        for (const auto& [offlineId, item] : records.members()) {
            const Value& updated = item["updated"];
            if (!updated.isRecord())
                continue;
            // A record without a positive id of its own takes the one that the reply assigned to
            // its offline id; if there is none, it is skipped.
            const ServerId id =
                updated["id"].integer() > 0 ? updated["id"].integer() : answer.given.value(offlineId);
            if (id <= 0)
                continue;
            const QStringList refused = answer.refused.value(offlineId);
            const Value& original = item["original"];
            for (const auto& [field, value] : updated.members()) {
                const QString sent = canonical(table, field, value);
                if (!writes && refused.contains(field)) {
                    // The sent value is part of the key, so refusing "a" says nothing about a
                    // later "b" in the same field.
                    _conflicts.insert(key(device, table, id, field, sent));
                    _conflictedDevices.insert(device);
                } else if (writes) {
                    // Without an original to compare with, every field counts as changed.
                    const bool changes =
                        !original.isRecord() || canonical(table, field, original[field]) != sent;
                    writes->push_back({device, table, id, field, sent, changes, refused.contains(field)});
                }
            }
        }
    }
}

bool Traffic::conflicted(int device, const QString& table, ServerId id, const QString& field,
                         const QString& value) const
{
    return _conflicts.contains(key(device, table, id, field, value));
}

} // namespace qv
