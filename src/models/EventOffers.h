#pragma once

#include "support/Response.h"

namespace qv {

class Dbhandler;

/// A contact that the event screen may invite.
struct RelatedContact {
    LocalId id = 0;
    QString label;
};

/// What the event screen offers once an account is chosen: the account's contacts as attendees, and its
/// address. Answers on the main thread; the caller guards `done` against its own end.
class EventOffers {
public:
    explicit EventOffers(Dbhandler& db) : _db(db) {}

    /// The live contacts of the account and of the accounts below it, each once, less the contacts
    /// `attending` (local ids). By last name, then first name.
    void getRelatedContacts(LocalId account, const Value::Items& attending,
                            CallbackOf<QList<RelatedContact>> done) const;
    /// How many `getRelatedContacts` would give.
    void countRelatedContacts(LocalId account, const Value::Items& attending, CallbackOf<qint64> done) const;
    /// The account's `address_1`, `address_2`, `city`, `state` and `zip`; fails with "Record not found." when
    /// there is no such account.
    void getAccountAddress(LocalId account, Callback done) const;

private:
    Dbhandler& _db;
};

} // namespace qv
