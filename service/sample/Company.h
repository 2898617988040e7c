#pragma once

#include "service/Options.h"
#include "service/Record.h"

#include <chrono>

namespace qvservice {

class Store;

/// Fills an empty store with Larkfield Home Health and Hospice, a made-up agency whose liaisons
/// call on the hospitals and practices that refer patients to it.
void addSampleCompany(Store& store, std::chrono::sys_days today, const Options& options);

/// An active user of that company.
Row userRecord(const std::string& firstName, const std::string& lastName, const std::string& email,
               int level);

} // namespace qvservice
