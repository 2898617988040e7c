#pragma once

#include "app/QVApp.h"
#include "app/Services.h"
#include "app/controllers/Controllers.h"
#include "calendar/QVEvents.h"
#include "database/Dbhandler.h"
#include "models/MainDm.h"
#include "sync/QVAPI.h"
#include "sync/QVSync.h"

namespace qv {

class Storage;

/// Makes and wires every service that has no widgets. Nothing happens until `app.start()`.
///
/// The services refer to each other in circles, so a constructor only keeps the references it is given.
struct Core {
    Core(const Surroundings& surroundings, const Storage& storage);
    ~Core();

    Identity identity;
    QVApp app;
    Dbhandler db;
    QVAPI qvapi;
    QVSync qvsync;
    QVEvents qvevents;
    MainDm dm;
    Controllers controllers;
};

} // namespace qv
