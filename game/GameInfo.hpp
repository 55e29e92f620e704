#pragma once

#include <string_view>

namespace game {

// What the game reports about itself in logs and to the application facts.
struct GameInfo {
    static constexpr std::string_view kProductName = "Driftwood";
    static constexpr std::string_view kVersion = "0.1.0";
    static constexpr std::string_view kBundleId = "com.driftwood.game";
};

}  // namespace game
