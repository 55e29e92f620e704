/*
 * Carries island trips and the group's readiness check between players. A trip method both starts
 * the trip on its own peer and, on the owner's object, passes it on to the others, so the same
 * name serves caller and receiver. A separate message sends the current route and seed to one
 * player, who takes the kayak from its own save. Readiness messages carry no arguments, as the
 * sender is the player this object belongs to.
 */
#include <optional>

#include "engine/core/Log.hpp"
#include "engine/net/NetworkView.hpp"
#include "game/core/GameManager.hpp"
#include "game/network/AdditionalRPCs.hpp"
#include "game/player/Player.hpp"
#include "game/saveload/SaveLoadManager.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "game/ui/windows/ReadinessCheckWindow.hpp"
#include "game/world/IslandManager.hpp"
#include "game/world/IslandRouteForms.hpp"

namespace {

engine::NetValue RouteValue(const IslandRouteListData& route) {
    return engine::NetValue::Custom(island_route::kNetworkTypeCode, route);
}

// Returns a copy of the route, or nullopt with a warning when the value does not hold a route
// under the type code that RouteValue uses.
std::optional<IslandRouteListData> RouteOf(const engine::NetValue& value, const char* method) {
    if (const auto* route = value.AsCustom<IslandRouteListData>(island_route::kNetworkTypeCode))
        return *route;
    engine::LogWarning(std::string(method) + " without an island route; dropped");
    return std::nullopt;
}

// The kayak that made the group's trip, as this peer's world document has it; -1 when none.
int32_t TraveledKayakId() {
    const SaveLoadManager* save = SaveLoadManager::Instance();
    if (!save) return -1;
    // The first kayak marked as traveled wins if several are.
    for (const SBIKayak& kayak : save->SavingData.kayaks)
        if (kayak.isTraveled) return kayak.id;
    return -1;
}

ReadinessCheckWindow* Check() {
    return ReadinessCheckWindow::Of(BaseUIManager::Instance());
}

}  // namespace

// Local entry point, and also the last step of the overload that receives a NetValue.
void AdditionalRPCs::RPC_TryTravelIsland(const IslandRouteListData& data, int32_t generateSeed,
                                         int32_t traveledKayakId) {
    IslandManager* islands = IslandManager::Instance();
    if (!islands) return;
    // Set before TryTravelIsland, so that the seed is in place when the trip starts.
    islands->GenerateSeed = generateSeed;
    auto* view = GetComponent<engine::NetworkView>();
    // On the receiving peers the view is not their own, so they travel without sending again.
    // Without this test each receiver would send the message on once more.
    if (view && view->IsMine())
        view->RPC("RPC_TryTravelIsland", engine::RpcTarget::Others, RouteValue(data), generateSeed,
                  traveledKayakId);
    islands->TryTravelIsland(data, false, traveledKayakId);
}

void AdditionalRPCs::RPC_TryTravelIsland(engine::NetValue data, int32_t generateSeed,
                                         int32_t traveledKayakId) {
    if (const auto route = RouteOf(data, "RPC_TryTravelIsland"))
        RPC_TryTravelIsland(*route, generateSeed, traveledKayakId);
}

void AdditionalRPCs::RPC_TryTravelDovo() {
    auto* view = GetComponent<engine::NetworkView>();
    // As with the island trip, the owner sends and a receiver only travels.
    if (view && view->IsMine()) view->RPC("RPC_TryTravelDovo", engine::RpcTarget::Others);
    if (IslandManager* islands = IslandManager::Instance()) islands->TryTravelDovo(false);
}

void AdditionalRPCs::SendIslandData(const engine::RoomPlayer& player, const IslandRouteListData& data,
                                    int32_t seed) {
    if (auto* view = GetComponent<engine::NetworkView>())
        view->RPC("RPC_SendIslandData", player, RouteValue(data), seed);
}

void AdditionalRPCs::RPC_SendIslandData(engine::NetValue data, int32_t seed) {
    // Read before the manager is checked, so a message without a route is logged even when there
    // is no manager.
    const auto route = RouteOf(data, "RPC_SendIslandData");
    IslandManager* islands = IslandManager::Instance();
    if (!route || !islands) return;
    // The message has no kayak id, so a player whose save has no traveled kayak passes -1 on.
    const int32_t kayakId = TraveledKayakId();
    // IsIsland is cleared and the seed set before the travel call, which therefore runs with both.
    if (Torvane::GameManager* game = Torvane::GameManager::Instance()) game->IsIsland = false;
    islands->GenerateSeed = seed;
    islands->TryTravelIsland(*route, false, kayakId);
}

// The caller names the RPC to run on the others, for example RPC_ReadinessCheckInvite.
void AdditionalRPCs::SendReadinessCheck(const char* method) {
    if (auto* view = GetComponent<engine::NetworkView>()) view->RPC(method, engine::RpcTarget::Others);
}

void AdditionalRPCs::RPC_ReadinessCheckInvite() {
    ReadinessCheckWindow* check = Check();
    // The Player beside this channel is the one who sent the invitation, not the local player.
    Player* sender = GetComponent<Player>();
    if (check && sender) check->ShowInviteGroup(*sender);
}

void AdditionalRPCs::RPC_ReadinessCheckAccept() {
    ReadinessCheckWindow* check = Check();
    Player* sender = GetComponent<Player>();
    if (check && sender) check->AcceptedBy(*sender);
}

void AdditionalRPCs::RPC_ReadinessCheckCancel() {
    // A cancel is shown without naming a player, so no sender is looked up.
    if (ReadinessCheckWindow* check = Check()) check->ShowCancel();
}
