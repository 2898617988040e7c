/*
 * Reads one page of a model's list, and reads again when that page lies past the end. `process`
 * wraps the screen's callback so that a failure is also alerted; `_load` then repeats itself with
 * the page lowered in the model's own `input`.
 */
#include "app/controllers/GetListDataAction.h"

#include "app/QVApp.h"
#include "models/MainDm.h"
#include "support/Popups.h"

namespace qv {

void GetListDataAction::process(const ListViewEvent& event, const QString& obj, const Value& viewData,
                                Asker& asker, CallbackOf<ListResult> done)
{
    _services.app.setActivity();
    const Guard wanted = asker.ask();
    const auto answer = [this, done = std::move(done)](const ResponseOf<ListResult>& list) {
        done(list);
        if (list.error)
            _services.popups.alert(list.msg);
    };
    if (StandardModel* model = _services.dm.model(obj))
        _load(*model, {.listViewsId = event.selectedId, .viewData = viewData}, wanted, answer);
    else
        answer(Responses::error(noModelMessage(obj)));
}

// The page may be left over from a search, or have lost its last row; shown empty, it would hide the pager.
void GetListDataAction::_load(StandardModel& model, const ListRequest& request, const Guard& asker,
                              CallbackOf<ListResult> done)
{
    // The same guard covers the repeated read, so a newer request also ends the repetition.
    model.getList(request, guarded(asker, [=, this, &model](const ResponseOf<ListResult>& list) {
                      const int lastPage = list.data.input.lastPage(list.data.numresults);
                      // With page 5 asked for and 3 the last, 5 <= 3 fails and page 3 is read
                      // next.
                      if (list.error || list.data.input.page <= lastPage)
                          return done(list);
                      model.input.page = lastPage;
                      _load(model, request, asker, done);
                  }));
}

} // namespace qv
