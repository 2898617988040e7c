#pragma once

#include "support/Value.h"

#include <vector>

namespace qv {

/// A statement, or a piece of one, with the values of its `?` markers.
///
/// Text comes only from literals, names go through name() and values are always parameters, so nothing from
/// a user or the server can change what a statement does. A QString does not convert to Sql.
///
///     Sql sql = "SELECT * FROM " + Sql::name(table) + Sql(" WHERE id = ?", {id});
///     Sql same = Sql("SELECT * FROM % WHERE id = ?", {id}).with({Sql::name(table)});
class Sql {
public:
    /// The engine takes no more in one statement.
    static constexpr qsizetype maxParameters = 999;

    Sql() = default;
    Sql(const char* text, Value::Items params = {});

    /// A table, column or alias, quoted.
    static Sql name(const QString& identifier);
    /// `table`.`column`
    static Sql name(const QString& table, const QString& column);
    /// One parameter.
    static Sql value(Value value);
    /// "?, ?, ?", for IN (...) and VALUES (...).
    static Sql values(Value::Items values);
    /// A computed whole number, written out.
    static Sql number(qint64 number);
    /// The pieces that are not empty, with `separator` between them.
    static Sql join(const std::vector<Sql>& pieces, const char* separator);
    /// Text that the program made or read from the engine's own schema. Never input.
    static Sql trusted(QString text, Value::Items params = {});

    /// This statement with `pieces` in place of its `%` signs, in order. Call it on a literal.
    Sql with(const std::vector<Sql>& pieces) const;

    const QString& text() const { return _text; }
    const Value::Items& params() const { return _params; }
    bool isEmpty() const { return _text.isEmpty(); }

    Sql& operator+=(const Sql& piece);
    friend Sql operator+(Sql left, const Sql& right) { return left += right; }

private:
    QString _text;
    Value::Items _params;
};

} // namespace qv
