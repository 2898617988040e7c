#include "app/Core.h"

namespace qv {

Core::Core(const Surroundings& surroundings, const Storage& storage)
    : app({surroundings, identity, db, qvapi, qvsync, {[] {}, [] {}, [] {}}}),
      db(storage, identity, app.log()),
      qvapi(app.apiHost(), surroundings.settings, surroundings.http, identity, surroundings.popups),
      qvsync(app.syncHost(), qvapi, db, identity, surroundings.clock, surroundings.popups, app.log())
{}

Core::~Core() = default;

} // namespace qv
