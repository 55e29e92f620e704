#pragma once

#include <string_view>

namespace game {

// What the game reports about itself in logs and to the application facts.
struct GameInfo {
    static constexpr std::string_view kProductName = "Driftwood";
    static constexpr std::string_view kVersion = "0.1.0";
    static constexpr std::string_view kBundleId = "com.driftwood.game";
    // The room service's application id and the web host of invite links.
    static constexpr std::string_view kRoomAppId = "5d0c6a2e-8f41-4b7a-9c3e-2a6f1b8d4e70";
    static constexpr std::string_view kInviteHost = "driftwood.game";
};

}  // namespace game
