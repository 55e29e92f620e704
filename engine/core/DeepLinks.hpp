#pragma once

#include <string>

#include "engine/core/App.hpp"
#include "engine/core/Event.hpp"

namespace engine {

// The addresses the application is opened with: the launch address of a start through a link
// and an event for each link that opens the running application.
struct DeepLinks {
    // Empty for a plain start.
    std::string absoluteURL;
    Event<std::string> deepLinkActivated;

    static DeepLinks& Get() { return AppStatic<DeepLinks>::Get(); }
    // The running application is opened with an address.
    void Activate(const std::string& url) {
        absoluteURL = url;
        deepLinkActivated.Raise(url);
    }
};

}  // namespace engine
