#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Event.hpp"
#include "engine/core/Object.hpp"
#include "engine/net/Room.hpp"
#include "engine/tasks/Routine.hpp"
#include "game/utils/singletons/Singleton.hpp"
#include "game/world/IslandData.hpp"
#include "game/world/IslandLoadResultCode.hpp"
#include "game/world/IslandRouteListData.hpp"
#include "game/world/rewards/TreasureChestContent.hpp"
#include "game/world/z_IslandInfo.hpp"

// Where an island type's template is found: its catalog address, and the bundle and asset names by
// which the downloaders find and release its content.
struct IslandReference {
    IslandRouteListData::IslandType islandType = IslandRouteListData::IslandType::Island1;
    std::string sceneReference;
    std::string bundleName;
    std::string assetName;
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

    Torvane::Island::TreasureChestContent treasureChestContent;
    Torvane::Island::TreasureChestContent treasureChestContentChristmas;
    IslandRouteListData LastIslandData;
    // Every peer generates the island from it.
    int32_t GenerateSeed = 0;
    std::vector<IslandReference> islands;
    // This peer pressed travel for the current trip.
    bool isInitiator = false;
    // The used route page is taken from the local inventory on arrival.
    bool removeRouteList = false;
    IslandRouteListData::IslandType loadedIslandType = IslandRouteListData::IslandType::Island1;
    engine::Ref<IslandData> CurrentIslandData;
    std::vector<int32_t> SavedBasePickableIds;
    std::vector<z_IslandInfo> islandInfos;

    IslandRouteListData::IslandType LoadedIslandType() const { return loadedIslandType; }

    // The trip to the route. `SendInvite` only for the player who pressed travel, who in a room of
    // several players asks everybody first; `traveledKayakId` is the kayak's piece id, -1 for none.
    void TryTravelIsland(const IslandRouteListData& islandRouteDate, bool SendInvite,
                         int32_t traveledKayakId);
    // The trip back to the raft, only from an island.
    void TryTravelDovo(bool SendInvite);
    // On the master: the route and seed to a player who entered the room while the group is on an
    // island, once the local player's channel exists.
    void SendIslandDataWhenReady(const engine::RoomPlayer& player);

    // The first catalogue entry or reference of the type, or null.
    const z_IslandInfo* GetIslandInfo(IslandRouteListData::IslandType type) const;
    const IslandReference* GetAssetReferenceIsland(IslandRouteListData::IslandType type) const;

    // The localized message of a failed island load.
    static std::string GetMessageError(IslandLoadResultCode code);

    // Whole seconds of engine time, 1 instead of 0: seed 0 would seed the shuffles from each peer's
    // own clock.
    static int32_t NewSeed();

private:
    // Asks every player of the room through the readiness check; `send` runs when all accepted.
    static void AskRoom(std::function<void()> send);
    static bool HasOtherPlayers();
    void MarkTraveledKayak(int32_t traveledKayakId);
    engine::Routine SendIslandDataCor(engine::RoomPlayer player);
};
