/*
 * Lets players join two zip-line posts and repeats the joining on other peers. The start post is
 * kept in the player's Interactions, not here, so each post's object compares itself with that
 * shared value. CanInteract refuses a pair that is already joined; Interact sends both ids when a
 * second post is used, then toggles the connection mode. RPC_Interact takes those ids in and
 * finishes the same connection through the local player's Interactions.
 */
#include "game/devices/zipline/ZipLineBuildingInteraction.hpp"

#include <algorithm>

#include "engine/core/Log.hpp"
#include "game/core/input/InputController.hpp"
#include "game/devices/DeviceUse.hpp"
#include "game/devices/zipline/ZipLineBaseBuilding.hpp"
#include "game/network/AdditionalRPCs.hpp"
#include "game/player/FirstPersonController.hpp"
#include "game/player/Interactions.hpp"
#include "game/player/Player.hpp"
#include "game/saveload/SavingData.hpp"

using Torvane::Building::BasePoolingBuilding;
using Torvane::Building::ZipLineBaseBuilding;

namespace {

// Null when the id is unknown or belongs to another kind of building.
ZipLineBaseBuilding* PostById(int32_t id) {
    return dynamic_cast<ZipLineBaseBuilding*>(BasePoolingBuilding::GetById(id));
}

}  // namespace

bool ZipLineBuildingInteraction::AlreadyConnected(const ZipLineConnection& connection,
                                                  const ZipLineBaseBuilding* a,
                                                  const ZipLineBaseBuilding* b) {
    if (!a || !b) return false;
    // Cables have no direction: one stored from 4 to 9 matches the pair 9 and 4 as well.
    return (connection.from == a->id && connection.to == b->id) ||
           (connection.from == b->id && connection.to == a->id);
}

bool ZipLineBuildingInteraction::CanInteract(float distanceHit, Player& player) const {
    const ZipLineBaseBuilding* start =
        player.Interactions ? player.Interactions->fromZipLineBuilding.get() : nullptr;
    return InteractionObject::CanInteract(distanceHit, player) && CanConnection(start);
}

bool ZipLineBuildingInteraction::CanConnection(const ZipLineBaseBuilding* lastInteraction) const {
    const SavingData* world = BasePoolingBuilding::WorldDocument();
    // With no start post chosen, this use would begin a cable, so there is no pair to refuse.
    if (!lastInteraction || !world || world->zipLineConnections.empty()) return true;
    return std::none_of(world->zipLineConnections.begin(), world->zipLineConnections.end(),
                        [&](const ZipLineConnection& connection) {
                            return AlreadyConnected(connection, _building.get(), lastInteraction);
                        });
}

void ZipLineBuildingInteraction::Interact(Player& instigator, bool forceAction) {
    if (!instigator.IsLocal() || !_building || !instigator.Interactions) return;
    device_use::ShowInteractButton(true);
    const auto* input = Torvane::InputSystem::InputController::Instance();
    const bool riding = instigator.fpsController && instigator.fpsController->IsZipping();
    // A forced action skips both tests; otherwise a rider on a cable cannot connect, and the
    // interaction key must be pressed.
    if (!forceAction && (riding || !(input && input->InteractionPressed()))) return;
    Interactions& interactions = *instigator.Interactions;
    const ZipLineBaseBuilding* start = interactions.fromZipLineBuilding.get();
    // Sent only when this use ends a cable at a different post. With start 4 and this post 9 the
    // array is {4, 9}, the order RPC_Interact reads. It goes out before the toggle, which works on
    // the same connection state.
    if (start && start != _building.get() && instigator.AdditionalRPCs)
        instigator.AdditionalRPCs->UpdateInteractionObject(id, engine::ObjectArray{start->id, _building->id});
    interactions.ToggleConnectionMode(*_building);
}

void ZipLineBuildingInteraction::RPC_Interact(const engine::ObjectArray& data) {
    // Fewer than two entries, or an entry that does not read as int32_t, gives null and the
    // message is dropped with a warning.
    const int32_t* from = data.size() >= 2 ? data[0].As<int32_t>() : nullptr;
    const int32_t* to = data.size() >= 2 ? data[1].As<int32_t>() : nullptr;
    if (!from || !to) {
        engine::LogWarning("A zip-line connection needs two post ids; dropped " + engine::ToString(data),
                           this);
        return;
    }
    Player* local = Player::Instance();
    ZipLineBaseBuilding* end = PostById(*to);
    if (!local || !local->Interactions || !end) return;
    // The start has to be set before ExitConnectedMode, which is given only the end post. This
    // replaces any start the local player had chosen.
    local->Interactions->fromZipLineBuilding = PostById(*from);
    local->Interactions->ExitConnectedMode(*end);
}
