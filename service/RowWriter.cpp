/*
 * Builds JSON text by appending each record to one string as it arrives, with no JSON tree for the
 * rows. add() writes the records and their commas; list() and member() wrap what has gathered so
 * far, so they can be called with no rows too.
 */
#include "service/RowWriter.h"

#include "service/Json.h"

namespace qvservice {

namespace {

void appendQuoted(std::string& out, const char* text)
{
    const char* end = text;
    // The terminating zero is below ' ' and ends the scan as well. The cast keeps UTF-8 bytes from
    // 0x80 up from counting as negative. Only text with a character to escape takes the slower
    // jsonText().
    while (static_cast<unsigned char>(*end) >= ' ' && *end != '"' && *end != '\\')
        ++end;
    if (*end)
        out += jsonText(text);
    else
        out.append("\"").append(text).append("\"");
}

} // namespace

RowWriter::RowWriter(const Table& table, Shape shape, bool numbersAsText)
    : _table(table), _named(shape == Shape::Named), _numbersAsText(numbersAsText)
{}

void RowWriter::add(const Cursor& record)
{
    if (_count++ > 0)
        _rows += ',';
    _rows += _named ? '{' : '[';
    int position = 0;
    for (const Column& column : _table.columns) {
        if (position > 0)
            _rows += ',';
        if (_named) {
            appendQuoted(_rows, column.name.c_str());
            _rows += ':';
        }
        _addValue(column, record.text(position++));
    }
    _rows += _named ? '}' : ']';
}

std::string RowWriter::member() const
{
    std::vector<std::string> fields;
    for (const Column& column : _table.columns)
        fields.push_back(column.name);
    return jsonText(_table.name) + R"(:{"numrows":)" + std::to_string(_count) + R"(,"fields":)"
           + jsonText(fields) + R"(,"rows":)" + list() + "}";
}

void RowWriter::_addValue(const Column& column, const char* value)
{
    // An empty integer stays quoted as "", since writing nothing would break the JSON. Otherwise
    // 12 goes out bare here, or as "12" when numbers are sent as text.
    const bool number = column.kind == Column::Kind::Integer && !_numbersAsText && *value;
    // Stored text that does not parse is sent as a quoted string, so one bad value cannot spoil
    // the whole reply.
    const bool nested = column.kind == Column::Kind::Json && !parseJson(value).is_discarded();
    if (number || nested)
        _rows += value;
    else
        appendQuoted(_rows, value);
}

} // namespace qvservice
