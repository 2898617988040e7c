#include "support/Texts.h"

#include <QCryptographicHash>

namespace qv {
namespace {

bool staysUnescaped(char16_t unit)
{
    return unit < 128 && (QChar::isLetterOrNumber(unit) || QStringView(u"@*_+-./").contains(unit));
}

void appendHex(QString& out, char16_t unit, int digits)
{
    while (digits-- > 0)
        out += QLatin1Char("0123456789ABCDEF"[(unit >> (4 * digits)) & 0xF]);
}

/// The value of the `digits` hexadecimal digits that `text` starts with, or -1.
int readHex(QStringView text, int digits)
{
    if (text.size() < digits)
        return -1;
    int value = 0;
    for (const QChar digit : text.first(digits)) {
        const qsizetype worth = QStringView(u"0123456789abcdef").indexOf(digit.toLower());
        if (worth < 0)
            return -1;
        value = value * 16 + int(worth);
    }
    return value;
}

} // namespace

QString ucfirst(const QString& text)
{
    return text.left(1).toUpper() + text.mid(1);
}

QString ucwords(const QString& text)
{
    QString out;
    for (const QChar character : text) {
        const bool afterBlank = out.endsWith(u' ');
        if (!character.isSpace())
            out += out.isEmpty() || afterBlank ? character.toUpper() : character;
        else if (!afterBlank)
            out += u' ';
    }
    return out;
}

QString trim(const QString& text)
{
    return text.trimmed();
}

QString getNumberSuffix(int)
{
    return {};
}

QString getTrailing(const QString& text, QChar separator)
{
    return text.mid(text.lastIndexOf(separator) + 1);
}

QString addslashes(const QString& text)
{
    return QString(text).replace(u'\'', QStringLiteral("''"));
}

QString escapeStr(const QString& text)
{
    QString out;
    for (const QChar character : text) {
        const char16_t unit = character.unicode();
        if (staysUnescaped(unit)) {
            out += character;
            continue;
        }
        out += unit < 256 ? u"%" : u"%u";
        appendHex(out, unit, unit < 256 ? 2 : 4);
    }
    return out;
}

QString unescapeStr(const QString& text)
{
    QString out;
    for (QStringView rest = text; !rest.isEmpty();) {
        const bool wide = rest.startsWith(u"%u");
        const int mark = wide ? 2 : 1;
        const int digits = wide ? 4 : 2;
        const int unit = rest.startsWith(u'%') ? readHex(rest.sliced(mark), digits) : -1;
        out += unit < 0 ? rest.front() : QChar(unit);
        rest = rest.sliced(unit < 0 ? 1 : mark + digits);
    }
    return out;
}

QString _boolToString(bool flag)
{
    return flag ? "t" : "f";
}

QString md5(const QString& text)
{
    return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Md5).toHex());
}

QString hashAddress(const Value& address)
{
    QStringList parts;
    for (const char* key : {"address_1", "address_2", "city", "state", "zip", "zip4"}) {
        if (address.has(key))
            parts.append(trim(address[key].text()));
    }
    return parts.isEmpty() ? QString() : md5(parts.join(u'|'));
}

QString safeToken(const QString& token)
{
    return escapeStr(token).replace("+", "[plus]").replace("=", "[e]").replace("/", "[fs]");
}

} // namespace qv
