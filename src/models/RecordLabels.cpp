/*
 * Builds a display text for each requested record by reading its row and filling a template.
 * configOf holds the columns and the template of each object, labelQuery selects those columns for
 * one id, and filled puts the values between the template's fixed words. All the records are read
 * in one transaction, whose list of texts goes to the callback.
 */
#include "models/RecordLabels.h"

#include "database/Dbhandler.h"
#include "database/FieldSelect.h"
#include "support/Numbers.h"

#include <QHash>

namespace qv {
namespace {

struct LabelConfig {
    QStringList columns;
    /// A column's name between vertical bars stands for its value.
    QString labelTemplate;
};

LabelConfig configOf(const QString& object)
{
    static const QHash<QString, LabelConfig> config = {
        {"contacts", {{"first_name", "last_name"}, "|first_name| |last_name|"}},
        {"contact_accounts", {{"name"}, "|name|"}},
        {"expenses",
         {{"category", "amount", "date_of_expense"}, "|category| for $|amount| on |date_of_expense|"}},
        {"events", {{"subject"}, "|subject|"}},
        {"referrals", {{"referral_status", "contacts_id"}, "|referral_status| - |contacts_id_value|"}},
        {"mileage", {{"date"}, "Mileage for |date|"}},
    };
    return config.value(object);
}

Sql labelQuery(const TableModels& models, const TableModel& table, const QStringList& columns, LocalId id)
{
    // The id is selected first so that the select list is never empty, even when the table has
    // none of the configured columns.
    const Sql idColumn = Sql::name(table.name, "id");
    Sql selects = idColumn;
    Sql joins;
    QStringList joined{table.name};
    for (const QString& column : columns) {
        if (!table.column(column))
            continue;
        const FieldSelect field = getFieldSelect(models, table, column, joined);
        selects += ", " + field.select;
        joins += " " + field.join;
    }
    return "SELECT " + selects + " FROM " + Sql::name(table.name) + joins + " WHERE " + idColumn
           + Sql(" = ?", {id});
}

QString filled(const QString& labelTemplate, const Value& row)
{
    // Splitting at the bars leaves the column names at the odd indexes: "Mileage for |date|" gives
    // "Mileage for ", "date" and "". Values go in after the split, so a bar inside a value is not
    // taken for a placeholder.
    QStringList pieces = labelTemplate.split('|');
    for (qsizetype index = 1; index < pieces.size(); index += 2) {
        const QString column = pieces[index];
        // A column that the row lacks, such as one that labelQuery skipped, stays in the text as
        // its placeholder.
        if (!row.has(column))
            pieces[index] = '|' + column + '|';
        else
            pieces[index] = column == "amount" ? number_format(row[column], 2) : row[column].text();
    }
    return pieces.join(QString());
}

QString labelOf(Transaction& tx, const RecordRef& record)
{
    const LabelConfig config = configOf(record.object);
    const TableModel* table = tx.models().find(record.object);
    if (!table || config.columns.isEmpty())
        return {};
    const Rows rows = tx.rows(labelQuery(tx.models(), *table, config.columns, record.id));
    return rows.empty() ? QString() : filled(config.labelTemplate, rows.front());
}

} // namespace

void readRecordLabels(Dbhandler& db, const QList<RecordRef>& records, CallbackOf<QStringList> done)
{
    const auto job = [records](Transaction& tx) {
        QStringList labels;
        for (const RecordRef& record : records)
            labels.append(labelOf(tx, record));
        return labels;
    };
    db.transact(job, std::move(done), "record labels");
}

} // namespace qv
