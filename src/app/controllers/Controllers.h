#pragma once

#include "app/controllers/GetAutoCompleteData.h"
#include "app/controllers/GetListDataAction.h"
#include "app/controllers/GetListViewsAction.h"
#include "app/controllers/GetRecordViewData.h"
#include "app/controllers/SearchAction.h"

#include <tuple>

namespace qv {

/// The one instance of each controller, through which screens ask for data.
class Controllers {
public:
    explicit Controllers(const ControllerServices& services);

    /// Runs the controller's `process`: `callControl<SearchAction>(event, _asker, done)`.
    template <class Controller, class... Arguments>
    void callControl(Arguments&&... arguments)
    {
        std::get<Controller>(_controllers).process(std::forward<Arguments>(arguments)...);
    }

    /// Opens the record's screen; without an id, that of a new record which starts with `pushData`.
    void dispatchRecordView(const QString& obj, LocalId id = 0, const Value& pushData = {});

private:
    std::tuple<GetAutoCompleteData, GetListDataAction, GetListViewsAction, GetRecordViewData, SearchAction>
        _controllers;
};

} // namespace qv
