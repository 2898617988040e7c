#include "database/Statement.h"

#include <sqlite3.h>

namespace qv {

Statement::Statement(sqlite3_stmt* handle) : _handle(handle)
{
    const QLatin1String text = QLatin1String(sqlite3_sql(handle)).trimmed();
    const auto startsWith = [text](const char* word) {
        return text.startsWith(QLatin1String(word), Qt::CaseInsensitive);
    };
    _isInsert = startsWith("INSERT") || startsWith("REPLACE");
    _changesRows = _isInsert || startsWith("UPDATE") || startsWith("DELETE");
}

Statement::~Statement()
{
    sqlite3_finalize(_handle);
}

bool Statement::bind(const Value::Items& params)
{
    if (std::ssize(params) != sqlite3_bind_parameter_count(_handle))
        return false;
    int marker = 0;
    for (const Value& param : params) {
        if (!_bind(++marker, param))
            return false;
    }
    return true;
}

bool Statement::_bind(int marker, const Value& value)
{
    if (value.isText()) {
        const QByteArray& text = _boundTexts.emplace_back(value.text().toUtf8());
        return sqlite3_bind_text(_handle, marker, text.constData(), int(text.size()), SQLITE_STATIC)
               == SQLITE_OK;
    }
    if (value.isInteger() || value.isFlag())
        return sqlite3_bind_int64(_handle, marker, value.integer()) == SQLITE_OK;
    if (value.isNumber())
        return sqlite3_bind_double(_handle, marker, value.number()) == SQLITE_OK;
    return !value.exists() && sqlite3_bind_null(_handle, marker) == SQLITE_OK;
}

bool Statement::run(Rows& rows)
{
    int status = sqlite3_step(_handle);
    // The columns are known only now: the first step prepares again after a change of the schema.
    const Value::Members emptyRow = status == SQLITE_ROW ? _emptyRow() : Value::Members();
    for (; status == SQLITE_ROW; status = sqlite3_step(_handle)) {
        Value::Members row = emptyRow;
        int index = 0;
        for (Value::Member& member : row)
            member.second = _column(index++);
        rows.push_back(Value::record(std::move(row)));
    }
    return status == SQLITE_DONE;
}

void Statement::reset()
{
    sqlite3_reset(_handle);
    sqlite3_clear_bindings(_handle);
    _boundTexts.clear();
}

Value::Members Statement::_emptyRow() const
{
    Value::Members members;
    for (int index = 0; index < sqlite3_column_count(_handle); ++index)
        members.emplace_back(QString::fromUtf8(sqlite3_column_name(_handle, index)), Value());
    return members;
}

Value Statement::_column(int index) const
{
    switch (sqlite3_column_type(_handle, index)) {
    case SQLITE_NULL: return nullptr;
    case SQLITE_INTEGER: return sqlite3_column_int64(_handle, index);
    case SQLITE_FLOAT: return sqlite3_column_double(_handle, index);
    default:
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(_handle, index));
        return QString::fromUtf8(text, sqlite3_column_bytes(_handle, index));
    }
}

} // namespace qv
