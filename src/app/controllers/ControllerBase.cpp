/*
 * Ties a controller's callbacks to the sign-in, beside its own copy of the services.
 */
#include "app/controllers/ControllerBase.h"

#include "support/Identity.h"

namespace qv {

ControllerBase::ControllerBase(const ControllerServices& services)
    : _services(services), _callbacks(&services.identity.signIn)
{}

} // namespace qv
