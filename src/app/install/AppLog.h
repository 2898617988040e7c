#pragma once

#include "app/AppState.h"
#include "app/Services.h"
#include "support/Log.h"

namespace qv {

/// The application log. An entry goes to the server with a snapshot of the application's state; one that
/// cannot be sent waits in the core table `appLog`. The token and the password digest are blotted out of
/// every entry.
class AppLog final : public Log {
public:
    AppLog(const Services& services, const AppState& state) : _services(services), _state(state) {}

    void logEntry(const Value& entry) override;
    /// Sends the records that are still in memory.
    void sendAppLog();
    /// Sends the ten oldest stored records, newest first, one request each, until one fails.
    void sendStoredRecords();
    /// Reports something that the user chose. Nobody waits for it.
    void logAction(const QString& action, const QString& details, const QString& installationId);

    /// The snapshot that goes with an entry.
    Value status() const;

private:
    Value _withoutSecrets(const Value& value) const;
    void _saveAppLog(const Rows& records);
    void _sendNextStored();
    void _send(const Value& version, const Value& data, Callback done);

    const Services& _services;
    const AppState& _state;
    /// The records that are neither sent nor stored.
    Rows _appLog;
    /// The stored rows being sent; the last is under way.
    Rows _queuedAppLog;
};

} // namespace qv
