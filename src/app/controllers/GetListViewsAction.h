#pragma once

#include "app/controllers/ControllerBase.h"

namespace qv {

/// Loads the saved list views of contacts and accounts into their models, and the defaults into the session.
class GetListViewsAction : public ControllerBase {
public:
    using ControllerBase::ControllerBase;

    /// What cannot be read counts as no views, or no default.
    void process();
};

} // namespace qv
