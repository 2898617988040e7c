/*
 * Reads the settings file into a `Settings` in two passes. The first splits the text into key and
 * value pairs with their line numbers and stops at the first line it cannot accept. The second
 * walks the `keys` table, runs each value through its check, which may also rewrite it, and stores
 * the result through a member pointer. The first fault ends the load, so a caller gets either a
 * full set of settings or one message.
 */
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
    // Strict parsing refuses malformed characters that Qt's default mode would quietly repair.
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

/// The probe's path follows it.
QString siteAddress(QString& value)
{
    if (QString fault = webAddress(value); !fault.isEmpty())
        return fault;
    return QUrl(value).path().isEmpty() ? "" : "must be a scheme and host alone, such as https://crm.example";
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
    // A file that cannot be opened counts as empty text, which matches nothing and so gives the
    // same fault as a file without a certificate block.
    const QRegularExpressionMatch pem =
        block.match(file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.read(largest)) : QString());
    // Looks at the first block only and asks that its Base64 decode to something; the default
    // decoding skips the line breaks inside it.
    const bool holdsOne = pem.hasMatch() && !QByteArray::fromBase64(pem.captured(1).toLatin1()).isEmpty();
    return holdsOne ? "" : "must name a readable PEM file";
}

struct Key {
    const char* name;
    QString Settings::*member;
    Check check;
    bool required = false;
};

// `load` checks in this order, so when several settings are wrong, the one listed first here is
// reported, wherever it stands in the file.
constexpr Key keys[] = {
    {"urlBase", &Settings::urlBase, apiAddress, true},     {"api_key", &Settings::api_key, anyText, true},
    {"siteUrl", &Settings::siteUrl, siteAddress, true},    {"supportPhone", &Settings::supportPhone, anyText},
    {"androidStoreUrl", &Settings::androidStoreUrl, link}, {"appleStoreUrl", &Settings::appleStoreUrl, link},
    {"appleMapsUrl", &Settings::appleMapsUrl, link},       {"webMapsUrl", &Settings::webMapsUrl, webAddress},
    {"caFile", &Settings::caFile, certificateFile},
};

bool isKey(const QString& name)
{
    return std::any_of(std::begin(keys), std::end(keys),
                       [&name](const Key& key) { return name == key.name; });
}

/// A value and the line that it stands on, from 1.
struct Line {
    QString value;
    qsizetype number = 0;
};

/// The keys above the first section. Not QSettings: that reads commas, backslashes and "@" in a value as
/// syntax, and passes over what it cannot read. Fails with the line of anything that is not one of the keys.
ResponseOf<QHash<QString, Line>> topLevelKeys(const QString& path, const QString& ini)
{
    QHash<QString, Line> lines;
    const QStringList texts = ini.split(u'\n');
    for (qsizetype at = 0; at < texts.size(); ++at) {
        const QString text = texts[at].trimmed();
        if (text.isEmpty() || text.startsWith(u';') || text.startsWith(u'#') || text == u"[General]")
            continue;
        // Whatever follows the first other section is not looked at, not even for faults.
        if (text.startsWith(u'['))
            break;
        const auto fault = [&](const QString& what) {
            return Responses::error(QString("%1, line %2: %3").arg(path, QString::number(at + 1), what));
        };
        const QString name = text.section(u'=', 0, 0).trimmed();
        if (!text.contains(u'=') || name.isEmpty())
            return fault(QString(R"("%1" is not a setting)").arg(text));
        if (!isKey(name))
            return fault("there is no setting " + name);
        QString value = text.section(u'=', 1).trimmed();
        if (value.startsWith(u'"')) {
            // A lone quote both begins and ends with a quote, so the length has to be tested too.
            if (value.size() < 2 || !value.endsWith(u'"'))
                return fault("the setting " + name + " opens a quote that it does not close");
            value = value.sliced(1).chopped(1);
        }
        // A key given twice keeps its later value, along with that line's number.
        lines[name] = {value, at + 1};
    }
    return Responses::of(lines);
}

} // namespace

ResponseOf<Settings> Settings::load(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Responses::error(
            QString("Cannot read the settings file %1: %2").arg(path, file.errorString()));

    const ResponseOf<QHash<QString, Line>> lines = topLevelKeys(path, QString::fromUtf8(file.readAll()));
    if (lines.error)
        return lines.outcome();
    Settings settings;
    for (const Key& key : keys) {
        // A key that is not in the file yields an empty value and line number 0. The value is a
        // copy, which the check may change.
        auto [value, number] = lines.data.value(key.name);
        // Skipping leaves the member's default in place, so an empty `appleMapsUrl=` still gives
        // the built-in address.
        if (value.isEmpty() && !key.required)
            continue;
        const QString fault = value.isEmpty() ? "is missing" : key.check(value);
        if (fault.isEmpty()) {
            settings.*key.member = value;
            continue;
        }
        const QString where = number > 0 ? QString("%1, line %2").arg(path, QString::number(number)) : path;
        return Responses::error(QString("%1: the setting %2 %3").arg(where, key.name, fault));
    }
    return Responses::of(settings);
}

} // namespace qv
