#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Event.hpp"
#include "engine/core/Object.hpp"
#include "game/utils/singletons/Singleton.hpp"
#include "game/world/IslandData.hpp"
#include "game/world/IslandLoadResultCode.hpp"
#include "game/world/IslandRouteListData.hpp"

// Where an island's root template is found: its catalog address.
struct IslandAssetReference {
    IslandRouteListData::IslandType islandType = IslandRouteListData::IslandType::Island1;
    std::string sceneReference;
};

// The owner of island trips, kept across scene loads so that a trip outlives the loads it causes.
class IslandManager : public Torvane::Utils::Singleton<IslandManager> {
public:
    IslandManager() { doNotDestroyOnLoad = true; }

    // Set by the trip start, cleared by the raft start-up and the forced return.
    static bool FromIsland();
    static void SetFromIsland(bool fromIsland);
    // Raised when a trip to an island or back to the raft starts.
    static engine::Event<>& PlayerTraveled();

    IslandRouteListData LastIslandData;
    IslandRouteListData::IslandType loadedIslandType = IslandRouteListData::IslandType::Island1;
    bool removeRouteList = false;
    engine::Ref<IslandData> CurrentIslandData;
    std::vector<int32_t> SavedBasePickableIds;
    // Set in the scene: the root template of each island type.
    std::vector<IslandAssetReference> islandAssetReferences;

    // The first reference of the type, or null.
    const IslandAssetReference* GetAssetReferenceIsland(IslandRouteListData::IslandType type) const;

    // The localized message of a failed island load.
    static std::string GetMessageError(IslandLoadResultCode code);
};
