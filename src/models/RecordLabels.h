#pragma once

#include "support/Response.h"

#include <QList>

namespace qv {

class Dbhandler;

/// A record of the user's database, named by its table.
struct RecordRef {
    QString object;
    LocalId id = 0;
};

/// The texts by which the dashboard and the lists name records: a contact's first and last name, an account's
/// name, an expense's category, amount and date, and so on. One for each record, in order; the text of a
/// record that is gone, or of an object that has none, is empty.
void readRecordLabels(Dbhandler& db, const QList<RecordRef>& records, CallbackOf<QStringList> done);

} // namespace qv
