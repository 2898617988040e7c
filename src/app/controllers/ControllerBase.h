#pragma once

#include "support/Guard.h"

namespace qv {

class Dbhandler;
class MainDm;
class Popups;
class StandardModel;
struct Identity;

/// What the controllers need of the session and the window.
class ControllerHost {
public:
    virtual ~ControllerHost() = default;

    /// Counts as something the user did.
    virtual void setActivity() = 0;
    /// Notes the user's default list view of an object for the session; 0 for none.
    virtual void setDefaultListView(const QString& obj, LocalId listView) = 0;
    /// The top screen of the selected tab, if any.
    virtual const QObject* activeView() const = 0;
    /// Pushes the object's record screen with this data on the selected tab.
    virtual void pushRecordView(const QString& obj, const Value& data) = 0;
};

/// What every controller works with. All of it outlives the controllers.
struct ControllerServices {
    ControllerHost& host;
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
    ControllerServices _app;
    CallbackOwner _callbacks;
};

} // namespace qv
