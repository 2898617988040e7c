#pragma once

#include "database/QueryResult.h"

#include <QDateTime>

namespace qv {

class Dbhandler;
class Sql;
struct Identity;

/// The dashboard's figures and recent items. It holds no state: make one where it is needed.
class DashboardReads {
public:
    DashboardReads(Dbhandler& db, const Identity& identity);

    /// The live accounts that the user owns or that are shared with the user, each once.
    void getAccountCount(CallbackOf<qint64> done) const;
    void getContactsCount(CallbackOf<qint64> done) const;
    /// The live events of all owners that start or end during the user's day.
    void getTodaysEventCount(CallbackOf<qint64> done) const;
    /// The user's live referrals from the day of 48 hours ago to today.
    void getRecentReferralsCount(CallbackOf<qint64> done) const;
    /// The same referrals from the day of `hours` before last midnight on: `id`, `contacts_id`, `contact`,
    /// `referral_status`.
    void getRecentReferrals(int hours, CallbackOf<QueryResult> done) const;
    /// This month's live expenses of all owners, newest first: `id`, `users_id`, `user`, `date_of_expense`,
    /// `amount`, `category`, `business_purpose`.
    void getMTDExpenses(CallbackOf<QueryResult> done) const;
    /// The ten newest `recent_items` rows.
    void getRecentItems(CallbackOf<QueryResult> done) const;
    void getRecentItemsFrom(CallbackOf<QueryResult> done, const QString& obj) const;

private:
    void _countOwnOrShared(const QString& table, CallbackOf<qint64> done) const;
    Sql _referralsSince(const QDateTime& time) const;
    void _count(const Sql& sql, CallbackOf<qint64> done) const;

    Dbhandler& _db;
    const Identity& _identity;
};

} // namespace qv
