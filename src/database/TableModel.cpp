/*
 * Looks up tables, columns and field definitions, with a defined answer for names that are not
 * known. The questions on fields go through field(), and that through operator[], so an unknown
 * table behaves like one whose fields have no definitions.
 */
#include "database/TableModel.h"

#include "support/Texts.h"

#include <algorithm>

namespace qv {

// Case does not matter, but the whole declaration has to match: "integer" is a whole number, "INT"
// is not.
bool Column::isWholeNumber() const
{
    const QString type = dataType.toUpper();
    return type == u"INTEGER" || type == u"NUMERIC";
}

const Column* TableModel::column(const QString& columnName) const
{
    const auto found = std::ranges::find(fields, columnName, &Column::name);
    return found == fields.end() ? nullptr : &*found;
}

const TableModel* TableModels::find(const QString& table) const
{
    const auto found = _tables.constFind(table);
    return found == _tables.cend() ? nullptr : &*found;
}

const TableModel& TableModels::operator[](const QString& table) const
{
    // Static, because the reference that is returned has to outlive the call.
    static const TableModel unknown;
    const TableModel* model = find(table);
    return model ? *model : unknown;
}

const FieldDefinition* TableModels::field(const QString& table, const QString& field) const
{
    return (*this)[table].qvmodel.field(field);
}

bool TableModels::fieldIsViewable(const QString& table, const QString& field, qint64 userLevel) const
{
    const FieldDefinition* definition = this->field(table, field);
    // A field without a definition is not viewable, and by the same test below not required.
    return definition && definition->isViewable(userLevel);
}

bool TableModels::fieldIsRequired(const QString& table, const QString& field) const
{
    const FieldDefinition* definition = this->field(table, field);
    return definition && definition->required;
}

QStringList TableModels::getOptions(const QString& table, const QString& field) const
{
    const FieldDefinition* definition = this->field(table, field);
    return definition ? definition->options : QStringList();
}

QString TableModels::getLabel(const QString& table, bool lowerCase) const
{
    // contains() comes first, so find() cannot return null here.
    const QString label = contains(table) ? ucfirst(find(table)->singular) : "Record";
    return lowerCase ? label.toLower() : label;
}

QString TableModels::getLabelPlural(const QString& table, bool lowerCase) const
{
    const QString label = contains(table) ? ucfirst(find(table)->label) : QString(table + u's');
    return lowerCase ? label.toLower() : label;
}

QString getTableName(const QString& name)
{
    // "account.users" has its dot at 7, so the name starts at 8: "users". Without a dot indexOf()
    // gives -1, and the whole name is kept.
    return name.sliced(name.indexOf(u'.') + 1);
}

QString getTableString(const Value& objectListRow)
{
    const QString database = objectListRow["database_name"].text();
    const QString table = objectListRow["database_table"].text();
    // `contacts` in `crm` becomes "crm.contacts". A table called `users`, and whatever lies in
    // `account`, goes without the prefix.
    return table == u"users" || database == u"account" ? table : QString(database + u'.' + table);
}

} // namespace qv
