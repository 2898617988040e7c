/*
 * Builds the controllers from one set of services and chooses between opening a stored record and
 * a new one.
 */
#include "app/controllers/Controllers.h"

namespace qv {

Controllers::Controllers(const ControllerServices& services)
    : _controllers(services, services, services, services, services)
{}

void Controllers::dispatchRecordView(const QString& obj, LocalId id, const Value& pushData)
{
    // `pushData` counts only for a new record.
    if (id > 0)
        callControl<GetRecordViewData>(ViewEvent{.type = ViewEvent::RECORD_VIEW, .obj = obj, .id = id});
    else
        std::get<GetRecordViewData>(_controllers).openNew(obj, pushData);
}

} // namespace qv
