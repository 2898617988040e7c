/*
 * Wires the services in the order in which `Core` declares them. `app` comes before `db` because
 * later constructors take its log and hosts, so it receives references to objects that are not
 * built yet.
 */
#include "app/Core.h"

namespace qv {
namespace {

// The lambdas look up `controllers` and `dm` only when called, after both exist.
ModelHooks modelHooks(Core& core)
{
    return {.loadListViews = [&core] { core.controllers.callControl<GetListViewsAction>(); },
            .clearQuickNotes = [&core] { core.dm.clearQuickNotes(); },
            .onSignOut = [&core] { core.dm.onSignOut(); }};
}

} // namespace

Core::Core(const Surroundings& surroundings, const Storage& storage)
    : app({surroundings, identity, db, qvapi, qvsync, modelHooks(*this)}), db(storage, identity, app.log()),
      qvapi(app.apiHost(), surroundings.settings, surroundings.http, identity, surroundings.popups),
      qvsync(app.syncHost(), qvapi, db, identity, surroundings.clock, surroundings.popups, app.log()),
      qvevents(db, qvsync, identity, app.log()),
      dm(db, identity, qvevents, qvsync, app.syncHost(), surroundings.popups),
      controllers({app, surroundings.window, dm, db, identity, surroundings.popups})
{}

Core::~Core() = default;

} // namespace qv
