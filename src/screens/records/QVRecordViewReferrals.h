#pragma once

#include "screens/records/QVRecordView.h"

namespace qv {

/// Referrals are only read on the device, whatever the user's level.
class QVRecordViewReferrals : public QVRecordView {
public:
    QVRecordViewReferrals() { editable = false; }
};

} // namespace qv
