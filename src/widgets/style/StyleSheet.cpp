/*
 * Joins the style sheets from the resources and replaces their tokens with values Qt understands.
 * loadStyleSheet() walks through the matches and resolve() turns each into a colour, a picture URL
 * or a pixel size. Sizes and pictures depend on the current density class, so that must be set
 * before the call.
 */
#include "widgets/style/StyleSheet.h"

#include "widgets/style/Art.h"
#include "widgets/style/Theme.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QRegularExpression>

namespace qv {
namespace {

// A colour has to be listed here before a sheet can name it. The #AARRGGBB form keeps
// transparency: `pressed` becomes #161f2328.
QString colorText(const QString& name)
{
    static const QHash<QString, QColor> colors = {
        {"brand", color::brand},
        {"brandTint", color::brandTint},
        {"brandTintPressed", color::brandTintPressed},
        {"accent", color::accent},
        {"onBrand", color::onBrand},
        {"ink", color::ink},
        {"muted", color::muted},
        {"faint", color::faint},
        {"outline", color::outline},
        {"hairline", color::hairline},
        {"page", color::page},
        {"card", color::card},
        {"fill", color::fill},
        {"pressed", color::pressed},
    };
    Q_ASSERT_X(colors.contains(name), "style sheet", "unknown colour");
    return colors.value(name).name(QColor::HexArgb);
}

QString resolve(const QRegularExpressionMatch& token)
{
    if (token.hasCaptured("color"))
        return colorText(token.captured("color"));
    if (token.hasCaptured("art"))
        return "url(" + Art::path(token.captured("art")) + ")";
    // At density 240, `12.5dp` gives 18.75, which is rounded to `19px`.
    return QString::number(dp(token.captured("size").toDouble())) + "px";
}

QString sources()
{
    QString text;
    // Sorting by name fixes the order of the rules, which decides between rules of equal
    // specificity.
    for (const QFileInfo& entry : QDir(":/assets").entryInfoList({"*.qss"}, QDir::Files, QDir::Name)) {
        QFile file(entry.filePath());
        if (file.open(QIODevice::ReadOnly))
            text += QString::fromUtf8(file.readAll());
    }
    return text;
}

} // namespace

QString loadStyleSheet()
{
    static const QRegularExpression tokens(
        R"(@(?<color>\w+)|(?<size>\d+(?:\.\d+)?)dp\b|\bart\((?<art>\w+)\))");
    const QString source = sources();
    QString sheet;
    qsizetype copied = 0;
    for (const QRegularExpressionMatch& token : tokens.globalMatch(source)) {
        // Copies the plain text since the previous token, then the replacement. The text after the
        // last token is added on return.
        sheet += source.mid(copied, token.capturedStart() - copied) + resolve(token);
        copied = token.capturedEnd();
    }
    return sheet + source.mid(copied);
}

} // namespace qv
