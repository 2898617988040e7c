#pragma once

#include "app/session/RecentItem.h"
#include "support/Response.h"

#include <QList>

namespace qv {

class Dbhandler;

/// Gives each item the label that its record has now; an item whose record is gone gets none.
void lookUpLabels(Dbhandler& db, const QList<RecentItem>& items, CallbackOf<QList<RecentItem>> done);

} // namespace qv
