#pragma once

#include "database/DatabaseFiles.h"
#include "database/QVSQLConnection.h"
#include "support/Guard.h"

#include <map>

namespace qv {

class Storage;

/// The name of the installation's shared database.
inline constexpr char coreDatabase[] = "core";

struct Opened {
    /// The file was made by this call.
    bool created = false;
};

/// The answer to work whose connection closed before it ran.
Response connectionClosed();

/// The open databases by name. Opening a name that is open closes it first.
class Connections {
public:
    explicit Connections(const Storage& storage);

    ResponseOf<Opened> connect(const QString& dbName, const QString& email, bool create);
    void connecta(const QString& dbName, const QString& email, bool create, Callback done);
    /// Also ends an open that is still under way.
    void disconnect(const QString& dbName);
    /// `EncryptionKeys::prepare` on the installation's key file.
    ResponseOf<bool> prepareKeys() const;

    bool hasConnection(const QString& dbName) const;
    /// Holds for as long as the present connection to this database stays open.
    Guard whileOpen(const QString& dbName) const;
    /// Whether the name was ever opened, with or without success.
    bool isKnown(const QString& dbName) const { return _handles.contains(dbName); }
    QStringList knownNames() const;
    const DatabaseFiles& files() const { return _files; }

    /// Null unless the database is open synchronously.
    SqlEngine* engine(const QString& dbName) const;
    bool isAsync(const QString& dbName) const { return hasConnection(dbName) && !engine(dbName); }
    /// Only for a database that `isAsync`.
    void submit(const QString& dbName, QVSQLConnection::Work work, Action finish);
    /// Answers from the event loop, as the worker's answers are.
    void answerLater(Callback done, const Response& response);
    bool isBusy() const { return _unanswered > 0; }

private:
    struct Handle {
        std::unique_ptr<SqlEngine> sync;
        std::unique_ptr<QVSQLConnection> async;
        bool connected = false;
        std::unique_ptr<CallbackOwner> life = std::make_unique<CallbackOwner>();
    };

    ResponseOf<Encryption> _getEncryption(const QString& dbName, const QString& email) const;
    void _opened(const QString& dbName, const Response& response);
    Action _counted(Action finish);

    DatabaseFiles _files;
    QString _keyFile;
    int _unanswered = 0;
    QObject _receiver;
    std::map<QString, Handle> _handles;
};

} // namespace qv
