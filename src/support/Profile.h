#pragma once

#include "support/Dates.h"
#include "support/Value.h"

namespace qv {

/// The signed-in user's profile: the record that the server sent, and what the client keeps beside it.
/// Empty while nobody is signed in. A plain value, so a database job may take a copy.
class Profile {
public:
    Profile() = default;
    explicit Profile(const Value& record) { _record.merge(record); }

    const Value& record() const { return _record; }
    const Value& operator[](const char* key) const { return _record[key]; }
    bool has(const QString& key) const { return _record.has(key); }
    void set(const QString& key, Value value) { _record.set(key, std::move(value)); }
    void remove(const QString& key) { _record.remove(key); }

    ServerId id() const { return _record["id"].integer(); }
    QString email() const { return _record["email"].text(); }
    /// "First Last".
    QString fullName() const;
    /// `levels_id`: compared with the levels of fields and screens.
    int level() const { return _record["levels_id"].toInt(); }
    /// The zone of `tz`: `offset` is hours from UTC, -12 to +14, a fraction included ("5.5" is India's,
    /// "5.75" Nepal's), and `dst` is 1 for US daylight time or 0 for none. Without `tz`, the server's own
    /// zone; with one that cannot be read, too, and `timeZoneProblem` says why.
    TimeZone timeZone() const;
    /// What is wrong with `tz`, for the application log; empty when it is read or missing.
    QString timeZoneProblem() const;
    /// Today on the user's clock, whatever the device's.
    QDate today() const { return userToday(timeZone()); }

    /// Settings that hold for the user, by name.
    const Value& registry(const char* key) const { return _record["registry"][key]; }
    const Value& userRegistry(const char* key) const { return _record["user_registry"][key]; }
    const Value& accountRegistry(const char* key) const { return _record["account_registry"][key]; }

    /// The record without anything secret, for log entries.
    Value forLog() const;

private:
    Value _record = Value::record();
};

} // namespace qv
