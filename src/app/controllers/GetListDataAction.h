#pragma once

#include "app/controllers/Asker.h"
#include "app/controllers/ControllerBase.h"
#include "models/ListRequest.h"
#include "models/ListResult.h"

namespace qv {

class StandardModel;

/// Loads a page for a list screen.
class GetListDataAction : public ControllerBase {
public:
    using ControllerBase::ControllerBase;

    /// Reads the page `input` of the model of `obj`, with the filters in the screen's data; the last page,
    /// when the list no longer reaches that far. A failure goes to `done`, which takes down the screen's own
    /// loading screen, and is then shown in an alert.
    void process(const ListViewEvent& event, const QString& obj, const Value& viewData, Asker& asker,
                 CallbackOf<ListResult> done);

private:
    void _load(StandardModel& model, const ListRequest& request, const Guard& asker,
               CallbackOf<ListResult> done);
};

} // namespace qv
