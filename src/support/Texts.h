#pragma once

#include "support/Value.h"

namespace qv {

QString ucfirst(const QString& text);
/// Capitalises each word; every run of white space becomes one blank.
QString ucwords(const QString& text);
QString trim(const QString& text);
/// What follows a day number in a recurrence description. The service writes plain numbers, so: nothing.
QString getNumberSuffix(int number);
/// The text after the last `separator`, or all of it: `getTrailing("crm.users", '.')` is "users".
QString getTrailing(const QString& text, QChar separator = u'-');
/// Doubles single quotes, for the rare SQL literal that cannot be a parameter.
QString addslashes(const QString& text);

/// Percent-encodes all but ASCII letters, digits and @*_+-./ as %XX, or as %uXXXX from U+0100 on.
QString escapeStr(const QString& text);
QString unescapeStr(const QString& text);

/// "t" or "f".
QString _boolToString(bool flag);
/// The MD5 digest of the UTF-8 bytes, as 32 lower-case hexadecimal digits.
QString md5(const QString& text);
/// The digest by which client and server both identify an address; "" for a record without address parts.
QString hashAddress(const Value& address);
/// A sign-in token in the form that the query of an upload address takes.
QString safeToken(const QString& token);

} // namespace qv
