#include "support/Numbers.h"

#include <QLocale>

#include <cmath>

namespace qv {
namespace {

/// A real holds no more; the count may come from a field definition.
constexpr int mostDecimals = 20;

/// Moves `position` past the digits there and tells how many they were.
qsizetype skipDigits(QStringView text, qsizetype& position)
{
    const qsizetype start = position;
    while (position < text.size() && text[position] >= u'0' && text[position] <= u'9')
        ++position;
    return position - start;
}

bool skipOneOf(QStringView text, qsizetype& position, QStringView characters)
{
    const bool found = position < text.size() && characters.contains(text[position]);
    position += found;
    return found;
}

QString groupThousands(QString whole, const QString& separator)
{
    const qsizetype firstDigit = whole.startsWith(u'-') ? 1 : 0;
    for (qsizetype position = whole.size() - 3; position > firstDigit; position -= 3)
        whole.insert(position, separator);
    return whole;
}

} // namespace

QString numberText(double number)
{
    if (std::isnan(number))
        return "NaN";
    if (number == 0)
        return "0";
    const bool plain = std::abs(number) >= 1e-6 && std::abs(number) < 1e21;
    return QString::number(number, plain ? 'f' : 'g', QLocale::FloatingPointShortest);
}

double leadingNumber(QStringView text)
{
    text = text.trimmed();
    qsizetype end = 0;
    skipOneOf(text, end, u"+-");
    qsizetype digits = skipDigits(text, end);
    if (skipOneOf(text, end, u"."))
        digits += skipDigits(text, end);
    if (digits == 0)
        return notANumber;

    if (qsizetype exponent = end; skipOneOf(text, exponent, u"eE")) {
        skipOneOf(text, exponent, u"+-");
        if (skipDigits(text, exponent) > 0)
            end = exponent;
    }
    return text.first(end).toDouble();
}

QString number_format(const Value& number, int decimals, const QString& dec_point,
                      const QString& thousands_sep)
{
    decimals = std::abs(std::clamp(decimals, -mostDecimals, mostDecimals));
    const double scale = std::pow(10.0, decimals);
    const double rounded = std::floor(leadingNumber(number.text().remove(u',')) * scale + 0.5) / scale;
    const double shown = std::isfinite(rounded) && rounded != 0 ? rounded : 0;

    const QString text = QString::number(shown, 'f', QLocale::FloatingPointShortest);
    const QString whole = groupThousands(text.section(u'.', 0, 0), thousands_sep);
    return decimals == 0 ? whole : whole + dec_point + text.section(u'.', 1).leftJustified(decimals, u'0');
}

QString number_format2(const Value& number, int decimals, const QString& dec_point,
                       const QString& thousands_sep)
{
    QString text = number_format(number, decimals, dec_point, thousands_sep);
    const QString zeros = u'.' + QString(std::clamp(decimals, 0, mostDecimals), u'0');
    if (decimals > 0 && text.endsWith(zeros))
        text.chop(zeros.size());
    return text;
}

} // namespace qv
