#pragma once

#include "app/controllers/Asker.h"
#include "app/controllers/ControllerBase.h"
#include "models/ListResult.h"
#include "support/Events.h"

namespace qv {

/// Runs one object's share of a search.
class SearchAction : public ControllerBase {
public:
    using ControllerBase::ControllerBase;

    /// The columns that a search reads of an object.
    static QStringList searchObj(const QString& obj);

    /// The event's term carries its own wildcard. A failure is the asker's to show.
    void process(const SearchEvent& event, Asker& asker, CallbackOf<ListResult> done);
};

} // namespace qv
