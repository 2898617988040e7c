#include "platform/Settings.h"

#include <QFile>
#include <QHash>
#include <QHostAddress>
#include <QRegularExpression>
#include <QUrl>

namespace qv {
namespace {

/// Tidies a value and answers what is wrong with it, or nothing.
using Check = QString (*)(QString& value);

QString anyText(QString&)
{
    return {};
}

QString link(QString& value)
{
    const QUrl url(value, QUrl::StrictMode);
    return url.isValid() && !url.isRelative() ? "" : "must be a full address";
}

QString webAddress(QString& value)
{
    while (value.endsWith(u'/'))
        value.chop(1);
    const QUrl url(value, QUrl::StrictMode);
    const bool isWeb = url.scheme() == u"https" || url.scheme() == u"http";
    const bool isBase = url.isValid() && !url.host().isEmpty() && !url.hasQuery() && !url.hasFragment();
    return isWeb && isBase ? "" : "must be an http or https address without a query";
}

QString apiAddress(QString& value)
{
    if (QString fault = webAddress(value); !fault.isEmpty())
        return fault;
    value += u'/';
    const QUrl url(value);
    const bool onLoopback = url.host() == u"localhost" || QHostAddress(url.host()).isLoopback();
    return url.scheme() == u"https" || onLoopback ? "" : "must be an https address, except on loopback";
}

// Read by hand: the TLS library must not be loaded before the application object exists, which it needs.
QString certificateFile(QString& value)
{
    constexpr qint64 largest = 16 * 1024 * 1024;
    static const QRegularExpression block(
        "-----BEGIN CERTIFICATE-----([A-Za-z0-9+/=\\s]+)-----END CERTIFICATE-----");
    QFile file(value);
    const QRegularExpressionMatch pem =
        block.match(file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.read(largest)) : QString());
    const bool holdsOne = pem.hasMatch() && !QByteArray::fromBase64(pem.captured(1).toLatin1()).isEmpty();
    return holdsOne ? "" : "must name a readable PEM file";
}

struct Key {
    const char* name;
    QString Settings::*member;
    Check check;
    bool required = false;
};

constexpr Key keys[] = {
    {"urlBase", &Settings::urlBase, apiAddress, true},     {"api_key", &Settings::api_key, anyText, true},
    {"siteUrl", &Settings::siteUrl, webAddress, true},     {"supportPhone", &Settings::supportPhone, anyText},
    {"androidStoreUrl", &Settings::androidStoreUrl, link}, {"appleStoreUrl", &Settings::appleStoreUrl, link},
    {"appleMapsUrl", &Settings::appleMapsUrl, link},       {"webMapsUrl", &Settings::webMapsUrl, webAddress},
    {"caFile", &Settings::caFile, certificateFile},
};

/// The keys above the first section. Not QSettings: that reads commas, backslashes and "@" in a value as
/// syntax.
QHash<QString, QString> topLevelKeys(const QString& ini)
{
    QHash<QString, QString> values;
    for (const QString& rawLine : ini.split(u'\n')) {
        const QString line = rawLine.trimmed();
        if (line.startsWith(u'[') && line != u"[General]")
            break;
        const QString value = line.section(u'=', 1).trimmed();
        const bool quoted = value.size() > 1 && value.startsWith(u'"') && value.endsWith(u'"');
        values[line.section(u'=', 0, 0).trimmed()] = quoted ? value.sliced(1).chopped(1) : value;
    }
    return values;
}

} // namespace

ResponseOf<Settings> Settings::load(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Responses::error(
            QString("Cannot read the settings file %1: %2").arg(path, file.errorString()));

    const QHash<QString, QString> values = topLevelKeys(QString::fromUtf8(file.readAll()));
    Settings settings;
    for (const Key& key : keys) {
        QString value = values.value(key.name);
        if (value.isEmpty() && !key.required)
            continue;
        if (const QString fault = value.isEmpty() ? "is missing" : key.check(value); !fault.isEmpty())
            return Responses::error(QString("%1: the setting %2 %3").arg(path, key.name, fault));
        settings.*key.member = value;
    }
    return Responses::of(settings);
}

} // namespace qv
