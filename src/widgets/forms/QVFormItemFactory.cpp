/*
 * Picks the class of form item for a field by testing its definition in a fixed order: relation,
 * column type, declared type and last the field's name. The first test that fits decides.
 * `newItem` looks the definition up and calls the maker that `makerFor` returns.
 */
#include "widgets/forms/QVFormItemFactory.h"

#include "database/Dbhandler.h"
#include "database/FieldSelect.h"
#include "widgets/Context.h"
#include "widgets/forms/QVFormItemChecks.h"
#include "widgets/forms/QVFormItemDate.h"
#include "widgets/forms/QVFormItemEmail.h"
#include "widgets/forms/QVFormItemMappableAddress.h"
#include "widgets/forms/QVFormItemNumber.h"
#include "widgets/forms/QVFormItemPhone.h"
#include "widgets/forms/QVFormItemPlain.h"
#include "widgets/forms/QVFormItemRadio.h"
#include "widgets/forms/QVFormItemRelationship.h"
#include "widgets/forms/QVFormItemSelect.h"
#include "widgets/forms/QVFormItemTextarea.h"

#include <QRegularExpression>

namespace qv {

namespace {

using Maker = QVFormItem* (*)(const QString& obj, const QString& field, const Value& data);

// Gives each constructor a plain function of one signature, so that the table can hold them all as
// `Maker`.
template <class Item>
QVFormItem* make(const QString& obj, const QString& field, const Value& data)
{
    return new Item(obj, field, data);
}

Maker makerFor(const FieldDefinition& definition, const TableModels& models)
{
    // Matches anywhere in the column type, as in "bigint(20)"; "int(11)" and "tinyint(1)" do not
    // match and go on to the declared type.
    static const QRegularExpression numericColumn("smallint|mediumint|bigint");
    static const QHash<QString, Maker> byType{
        {"number", make<QVFormItemNumber>},     {"integer", make<QVFormItemNumber>},
        {"select", make<QVFormItemSelect>},     {"list", make<QVFormItemSelect>},
        {"datetime", make<QVFormItemDateTime>}, {"timestamp", make<QVFormItemDateTime>},
        {"textarea", make<QVFormItemTextarea>}, {"text area", make<QVFormItemTextarea>},
        {"checks", make<QVFormItemChecks>},     {"checkboxes", make<QVFormItemChecks>},
        {"date", make<QVFormItemDate>},         {"phone", make<QVFormItemPhone>},
        {"radio", make<QVFormItemRadio>},       {"plain", make<QVFormItemPlain>},
    };
    const QString type = definition.type.toLower();
    const QString name = definition.name.toLower();

    if (followedRelation(models, definition))
        return make<QVFormItemRelationship>;
    // Nothing can be picked from a table that the device does not keep: the stored value is only shown.
    if (definition.rel)
        return make<QVFormItemPlain>;
    // Comes before the table, so a "select" over a smallint column still gets a number item.
    if (definition.dbtype.contains(numericColumn))
        return make<QVFormItemNumber>;
    if (byType.contains(type))
        return byType[type];
    // Names count only for types outside the table. With type "text", "email_address" becomes an
    // e-mail item, as this test precedes the one for addresses.
    if (name.contains("email") || name.contains("e-mail"))
        return make<QVFormItemEmail>;
    if (name.contains("address") && (type == u"text" || type == u"textbox"))
        return make<QVFormItemMappableAddress>;
    return make<QVFormItem>;
}

} // namespace

QVFormItem* QVFormItemFactory::newItem(const QString& obj, const QString& field, const Value& data)
{
    const TableModels& models = injectContext().db.models();
    const FieldDefinition* definition = models.field(obj, field);
    // An unknown field still gets an item, the plain line of text. The caller receives it from a
    // bare `new` and has to give it an owner.
    return (definition ? makerFor(*definition, models) : make<QVFormItem>)(obj, field, data);
}

} // namespace qv
