#include "game/world/IslandManager.hpp"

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

const IslandAssetReference* IslandManager::GetAssetReferenceIsland(
    IslandRouteListData::IslandType type) const {
    for (const IslandAssetReference& reference : islandAssetReferences)
        if (reference.islandType == type) return &reference;
    return nullptr;
}

engine::Event<>& IslandManager::PlayerTraveled() {
    return State().playerTraveled;
}

std::string IslandManager::GetMessageError(IslandLoadResultCode code) {
    return engine::Localization::Current().GetText(MessageKey(code));
}
