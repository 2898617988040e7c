#pragma once

#include "support/Identity.h"

namespace qv {

class AppWindow;
class Clock;
class Dbhandler;
class Device;
class HttpClient;
class Popups;
class QVAPI;
class QVSync;
struct Settings;

/// What the application stands in: the real device and window, or a test's. All of it outlives the Core,
/// which calls neither `popups` nor `window` before it is started.
struct Surroundings {
    const Settings& settings;
    Clock& clock;
    HttpClient& http;
    Device& device;
    Popups& popups;
    AppWindow& window;
};

/// What the session asks of the object models and their controllers.
struct ModelHooks {
    Action loadListViews;
    Action clearQuickNotes;
    /// Forgets everything that belonged to the user.
    Action onSignOut;
};

/// Everything that the application controller works with.
struct Services : Surroundings {
    Identity& identity;
    Dbhandler& db;
    QVAPI& qvapi;
    QVSync& qvsync;
    ModelHooks models;
};

} // namespace qv
