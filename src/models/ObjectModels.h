#pragma once

#include "models/StandardModel.h"

/// The models that differ from the standard one only in their labels, cells and defaults.

namespace qv {

/// An object with telephone numbers and an address, whose new records belong to the signed-in user.
class DirectoryModel : public StandardModel {
public:
    void getDefaultData(Callback done, const Value& pushData = {}) override;

protected:
    DirectoryModel(QString obj, const QStringList& telephoneColumns, Dbhandler& db, Identity& identity);
};

class AccountsModel : public DirectoryModel {
public:
    AccountsModel(Dbhandler& db, Identity& identity);
};

class ContactsModel : public DirectoryModel {
public:
    ContactsModel(Dbhandler& db, Identity& identity);
};

class ExpensesMileageModel : public StandardModel {
public:
    ExpensesMileageModel(Dbhandler& db, Identity& identity);
};

class ReferralsModel : public StandardModel {
public:
    ReferralsModel(Dbhandler& db, Identity& identity);
};

class UsersModel : public StandardModel {
public:
    UsersModel(Dbhandler& db, Identity& identity);
};

} // namespace qv
