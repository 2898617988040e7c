/*
 * Turns a picker's text into a model's autocomplete query and passes on the rows without the
 * error.
 */
#include "app/controllers/GetAutoCompleteData.h"

#include "models/MainDm.h"

namespace qv {

void GetAutoCompleteData::process(const ViewEvent& event, Asker& asker, std::function<void(const Rows&)> show)
{
    // Asked before the lookup, so even an unknown object supersedes the earlier request.
    const Guard wanted = asker.ask();
    StandardModel* model = _services.dm.model(event.obj);
    if (!model)
        return show({});
    model->autocomplete(event.value.text(),
                        guarded(wanted, [show](const ResponseOf<Rows>& found) { show(found.data); }));
}

} // namespace qv
