#include "sync/ListIndexes.h"

#include "database/FieldSelect.h"
#include "database/Transaction.h"
#include "support/Json.h"
#include "sync/SyncTables.h"

#include <QCryptographicHash>

#include <algorithm>
#include <map>

namespace qv {

namespace {

constexpr int hashLength = 8;

/// By name, the statement that makes the index.
using Indexes = std::map<QString, Sql>;

void want(Indexes& indexes, const QString& table, const std::vector<Sql>& keys)
{
    // A definition may name any table as a relation's target, the client's own too.
    if (keys.empty() || isReservedTable(table))
        return;
    const Sql columns = Sql::join(keys, ", ");
    const QByteArray digest =
        QCryptographicHash::hash(QString(table + u'\n' + columns.text()).toUtf8(), QCryptographicHash::Md5);
    const QString name =
        listIndexPrefix + table + u'_' + QString::fromLatin1(digest.toHex().left(hashLength));
    indexes.emplace(name,
                    "CREATE INDEX " + Sql::name(name) + " ON " + Sql::name(table) + " (" + columns + ")");
}

/// A view's sort keys as far as an index can serve them. The engine of older devices refuses date
/// functions in an index, and a key that is no field, such as a target's priority, is sorted elsewhere.
std::vector<Sql> sortKeys(const TableModel& table, const Value& order)
{
    std::vector<Sql> keys;
    for (const auto& [name, direction] : order.members()) {
        const FieldDefinition* field = table.qvmodel.field(name);
        const QString word = direction.text().toUpper();
        if (!field || !table.column(name) || field->isDate() || field->isDateTime()
            || (word != u"ASC" && word != u"DESC"))
            break;
        keys.push_back(sortExpression(Sql::name(name), *field) + (word == u"ASC" ? " ASC" : " DESC"));
    }
    return keys;
}

/// A view's total is counted over the rows that are live and whose owner or sharing lets them in. An index of
/// just those columns counts them in a fraction of the time that the whole rows take. Its first column is
/// one that neither test looks up alone, so that the engine never prefers it for a sorted page.
void wantOwnersTotal(const TableModel& table, Indexes& indexes)
{
    const QStringList columns{"qv_id", "users_id", "status"};
    if (std::ranges::all_of(columns, [&](const QString& column) { return table.column(column); }))
        want(indexes, table.name, {Sql::name("qv_id"), Sql::name("users_id"), Sql::name("status")});
}

/// The first pages of saved views, which show a few rows of many in their order.
void wantViewOrders(Transaction& tx, Indexes& indexes)
{
    if (!tx.models().find("list_views") || !tx.models().find("object_list"))
        return;
    for (const Value& view :
         tx.rows("SELECT o.database_table AS `table`, v.config AS config FROM list_views v "
                 "JOIN object_list o ON o.qv_id = v.object")) {
        const TableModel* table = tx.models().find(view["table"].text());
        const Value config = fromEscapedJson(view["config"].text()).data;
        if (!table)
            continue;
        want(indexes, table->name, sortKeys(*table, config["order"]));
        wantOwnersTotal(*table, indexes);
    }
}

/// Whether a form lets the user pick the field's record.
bool isPicked(const FieldDefinition& field)
{
    static const QStringList unpicked{"hidden", "none", "view"};
    return !unpicked.contains(field.type, Qt::CaseInsensitive);
}

/// Pickers find a record by the start of its label's fields. The engine matches the start of a text with
/// LIKE through an index that ignores case.
void wantLabelSearches(const TableModels& models, Indexes& indexes)
{
    for (const QString& name : models.names()) {
        for (const FieldDefinition& field : models.find(name)->qvmodel.fields) {
            const TableModel* target = field.rel ? models.find(field.rel->table) : nullptr;
            if (!target || !isPicked(field))
                continue;
            for (const QString& label : field.rel->fields) {
                const Column* column = target->column(label);
                if (column && column->dataType.compare(u"TEXT", Qt::CaseInsensitive) == 0)
                    want(indexes, target->name, {Sql::name(label) + " COLLATE NOCASE"});
            }
        }
    }
}

Rows ours(Transaction& tx)
{
    return tx.rows(
        Sql("SELECT name, tbl_name FROM sqlite_master WHERE type = 'index' AND SUBSTR(name, 1, ?) = ?",
            {qint64(qstrlen(listIndexPrefix)), QString::fromLatin1(listIndexPrefix)}));
}

} // namespace

void buildListIndexes(Transaction& tx)
{
    Indexes wanted;
    wantViewOrders(tx, wanted);
    wantLabelSearches(tx.models(), wanted);

    for (const Value& index : ours(tx)) {
        const QString name = index["name"].text();
        if (wanted.erase(name) == 0)
            tx.query("DROP INDEX " + Sql::name(name));
    }
    for (const auto& [name, statement] : wanted)
        tx.query(statement);
}

void dropListIndexes(Transaction& tx, const QStringList& tables)
{
    for (const Value& index : ours(tx)) {
        if (tables.contains(index["tbl_name"].text()))
            tx.query("DROP INDEX " + Sql::name(index["name"].text()));
    }
}

} // namespace qv
