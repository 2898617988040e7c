#pragma once

#include "models/StandardModel.h"

namespace qv {

/// The model of odometer readings. Its list is fixed: every user's readings, newest first.
class MileageModel : public StandardModel {
public:
    MileageModel(Dbhandler& db, Identity& identity);

    /// Today, beginning where the user's latest reading ended.
    void getDefaultData(Callback done, const Value& pushData = {}) override;

protected:
    void buildListQuery(const ListRequest& request, CallbackOf<ListQuery> done) override;
};

} // namespace qv
