#pragma once

#include "support/Response.h"

#include <QByteArray>

namespace qv {

/// Standard JSON without white space, members in their order. Absent members are left out; an absent entry of
/// a list and a number that is not finite are written as null.
QString json_encode(const Value& value);

/// The decoded value as `data`, or an error for text that is not JSON or is absurdly nested. Any thread.
Response json_decode(const QByteArray& utf8);
Response json_decode(const QString& text);
Response json_decode(const char* utf8);

/// The form in which lists and records are kept in text columns: `escapeStr(json_encode(value))`.
QString toEscapedJson(const Value& value);
Response fromEscapedJson(const QString& text);

} // namespace qv
