/*
 * Holds the trip flag and the travel event in one app-wide state, reached through static accessors
 * without a manager object, and answers lookups by island type. It also turns a load result into
 * the player's message, by way of a text key and the current localization, and makes the seed for
 * a new trip.
 */
#include "game/world/IslandManager.hpp"

#include <cmath>

#include "engine/core/App.hpp"
#include "engine/text/Localization.hpp"

namespace {

struct IslandTripState {
    bool fromIsland = false;
    engine::Event<> playerTraveled;
};

IslandTripState& State() {
    return engine::AppStatic<IslandTripState>::Get();
}

// Codes without a text of their own share the general failure key, so each code gives some key.
const char* MessageKey(IslandLoadResultCode code) {
    switch (code) {
        case IslandLoadResultCode::NetworkError:
            return "IslandLoader/LoadFailed/NetworkError";
        case IslandLoadResultCode::BundleUnavailable:
            return "IslandLoader/LoadFailed/BundleUnavailable";
        case IslandLoadResultCode::InsufficientStorage:
            return "IslandLoader/LoadFailed/InsufficientStorage";
        default:
            return "IslandLoader/LoadFailed";
    }
}

}  // namespace

bool IslandManager::FromIsland() {
    return State().fromIsland;
}

void IslandManager::SetFromIsland(bool fromIsland) {
    State().fromIsland = fromIsland;
}

engine::Event<>& IslandManager::PlayerTraveled() {
    return State().playerTraveled;
}

// The pointer leads into islandInfos itself and holds only until that vector changes.
const z_IslandInfo* IslandManager::GetIslandInfo(IslandRouteListData::IslandType type) const {
    for (const z_IslandInfo& info : islandInfos)
        if (info.type == type) return &info;
    return nullptr;
}

const IslandReference* IslandManager::GetAssetReferenceIsland(IslandRouteListData::IslandType type) const {
    for (const IslandReference& reference : islands)
        if (reference.islandType == type) return &reference;
    return nullptr;
}

std::string IslandManager::GetMessageError(IslandLoadResultCode code) {
    return engine::Localization::Current().GetText(MessageKey(code));
}

int32_t IslandManager::NewSeed() {
    // Truncation drops the fraction: 12.9 gives 12, while 0.4 gives 0 and so becomes 1.
    const auto seconds = static_cast<int32_t>(std::trunc(engine::App::Current().time().time()));
    return seconds == 0 ? 1 : seconds;
}
