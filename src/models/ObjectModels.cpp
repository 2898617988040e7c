/*
 * Configures the models that need little beyond the standard one, mostly in their constructors:
 * cell renderers by column and the fields that complete as the user types. Accounts and contacts
 * share a base that renders addresses and telephone numbers and names the signed-in user as the
 * owner of new records.
 */
#include "models/ObjectModels.h"

#include "support/Profile.h"

namespace qv {

DirectoryModel::DirectoryModel(QString obj, const QStringList& telephoneColumns, Dbhandler& db,
                               Identity& identity)
    : StandardModel(std::move(obj), db, identity)
{
    _opt.renderers = {{"address_1", CellKind::Maps}, {"address_2", CellKind::Maps}};
    for (const QString& column : telephoneColumns)
        _opt.renderers[column] = CellKind::Telephone;
}

// Answers before it returns, because the profile already holds both the id and the name shown for
// it.
void DirectoryModel::getDefaultData(Callback done, const Value&)
{
    done(Responses::success(
        Value::record({{"users_id", profile().id()}, {"users_id_value", profile().fullName()}})));
}

AccountsModel::AccountsModel(Dbhandler& db, Identity& identity)
    : DirectoryModel("contact_accounts", {"phone_1", "phone_2", "telephone2"}, db, identity)
{
    _autoCompleteFields = {"name"};
}

// The telephone columns differ from those of accounts, which is why each subclass passes its own.
ContactsModel::ContactsModel(Dbhandler& db, Identity& identity)
    : DirectoryModel("contacts", {"mobile", "work"}, db, identity)
{}

ExpensesMileageModel::ExpensesMileageModel(Dbhandler& db, Identity& identity)
    : StandardModel("expenses_mileage", db, identity)
{
    _autoCompleteFields = {"miles"};
}

ReferralsModel::ReferralsModel(Dbhandler& db, Identity& identity) : StandardModel("referrals", db, identity)
{
    _autoCompleteFields = {"referral_status", "contacts_id"};
}

UsersModel::UsersModel(Dbhandler& db, Identity& identity) : StandardModel("users", db, identity) {}

} // namespace qv
