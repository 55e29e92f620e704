/*
 * Carries the players to an island and back to the raft. When an inviting player shares the room
 * with others, the travel methods only start the readiness check, and its success sends the trip
 * over the local player's channel. Otherwise they go on to save, load the scene, switch the island
 * flag and raise the travel event. The stored route and seed also serve players who enter later,
 * through a routine that waits for the channel.
 */
#include <utility>

#include "engine/core/Log.hpp"
#include "engine/tasks/Waits.hpp"
#include "game/building/pieces/FlagPieces.hpp"
#include "game/core/GameManager.hpp"
#include "game/core/scenes/SceneController.hpp"
#include "game/items/PlayerInventory.hpp"
#include "game/modules/StatsManager.hpp"
#include "game/network/AdditionalRPCs.hpp"
#include "game/network/LobbyController.hpp"
#include "game/network/RoomPlayers.hpp"
#include "game/player/Player.hpp"
#include "game/saveload/SaveLoadManager.hpp"
#include "game/saveload/z_SaveStore.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "game/ui/windows/ReadinessCheckWindow.hpp"
#include "game/world/IslandManager.hpp"
#include "game/world/IslandScene.hpp"

namespace {

Torvane::GameManager* Game() {
    return Torvane::GameManager::Instance();
}

using Torvane::Island::OnIsland;

AdditionalRPCs* LocalChannel() {
    Player* local = Player::Instance();
    return local ? local->AdditionalRPCs.get() : nullptr;
}

void SaveEverything() {
    Torvane::z_SaveStore::SaveDataAll();
    if (SaveLoadManager* save = SaveLoadManager::Instance()) save->SaveAll(true, false);
}

// The scene flow that carries the trip; without one the trip cannot leave this scene.
Torvane::SceneController* Scenes() {
    Torvane::SceneController* scenes = Torvane::SceneController::Instance();
    if (!scenes) engine::LogError("There is no SceneController to carry the island trip");
    return scenes;
}

}  // namespace

bool IslandManager::HasOtherPlayers() {
    return LobbyController::InRoom() && RoomPlayerCount() > 1;
}

void IslandManager::AskRoom(std::function<void()> send) {
    ReadinessCheckWindow* check = ReadinessCheckWindow::Of(BaseUIManager::Instance());
    if (!check) {
        engine::LogError("There is no readiness check to ask the room before the trip");
        return;
    }
    // The callback is stored before the check is shown, so even an immediate success finds it.
    check->OnSuccess = std::move(send);
    check->ShowWaitGroup(true);
}

void IslandManager::TryTravelIsland(const IslandRouteListData& islandRouteDate, bool SendInvite,
                                    int32_t traveledKayakId) {
    if (OnIsland()) return;
    const bool inRoom = LobbyController::InRoom();
    if (inRoom && SendInvite) {
        // Both values are set before the early return below. A later call in the room with
        // SendInvite false finds them in place and draws no new seed.
        isInitiator = true;
        GenerateSeed = NewSeed();
        if (HasOtherPlayers()) {
            // Route, seed and kayak id are captured by value because the callback can run after
            // this method has returned. The channel is looked up only then, and without one
            // nothing is sent.
            AskRoom([route = islandRouteDate, seed = GenerateSeed, traveledKayakId] {
                if (AdditionalRPCs* channel = LocalChannel())
                    channel->RPC_TryTravelIsland(route, seed, traveledKayakId);
            });
            return;
        }
    }
    LastIslandData = islandRouteDate;
    if (!inRoom) {
        isInitiator = true;
        GenerateSeed = NewSeed();
    }
    SetFromIsland(true);
    if (LobbyController::IsMasterClient()) {
        MarkTraveledKayak(traveledKayakId);
        if (isInitiator) {
            // The mark is used up here, so a later trip that this peer did not start does not ask
            // for a route page again.
            isInitiator = false;
            removeRouteList = true;
        }
    }
    // Saving comes before the scene load and before IsIsland is set, so it runs while the game
    // still counts as being on the raft.
    SaveEverything();
    loadedIslandType = islandRouteDate.islandType;
    StatsManager::AddStat(StatisticsId::TraveledIsland, 1);
    if (Torvane::SceneController* scenes = Scenes()) scenes->StartRoutine(scenes->LoadIslandScene());
    if (Torvane::GameManager* game = Game()) game->IsIsland = true;
    PlayerTraveled().Raise();
}

void IslandManager::MarkTraveledKayak(int32_t traveledKayakId) {
    SaveLoadManager* save = SaveLoadManager::Instance();
    if (!save) return;
    // Every kayak found is rewritten, which also clears the mark of an earlier trip. With kayaks 4
    // and 9 and a traveled id of 9, kayak 4 is cleared and 9 is marked; an id of -1 marks neither.
    for (const SBIKayak& record : save->SavingData.kayaks)
        if (auto* kayak =
                dynamic_cast<Torvane::Building::KayakBaseBuilding*>(save->GetBuildingWithID(record.id)))
            kayak->isTraveled = record.id == traveledKayakId;
}

void IslandManager::TryTravelDovo(bool SendInvite) {
    if (!OnIsland()) return;
    if (SendInvite && HasOtherPlayers()) {
        AskRoom([] {
            if (AdditionalRPCs* channel = LocalChannel()) channel->RPC_TryTravelDovo();
        });
        return;
    }
    Player* local = Player::Instance();
    // The keys go before the save, so the save is taken without them.
    if (local && local->Inventory) local->Inventory->RemoveKeys();
    if (SaveLoadManager* save = SaveLoadManager::Instance()) save->SaveAll(true, false);
    if (Torvane::SceneController* scenes = Scenes()) scenes->LoadDovoScene();
    if (Torvane::GameManager* game = Game()) game->IsIsland = false;
    PlayerTraveled().Raise();
}

void IslandManager::SendIslandDataWhenReady(const engine::RoomPlayer& player) {
    StartRoutine(SendIslandDataCor(player));
}

// The player is taken by value so that the copy lives in the routine across the wait. Route and
// seed are read after the wait and are those current at sending.
engine::Routine IslandManager::SendIslandDataCor(engine::RoomPlayer player) {
    engine::Wait channel = engine::WaitUntil([] { return LocalChannel() != nullptr; });
    co_await channel;
    if (AdditionalRPCs* rpcs = LocalChannel()) rpcs->SendIslandData(player, LastIslandData, GenerateSeed);
}
