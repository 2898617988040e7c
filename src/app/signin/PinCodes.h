#pragma once

#include "app/Services.h"
#include "app/signin/Pin.h"

#include <optional>

namespace qv {

class Log;
struct AppState;

/// The PINs stored on this device, one per address in the core table `pns`, and how the user sets one.
class PinCodes {
public:
    PinCodes(const Services& services, AppState& state, Log& log);

    /// The one that was set last.
    std::optional<PinData> latest() const;
    void remove(const QString& email);

    /// Keeps the signed-in address's PIN in step with its password and, with `offer`, offers to set or change
    /// it. `done` runs whatever comes of that.
    void checkSetupPin(bool offer, Action done);
    /// The answer's data is true when a PIN was saved and false after "Cancel".
    void openSetupPin(Callback done);

private:
    Response _save(const QString& pin);

    const Services& _services;
    AppState& _state;
    Log& _log;
};

} // namespace qv
