#pragma once

#include <QString>
#include <QStringList>

// What the form items accept and how they word it. Nothing here touches a widget.
namespace qv {

/// The limits of a decimal input.
struct NumberShape {
    int maxLength = 0; ///< Characters, the point included; 0 for no limit.
    int decimals = 0;
};

/// Why `text` is no acceptable amount, worded for the user; empty when it is one. No text counts as zero.
QString numberProblem(const QString& text, NumberShape shape);
QString wholeNumberProblem(const QString& text);

/// Drops the brackets, dashes and blanks of a telephone number.
QString stripPhone(QString text);
/// True for ten digits in a row, and for nothing at all, which clears the number.
bool isPhoneAcceptable(const QString& text);
/// "(615) 555-0142"; further digits all go after the dash.
QString formatPhone(const QString& text);
/// "615-555-0142", as the device dials it.
QString dialablePhone(const QString& text);

/// The `options` that a comma-separated `value` names in full. An option may itself hold a comma.
QStringList chosenOptions(const QString& value, const QStringList& options);

} // namespace qv
