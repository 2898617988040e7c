#pragma once

#include <QProcess>
#include <QString>

namespace qv::bench {

/// The stand-in service with a sample of a chosen size, in a process of its own, for as long as this lives.
class ServiceProcess {
public:
    struct Size {
        int accounts = 0;
        int contacts = 0;
        int events = 0;
    };

    /// Waits until the service listens; throws when it cannot be started.
    explicit ServiceProcess(Size size);
    ~ServiceProcess();

    const QString& url() const { return _url; }
    const QString& key() const { return _key; }
    const QString& email() const { return _email; }
    const QString& password() const { return _password; }

private:
    QProcess _process;
    QString _url;
    QString _key;
    QString _email;
    QString _password;
};

} // namespace qv::bench
