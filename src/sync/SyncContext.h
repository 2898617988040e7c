#pragma once

#include "database/Dbhandler.h"
#include "support/Identity.h"
#include "support/Log.h"
#include "support/Popups.h"
#include "sync/QVAPI.h"
#include "sync/SyncHost.h"

namespace qv {

/// The services that the parts of the synchroniser work with.
struct SyncContext {
    SyncHost& host;
    QVAPI& api;
    Dbhandler& db;
    Identity& identity;
    Popups& popups;
    Log& log;

    Profile& profile() const { return identity.profile; }
    /// A call's fields, with the installation's number on the server added.
    Value withInstall(Value fields = {}) const
    {
        return fields.set("offline_installs_id", profile()["offline_installs_id"]);
    }
    /// Sets one of the two sync dates, in the profile and in the database.
    void storeSyncDate(const QString& column, const QString& date) const
    {
        profile().set(column, date);
        db.aquery(Sql("UPDATE owner_info SET % = ? WHERE qv_id = ?", {date, profile().id()})
                      .with({Sql::name(column)}));
    }
};

} // namespace qv
