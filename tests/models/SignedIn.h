#pragma once

#include "kit/InstallationTest.h"

namespace qv {

/// A client that holds the service's small sample, on Wednesday 2025-06-18 at 10:00.
struct SignedIn : InstallationTest {
    void SetUp() override
    {
        client.signIn();
        popups.forget();
    }

    LocalId localId(const QString& table, ServerId serverId)
    {
        return client.scalar(Sql("SELECT id FROM % WHERE qv_id = ?", {serverId}).with({Sql::name(table)}))
            .integer();
    }

    MainDm& dm = client.core().dm;
    Controllers& controllers = client.core().controllers;
};

} // namespace qv
