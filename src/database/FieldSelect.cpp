/*
 * Builds the SQL with which one field is read, searched, sorted and labelled. `getFieldSelect`
 * tells apart dates, relations whose table is on the device, other relations and plain columns, in
 * that order. A relation it can follow gets a join under an alias of its own, and the caller's
 * `joined` list carries the aliases from field to field, so one list has to serve a whole
 * statement. Labels pass through `labelFields` first, so that `labelOf` names only columns that a
 * known table has.
 */
#include "database/FieldSelect.h"

#include "database/TableModel.h"

#include <algorithm>

namespace qv {

namespace {

Sql formatted(const char* format, const Sql& column)
{
    return "strftime('" + Sql(format) + "', " + column + ")";
}

Sql shownDate(const Sql& column)
{
    // A zero date is no date to strftime and would give NULL, so it and the empty text become ''.
    // A NULL column takes the ELSE branch and stays NULL.
    return Sql("CASE WHEN % IN ('0000-00-00', '') THEN '' ELSE % END")
        .with({column, formatted("%m/%d/%Y", column)});
}

Sql shownDateTime(const Sql& column)
{
    const Sql hour = formatted("%H", column);
    // Hours are compared as two-digit texts. At 15:07 the subtraction gives 3 and the whole reads
    // "03/05/2024 3:07 PM"; 00:30 gives "12:30 AM", and 12:30 keeps its 12 and gets PM, being
    // above '11'.
    const Sql clockHour = Sql("CASE WHEN % = '00' THEN '12' WHEN % > '12' THEN % - 12 ELSE % END")
                              .with({hour, hour, hour, hour});
    return Sql("CASE WHEN % IN ('0000-00-00 00:00:00', '') THEN '' "
               "ELSE % || % || % || CASE WHEN % > '11' THEN ' PM' ELSE ' AM' END END")
        .with({column, formatted("%m/%d/%Y ", column), clockHour, formatted(":%M", column), hour});
}

QString unusedAlias(QString alias, const QStringList& joined)
{
    // The numbers pile up: with "users" and "users1" taken, the result is "users12". Case is
    // ignored because the engine ignores it in names.
    for (int counter = 1; joined.contains(alias, Qt::CaseInsensitive); ++counter)
        alias += QString::number(counter);
    return alias;
}

FieldSelect relationSelect(const TableModels& models, const Sql& column, const QString& field,
                           const Relation& rel, QStringList& joined)
{
    const QString alias = unusedAlias(rel.table, joined);
    joined << alias;

    const Sql label = labelOf(alias, labelFields(models, rel));
    const Sql key = Sql::name(alias, rel.on);
    const Sql source =
        alias == rel.table ? Sql::name(alias) : Sql::name(rel.table) + " as " + Sql::name(alias);
    // The field is read from the joined row, not from the stored column, so it is NULL when no
    // related row matches; `readRecord` relies on that. The label is then the empty text.
    return {.select = Sql("% AS %, % AS %").with({key, Sql::name(field), label, Sql::name(field + "_value")}),
            .col = label,
            .join = Sql("LEFT JOIN % ON % = %").with({source, key, column}),
            .alias = alias};
}

} // namespace

bool isNumberField(const QString& dbtype)
{
    // A type without a bracket, such as "int", does not count as a number, while "bigint(20)
    // unsigned" does, since only the text before the bracket is looked at.
    const qsizetype bracket = dbtype.lastIndexOf(u'(');
    const QString name = dbtype.left(bracket);
    return bracket >= 0 && (name == u"float" || name == u"double" || name.endsWith(u"int"));
}

Sql sortExpression(const Sql& column, const FieldDefinition& field)
{
    if (field.isDate())
        return "date(" + column + ")";
    if (field.isDateTime())
        return "datetime(" + column + ")";
    // LOWER makes text of its argument, which would put 10 before 9, so number columns go without
    // it.
    return isNumberField(field.dbtype) ? column : "LOWER(" + column + ")";
}

Sql labelOf(const QString& table, const QStringList& columns)
{
    std::vector<Sql> parts;
    for (const QString& column : columns)
        parts.push_back(Sql::name(table, column));
    // Joining with NULL gives NULL in SQL, so one absent part empties the whole label.
    return parts.empty() ? "''" : "COALESCE(" + Sql::join(parts, " || ' ' || ") + ", '')";
}

QStringList labelFields(const TableModels& models, const Relation& rel)
{
    const TableModel* target = models.find(rel.table);
    if (!target)
        return rel.fields;
    // The engine's names ignore case.
    const auto has = [target](const QString& name) {
        return std::ranges::any_of(target->fields, [&name](const Column& column) {
            return column.name.compare(name, Qt::CaseInsensitive) == 0;
        });
    };
    QStringList kept;
    std::ranges::copy_if(rel.fields, std::back_inserter(kept), has);
    return kept;
}

const Relation* followedRelation(const TableModels& models, const FieldDefinition& field)
{
    return field.rel && models.contains(field.rel->table) ? &*field.rel : nullptr;
}

FieldSelect getFieldSelect(const TableModels& models, const TableModel& table, const QString& field,
                           QStringList& joined)
{
    // Stands in for a field that has no definition, which is then read as a plain column.
    static const FieldDefinition undefined;
    const FieldDefinition* found = table.qvmodel.field(field);
    const FieldDefinition& definition = found ? *found : undefined;
    const Sql column = Sql::name(table.name, field);

    if (definition.isDate() || definition.isDateTime()) {
        const Sql shown = definition.isDate() ? shownDate(column) : shownDateTime(column);
        return {.select = shown + " AS " + Sql::name(field), .col = shown};
    }
    if (const Relation* rel = followedRelation(models, definition))
        return relationSelect(models, column, field, *rel, joined);
    // The empty label keeps both columns in the result, as for a relation that is joined.
    if (definition.rel)
        return {.select =
                    Sql("% AS %, '' AS %").with({column, Sql::name(field), Sql::name(field + "_value")})};

    const Column* stored = table.column(field);
    // Keys and whole numbers are left out of the text search; a field whose column is unknown is
    // not.
    const bool isSearched = !definition.primary && !(stored && stored->isWholeNumber());
    return {.select = column + " AS " + Sql::name(field), .col = isSearched ? column : Sql()};
}

} // namespace qv
