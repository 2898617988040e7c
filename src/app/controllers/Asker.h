#pragma once

#include "support/Guard.h"

namespace qv {

/// Whoever waits for a controller's answer: a member of a screen or picker, one for each list that it fills.
/// It hears only the answer to its latest request, and none once it is gone.
class Asker {
public:
    /// Gives up the earlier requests. The guard holds until the next one.
    Guard ask()
    {
        cancel();
        return &_callbacks;
    }
    void cancel() { _callbacks.dropCallbacks(); }

private:
    CallbackOwner _callbacks;
};

} // namespace qv
