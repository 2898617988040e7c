#pragma once

#include "support/Response.h"

namespace qv {

class Dbhandler;

/// Opens the installation's shared database and creates the tables that it lacks. When the database itself is
/// missing, the user databases go first: nothing is left that would count their failed sign-ins or expire
/// them.
Response openCoreDatabase(Dbhandler& db);

} // namespace qv
