#pragma once

#include "screens/records/QVRecordView.h"

namespace qv {

/// A mileage entry: two odometer readings, stamped with its owner and the time at each save.
class QVRecordViewMileage : public QVRecordView {
protected:
    void _generateTitle() override;
    void _renderGroupField(int groupNum, const QString& field, bool disabled) override;
    void _assembleFormData(Callback done) override;

private:
    Response _checkAndStamp();
};

} // namespace qv
