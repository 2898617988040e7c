#pragma once

#include "app/session/RecentItem.h"

#include <QList>

namespace qv {

class Dbhandler;

/// The records that the user opened last, newest first. The list changes at once; the table `recent_items`
/// follows, and a failure there is not reported.
class RecentList {
public:
    static constexpr int recentItemsLimit = 100;

    explicit RecentList(Dbhandler& db) : _db(db) {}

    /// Replaces the list by these rows of the table.
    void load(const Rows& rows);
    void setRecentItem(const QString& obj, LocalId recordId);
    void removeRecentItem(const QString& obj, LocalId recordId);

    QList<RecentItem> entries;

private:
    qsizetype _indexOf(const QString& obj, LocalId recordId) const;

    Dbhandler& _db;
};

} // namespace qv
