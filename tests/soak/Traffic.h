#pragma once

#include "support/Value.h"

#include <QMap>
#include <QSet>

#include <mutex>
#include <vector>

namespace qvservice {
class Service;
}

namespace qv {

/// One field of one record, as a commit asked the service to write it.
struct FieldWrite {
    int device = 0;
    QString table;
    ServerId id = 0;
    QString field;
    QString value;
    /// The value differs from what the client said the service had.
    bool changes = false;
    /// The service kept its own value and reported a conflict.
    bool refused = false;
};

/// Every commit that the service acted on, with its reply, in the order in which it acted, whether or not
/// the reply reached the client; and apart from them, the replies that each device read.
///
/// A reply that comes back after the sign-in that sent its request has ended is not read: the client drops
/// it and sends the same entries again, and the answer to that decides what the user is told.
class Traffic {
public:
    explicit Traffic(qvservice::Service& service);
    ~Traffic();

    /// Names the device whose requests carry this installation id.
    void name(const QString& installation, int device) { _devices[installation] = device; }

    /// The device read a commit's reply.
    void delivered(int device, const QByteArray& request, const QByteArray& reply);

    /// The writes of tracked fields, oldest first, and the conflicts that the devices were told of.
    /// `canonical` gives a field's value in comparable form.
    using Canonical = std::function<QString(const QString& table, const QString& field, const Value& value)>;
    std::vector<FieldWrite> writes(const Canonical& canonical) const;
    /// How many commits the service acted on.
    int commits() const
    {
        const std::lock_guard lock(_mutex);
        return int(_exchanges.size());
    }
    /// How many refused fields the devices were told of, once `writes` has been read.
    int conflicts() const { return int(_conflicts.size()); }
    /// Whether this device was told that the service refused any field, once `writes` has been read.
    bool conflicted(int device) const { return _conflictedDevices.contains(device); }
    /// Whether this device was told that the service refused this value of this field of the record.
    bool conflicted(int device, const QString& table, ServerId id, const QString& field,
                    const QString& value) const;

private:
    struct Exchange {
        std::string request;
        std::string reply;
        /// Known for a reply that a device read; -1 for what the service saw.
        int device = -1;
    };
    void _read(const Exchange& exchange, const Canonical& canonical, std::vector<FieldWrite>* writes) const;

    qvservice::Service& _service;
    mutable std::mutex _mutex;
    std::vector<Exchange> _exchanges;
    /// Touched on the test's thread only.
    std::vector<Exchange> _delivered;
    QMap<QString, int> _devices;
    mutable QSet<QString> _conflicts;
    mutable QSet<int> _conflictedDevices;
};

} // namespace qv
