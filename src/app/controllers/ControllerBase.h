#pragma once

#include "support/Guard.h"

namespace qv {

class AppWindow;
class Dbhandler;
class MainDm;
class Popups;
class QVApp;
struct Identity;

/// What every controller works with. All of it outlives the controllers.
struct ControllerServices {
    QVApp& app;
    AppWindow& window;
    MainDm& dm;
    Dbhandler& db;
    Identity& identity;
    Popups& popups;
};

/// A controller fetches what a screen asks for. Its `process` returns at once; nothing is answered after
/// sign-out.
class ControllerBase {
public:
    explicit ControllerBase(const ControllerServices& services);

protected:
    const ControllerServices _services;
    CallbackOwner _callbacks;
};

} // namespace qv
