#pragma once

#include "support/Value.h"

#include <limits>

namespace qv {

inline constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();

/// The shortest decimal text that reads back as `number`; an exponent only from 1e21 on and below 1e-6.
QString numberText(double number);
/// The decimal number that `text` starts with, after any white space; not-a-number when there is none.
double leadingNumber(QStringView text);

/// A number for display, halves rounded upward: 1234.5 with 2 decimals is "1,234.50". Unreadable input is 0.
QString number_format(const Value& number, int decimals = 0, const QString& dec_point = ".",
                      const QString& thousands_sep = ",");
/// As number_format, without a fraction of zeros only.
QString number_format2(const Value& number, int decimals = 0, const QString& dec_point = ".",
                       const QString& thousands_sep = ",");

} // namespace qv
