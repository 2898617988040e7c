/*
 * Starts the service as a child process, reads its address and credentials from its standard
 * output, and stops it on destruction. The constructor blocks until the password line has arrived,
 * so the getters hold the announced values once it returns.
 */
#include "ServiceProcess.h"

#include <QCoreApplication>
#include <QDir>

#include <stdexcept>

namespace qv::bench {

namespace {

constexpr int startTimeoutMs = 120000;

/// The value of one `NAME='value'` line of the service's announcement.
QString unquoted(const QString& value)
{
    QString text = value.trimmed();
    if (text.startsWith(u'\'') && text.endsWith(u'\''))
        text = text.mid(1, text.size() - 2);
    // A shell writes a quote inside a quoted text as '\'', so 'it'\''s' first loses its outer
    // quotes and then becomes it's.
    return text.replace(R"('\'')", "'");
}

} // namespace

ServiceProcess::ServiceProcess(Size size)
{
    const QString program = QDir(QCoreApplication::applicationDirPath()).filePath("quorvane-service");
    // The service's error output goes straight to the benchmark's own, which leaves standard
    // output to the announcement.
    _process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    _process.start(program, {"--accounts", QString::number(size.accounts), "--contacts",
                             QString::number(size.contacts), "--events", QString::number(size.events)});
    if (!_process.waitForStarted())
        throw std::runtime_error("cannot start " + program.toStdString());

    // The announcement ends with the password.
    while (_password.isEmpty()) {
        // Lines already buffered are read without waiting. The timeout applies to each wait, not
        // to the whole start.
        if (!_process.canReadLine() && !_process.waitForReadyRead(startTimeoutMs))
            throw std::runtime_error("the service did not start");
        const QString line = QString::fromUtf8(_process.readLine());
        // Splitting at the first equals sign keeps later ones in the value.
        const qsizetype equals = line.indexOf(u'=');
        const QString name = line.left(equals);
        const QString value = unquoted(line.mid(equals + 1));
        if (name == u"QV_URL")
            _url = value;
        else if (name == u"QV_KEY")
            _key = value;
        else if (name == u"QV_EMAIL")
            _email = value;
        else if (name == u"QV_PASSWORD")
            _password = value;
    }
}

ServiceProcess::~ServiceProcess()
{
    _process.terminate();
    if (!_process.waitForFinished())
        _process.kill();
}

} // namespace qv::bench
