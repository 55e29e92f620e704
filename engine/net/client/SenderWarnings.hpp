#pragma once

#include <cstdint>

#include "engine/core/LogGate.hpp"
#include "engine/net/server/WarningThrottle.hpp"

namespace engine {

// The warnings logged while a room member's message is handled are held back per member and per
// kind when they come often; when the member leaves, the count held back is logged. One per app.
class SenderWarnings {
public:
    // While it lives, the current app's warnings are about `actor`.
    class Scope {
    public:
        Scope(SenderWarnings& warnings, int32_t actor);

    private:
        WarningGateScope gate_;
    };

    // Logs how many warnings about the member were held back, if any, and forgets it.
    void Left(int32_t actor);

private:
    // Three warnings of a kind from one member every ten seconds.
    WarningThrottle throttle_{10000, 3};
};

}  // namespace engine
