/*
 * Builds the dashboard's SQL for the signed-in user and hands it to the user's database, which
 * answers later through the callback. Figures go through one counting helper that takes a single
 * value, while lists go straight to `aquery` with a name for the log. Conditions that several
 * reads share, for ownership and for the referral window, are built in one place. The user's id,
 * day and time zone are read from the profile when a read is called.
 */
#include "database/DashboardReads.h"

#include "database/Dbhandler.h"
#include "support/Days.h"
#include "support/Identity.h"

namespace qv {

namespace {
constexpr qint64 referralWindowSeconds = 48 * 3600;
}

DashboardReads::DashboardReads(Dbhandler& db, const Identity& identity) : _db(db), _identity(identity) {}

void DashboardReads::getAccountCount(CallbackOf<qint64> done) const
{
    _countOwnOrShared("contact_accounts", std::move(done));
}

void DashboardReads::getContactsCount(CallbackOf<qint64> done) const
{
    _countOwnOrShared("contacts", std::move(done));
}

void DashboardReads::getTodaysEventCount(CallbackOf<qint64> done) const
{
    // The day is the user's, and events are stored on the server's clock.
    const TimeZone zone = _identity.profile.timeZone();
    // Each midnight is converted by itself, so a day on which the user's clocks change gets its
    // true length of 23 or 25 hours.
    const auto startOf = [zone](QDate day) {
        return convertDate(pdate(dbDate, day) + " 00:00:00", Shift::ToServer, zone);
    };
    const QDate today = userToday(zone);
    const QString from = startOf(today);
    const QString until = startOf(today.addDays(1));
    _count({"SELECT COUNT(*) FROM events WHERE status = 1 AND ("
            "(datetime(`start`) >= ? AND datetime(`start`) < ?) OR (datetime(`end`) >= ? AND datetime(`end`) "
            "< ?))",
            {from, until, from, until}},
           std::move(done));
}

void DashboardReads::getRecentReferralsCount(CallbackOf<qint64> done) const
{
    const QDateTime present = userNow(_identity.profile.timeZone());
    // On 10 March at 15:00 this goes back to 8 March at 15:00, of which `_referralsSince` keeps
    // the date, so the whole of 8, 9 and 10 March counts.
    _count("SELECT COUNT(*) FROM referrals r WHERE "
               + _referralsSince(present.addSecs(-referralWindowSeconds)),
           std::move(done));
}

void DashboardReads::getRecentReferrals(int hours, CallbackOf<QueryResult> done) const
{
    // The hours are taken off a midnight in UTC, which has no clock changes: from 10 March, 48
    // hours lead to 8 March, and a single hour already to 9 March. The left join keeps a referral
    // that has no stored contact.
    _db.aquery(
        "SELECT r.id id, c.id contacts_id, r.referral_status referral_status, CASE WHEN c.id IS NULL "
        "THEN '(Unassigned)' ELSE IFNULL(c.first_name, '') || ' ' || IFNULL(c.last_name, '') END contact "
        "FROM referrals r LEFT JOIN contacts c ON c.id = r.contacts_id WHERE "
            + _referralsSince(
                QDateTime(_identity.profile.today(), QTime(0, 0), Qt::UTC).addSecs(-hours * 3600))
            + " ORDER BY r.id",
        std::move(done), "QVRecentReferralsView");
}

/// A referral counts on the day of its admission or rejection, and until then on the day it was entered.
/// `time` is on the user's clock, as the day that ends the window.
Sql DashboardReads::_referralsSince(const QDateTime& time) const
{
    // Both ends of the range count. A missing date gives NULL and drops the row, so an admitted
    // referral without `soc_date` is not found even if it was entered today. The statement around
    // this text must call `referrals` by the alias `r`.
    return {"r.status = 1 AND r.users_id = ? AND date(CASE r.referral_status WHEN 'Admit' THEN r.soc_date "
            "WHEN 'Non-Admit' THEN r.reject_date ELSE r.date_entered END) BETWEEN ? AND ?",
            {_identity.profile.id(), pdate(dbDate, time), pdate(dbDate, _identity.profile.today())}};
}

void DashboardReads::getMTDExpenses(CallbackOf<QueryResult> done) const
{
    const QDate today = _identity.profile.today();
    // For any day of February 2024 the bounds are 2024-02-01 and 2024-02-29, so expenses dated
    // later in the month count too. The id settles the order within one day.
    _db.aquery({"SELECT e.id AS id, COALESCE(u.id, 0) AS users_id, "
                "COALESCE(u.first_name || ' ' || u.last_name, '') AS user, "
                "strftime('%m/%d/%Y', e.date_of_expense) AS date_of_expense, "
                "e.amount AS amount, e.category AS category, e.business_purpose AS business_purpose "
                "FROM expenses e LEFT JOIN users u ON u.qv_id = e.users_id "
                "WHERE e.status = 1 AND date(e.date_of_expense) BETWEEN ? AND ? "
                "ORDER BY date(e.date_of_expense) DESC, e.id DESC",
                {pdate("Y-m-01", today), pdate("Y-m-t", today)}},
               std::move(done), "Dbhandler::getMTDExpenses");
}

void DashboardReads::getRecentItems(CallbackOf<QueryResult> done) const
{
    _db.aquery("SELECT * FROM recent_items ORDER BY id DESC LIMIT 10", std::move(done),
               "Dbhandler::getRecentItems");
}

void DashboardReads::getRecentItemsFrom(CallbackOf<QueryResult> done, const QString& obj) const
{
    _db.aquery({"SELECT * FROM recent_items WHERE object = ? ORDER BY id DESC LIMIT 10", {obj}},
               std::move(done), "Dbhandler::getRecentItemsFrom");
}

void DashboardReads::_countOwnOrShared(const QString& table, CallbackOf<qint64> done) const
{
    const ServerId me = _identity.profile.id();
    // The table goes in twice: as a name in place of `%`, and as the value to find in `object`.
    // IN, unlike a join, counts a record once even when several permission rows share it.
    _count(Sql("SELECT COUNT(*) FROM % WHERE status = 1 AND (users_id = ? OR qv_id IN "
               "(SELECT object_id FROM object_permissions WHERE object = ? AND users_id = ?))",
               {me, table, me})
               .with({Sql::name(table)}),
           std::move(done));
}

void DashboardReads::_count(const Sql& sql, CallbackOf<qint64> done) const
{
    _db.transact([sql](Transaction& tx) { return tx.scalar(sql).integer(); }, std::move(done),
                 "Dashboard count");
}

} // namespace qv
