#include "widgets/forms/FieldRules.h"

#include <QRegularExpression>

#include <algorithm>

namespace qv {
namespace {

constexpr QStringView invalidAmount = u"Please enter a valid amount.";

bool matches(const QString& text, const QString& pattern)
{
    return QRegularExpression(QRegularExpression::anchoredPattern(pattern)).match(text).hasMatch();
}

/// The text with no blanks around its commas and a comma at each end, so that every entry reads ",entry,".
QString fenced(QString text)
{
    static const QRegularExpression separator("\\s*,\\s*");
    return ',' + text.replace(separator, ",").trimmed() + ',';
}

} // namespace

QString numberProblem(const QString& text, NumberShape shape)
{
    if (text.isEmpty())
        return {};
    if (shape.decimals > 0 && !matches(text, QString("[0-9]+|[0-9]*\\.[0-9]{1,%1}").arg(shape.decimals))) {
        return QString("Please enter a valid amount with up to %1 decimal place%2.")
            .arg(shape.decimals)
            .arg(shape.decimals == 1 ? "" : "s");
    }
    // A field of whole numbers takes no point at all: rounding would store what nobody typed.
    if (shape.decimals == 0) {
        if (QString problem = wholeNumberProblem(text); !problem.isEmpty())
            return problem;
    }

    const int room = text.contains('.') ? shape.maxLength : shape.maxLength - shape.decimals;
    if (shape.maxLength > 0 && text.size() > room)
        return "The amount entered exceeds the maximum amount allowed.";
    return {};
}

QString wholeNumberProblem(const QString& text)
{
    return matches(text, "[0-9]*") ? QString() : invalidAmount.toString();
}

QString stripPhone(QString text)
{
    static const QRegularExpression punctuation("[()\\- ]");
    return text.remove(punctuation);
}

bool isPhoneAcceptable(const QString& text)
{
    static const QRegularExpression tenDigits("[0-9]{10}");
    const QString digits = stripPhone(text);
    return digits.isEmpty() || digits.contains(tenDigits);
}

QString formatPhone(const QString& text)
{
    const QString digits = stripPhone(text);
    return digits.isEmpty() ? QString()
                            : QString("(%1) %2-%3").arg(digits.left(3), digits.mid(3, 3), digits.mid(6));
}

QString dialablePhone(const QString& text)
{
    return formatPhone(text).remove(' ').remove('(').replace(')', '-');
}

QStringList chosenOptions(const QString& value, const QStringList& options)
{
    // Longest first, each taken out once found, so that "Smith, Jr." does not also choose "Smith".
    QStringList longestFirst = options;
    std::ranges::stable_sort(longestFirst, std::greater{}, &QString::size);

    QString rest = fenced(value);
    QStringList chosen = options;
    for (const QString& option : longestFirst) {
        const QString entry = fenced(option);
        if (rest.contains(entry))
            rest.replace(entry, ",");
        else
            chosen.removeAll(option);
    }
    return chosen;
}

} // namespace qv
