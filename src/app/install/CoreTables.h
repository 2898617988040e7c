#pragma once

#include "support/Response.h"

namespace qv {

class Dbhandler;

/// Opens the installation's shared database and creates the tables that it lacks.
///
/// Nothing that could still be read is deleted, but nothing that can no longer be read may keep the user out:
/// new keys set every database made with the old ones aside, and a shared database that cannot be read is set
/// aside and made anew. The answer is then the sentence that tells the user so, else an empty text. The user
/// databases that a new shared database finds start their lifetimes afresh.
ResponseOf<QString> openCoreDatabase(Dbhandler& db);

} // namespace qv
