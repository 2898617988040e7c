#pragma once

#include "support/Value.h"

namespace qv {

/// What a maps service is asked for a row of accounts or contacts: "12 Main St, Springfield, IL 62701".
/// A missing part is left out with its separator.
QString buildAddressString(const Value& row);
/// The same for a row of events, without the second address line.
QString buildEventAddressString(const Value& row);

} // namespace qv
