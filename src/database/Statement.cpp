/*
 * Carries values into a prepared SQLite statement and rows out of it. The constructor sorts the
 * statement by its first word, which later decides whether changes and a new id are reported. The
 * calls go in the order bind(), run(), reset(). Between the first and the last the engine holds
 * pointers into `_boundTexts`, so those buffers must not change until reset() has cleared the
 * bindings.
 */
#include "database/Statement.h"

#include <QSet>
#include <QStringEncoder>

#include <sqlite3.h>

namespace qv {

namespace {

constexpr size_t keptTextBytes = 4096;

} // namespace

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
    // SQLite would take a marker without a value as NULL in silence, so the counts have to match.
    if (std::ssize(params) != sqlite3_bind_parameter_count(_handle))
        return false;
    if (_boundTexts.size() < params.size())
        _boundTexts.resize(params.size());
    // Markers count from 1 and buffers from 0, hence the `marker - 1` in _bind().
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
        const QString text = value.text();
        std::vector<char>& buffer = _boundTexts[size_t(marker - 1)];
        QStringEncoder encoder(QStringEncoder::Utf8, QStringEncoder::Flag::Stateless);
        // The extra byte makes sure that an empty text has a buffer too: sqlite3_bind_text()
        // stores a null pointer as NULL, not as ''.
        buffer.resize(size_t(encoder.requiredSpace(text.size())) + 1);
        qsizetype size = encoder.appendToBuffer(buffer.data(), text) - buffer.data();
        // A lone surrogate is stored as toUtf8() writes it, as it always was.
        if (encoder.hasError()) {
            const QByteArray exact = text.toUtf8();
            buffer.assign(exact.begin(), exact.end());
            size = exact.size();
        }
        return sqlite3_bind_text(_handle, marker, buffer.data(), int(size), SQLITE_STATIC) == SQLITE_OK;
    }
    if (value.isInteger() || value.isFlag())
        return sqlite3_bind_int64(_handle, marker, value.integer()) == SQLITE_OK;
    if (value.isNumber())
        return sqlite3_bind_double(_handle, marker, value.number()) == SQLITE_OK;
    // Only a value that does not exist becomes NULL. A list or a record gets here as well, and
    // fails.
    return !value.exists() && sqlite3_bind_null(_handle, marker) == SQLITE_OK;
}

bool Statement::run(Rows& rows)
{
    int status = sqlite3_step(_handle);
    // The columns are known only now: the first step prepares again after a change of the schema.
    const Value::Members emptyRow = status == SQLITE_ROW ? _emptyRow() : Value::Members();
    // Two columns may share a name, as in a join: the later one stands.
    QSet<QString> names;
    for (const Value::Member& member : emptyRow)
        names.insert(member.first);
    // `SELECT a.id, b.id` yields two members but one name, so its rows take the way through
    // record(). The names are the same for the whole run, so one check before the loop is enough.
    const bool isDistinct = names.size() == std::ssize(emptyRow);
    for (; status == SQLITE_ROW; status = sqlite3_step(_handle)) {
        Value::Members row = emptyRow;
        int index = 0;
        for (Value::Member& member : row)
            member.second = _column(index++);
        rows.push_back(isDistinct ? Value::distinctRecord(std::move(row)) : Value::record(std::move(row)));
    }
    // Any other status is an error or a lock. Rows read before it stay in `rows`.
    return status == SQLITE_DONE;
}

void Statement::reset()
{
    sqlite3_reset(_handle);
    // sqlite3_reset() alone keeps the bindings, and with them the pointers into the buffers.
    sqlite3_clear_bindings(_handle);
    // A cached statement would otherwise hold on to the longest text that it ever bound.
    for (std::vector<char>& buffer : _boundTexts) {
        if (buffer.capacity() > keptTextBytes)
            buffer = {};
    }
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
        // Texts and blobs both end here. The size is asked for after the text, because fetching
        // the text may convert the value and change its length. Passing the size also keeps what
        // follows a NUL.
        return QString::fromUtf8(text, sqlite3_column_bytes(_handle, index));
    }
}

} // namespace qv
