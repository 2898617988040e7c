#pragma once

#include "support/Value.h"

namespace qv {

struct Column;
struct TableModel;

/// The whole number that a value stands for: commas are dropped, a fraction is cut, and what is no number is
/// 0.
qint64 getNumber(const Value& value);
/// The real number that a value stands for: commas are dropped, and what is no number is 0.
double getFloat(const Value& value);

/// How the values of one column are stored.
enum class Encoding { Date, Text, Integer, Real };

Encoding encodingOf(const TableModel& table, const Column& column);
/// The stored form of a value.
Value getDbValue(Encoding encoding, const Value& value);

} // namespace qv
