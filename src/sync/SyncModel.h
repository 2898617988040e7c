#pragma once

#include "sync/SyncBase.h"

namespace qv {

/// The model stage: records the server's objects, and brings their tables in line with their field
/// definitions.
class SyncModel : public SyncBase {
public:
    static constexpr double progressWeight = 15;

    explicit SyncModel(const SyncContext& context) : SyncBase(context, "SyncModel", progressWeight) {}

private:
    void _runSync() override;
    void _recordObjects(const Value& reply);
    void _updateObjects(const QStringList& updateList);
    void _updateObjectsFromModel(const Value& reply);
    void _updateNextTable();
    void _complete();
    void _noteDate(const Value& reply);

    /// The definitions that are still to be applied.
    Value::Members _models;
    /// The server's date at the first reply that had one.
    QString _date;
};

} // namespace qv
