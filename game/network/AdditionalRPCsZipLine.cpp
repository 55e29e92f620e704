/*
 * Shows a player's zip line ride on the other peers. The sender names the two end buildings and
 * the state, and the receiver finds the rider from its own object and updates the triggers that
 * join those ends.
 */
#include "engine/core/Find.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/net/NetworkView.hpp"
#include "game/devices/ZipLineInteractionTrigger.hpp"
#include "game/devices/zipline/ZipLineBaseBuilding.hpp"
#include "game/network/AdditionalRPCs.hpp"
#include "game/player/FirstPersonController.hpp"
#include "game/player/Player.hpp"

using Torvane::Building::BasePoolingBuilding;
using Torvane::Building::ZipLineBaseBuilding;

void AdditionalRPCs::UpdateZipLineAnimation(int32_t fromBuildingId, int32_t toBuildingId, bool zipping) {
    if (auto* view = GetComponent<engine::NetworkView>())
        view->RPC("RPC_UpdateZipLineAnimation", engine::RpcTarget::Others, fromBuildingId, toBuildingId,
                  zipping);
}

void AdditionalRPCs::RPC_UpdateZipLineAnimation(int32_t fromBuildingId, int32_t toBuildingId, bool zipping) {
    Player* rider = GetComponent<Player>();
    // An id that is not found and a piece of another type both give null here, and either one ends
    // the method.
    auto* from = dynamic_cast<ZipLineBaseBuilding*>(BasePoolingBuilding::GetById(fromBuildingId));
    auto* to = dynamic_cast<ZipLineBaseBuilding*>(BasePoolingBuilding::GetById(toBuildingId));
    if (!rider || !from || !to || !rider->fpsController) return;
    const engine::Vector3 at = rider->fpsController->transform().position();
    // The message names buildings and not a trigger, so all triggers are searched. The loop does
    // not stop at the first match.
    for (ZipLineInteractionTrigger* line : engine::FindObjectsOfType<ZipLineInteractionTrigger>()) {
        if (!line->CheckZipLines(from, to)) continue;
        if (zipping)
            line->DestroyZipline(*rider);
        else
            line->SpawnZipline(*rider, at);
    }
}
