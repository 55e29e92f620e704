#pragma once

#include <string>

namespace engine {

// The platform store's addresses for the running application; the platform set-up (and tests)
// fill them.
struct StoreLinks {
    // The address of an application's page, followed there by the application identifier; empty
    // where the game has no store page.
    std::string appDetailsURL;

    static StoreLinks& Current();
};

}  // namespace engine
