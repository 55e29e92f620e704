/*
 * Helpers that let a peer use a device with an item in hand and that set up rain and roofs. They
 * work on the current app; the use helpers switch to their peer through Hold, while for SetRain
 * and PutRoof the caller must switch first.
 */
#include "tests/game/devices/DeviceUses.hpp"

#include <bit>
#include <string>

#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/net/NetworkView.hpp"
#include "engine/physics/Colliders.hpp"
#include "game/items/PlayerInventory.hpp"
#include "game/items/SlotModel.hpp"
#include "game/player/ActiveItem.hpp"
#include "game/utils/generated/z_Layers.hpp"
#include "game/world/WeatherManager.hpp"

namespace devices_test {

void UseHolding(Peer& peer, InteractionObject& use, ItemType held, bool replay) {
    UseHoldingData(peer, use, held, "", replay);
}

void UseHoldingData(Peer& peer, InteractionObject& use, ItemType held, const std::string& data, bool replay) {
    peer.Hold(held, 1, 100, data);
    Player& player = peer.player();
    // Read before Interact, since the use may spend the item and the other peers need the hand as
    // it was.
    const auto cell = player.Inventory->activeSlot->slotModel->GetSlotModelAt(0);
    use.Interact(player, true);
    if (!replay) return;
    ASSERT_TRUE(cell);
    player.GetComponent<engine::NetworkView>()->RPC(
        "RPC_InteractWithObject", engine::RpcTarget::Others, static_cast<int32_t>(use.id), use.ChildIndex(),
        cell->propID, cell->propCond, cell->maxStack, cell->quantity, cell->data.value_or(std::string()));
}

void SetRain(bool raining) {
    // Reuses the app's weather if there is one, so repeated calls change a single object.
    WeatherManager* weather = WeatherManager::Instance();
    if (!weather) weather = &engine::SceneObject::Create("Weather").AddComponent<WeatherManager>();
    weather->rainy = raining;
    weather->rainess = raining ? 0.9f : 0.2f;
    weather->rainStart = 0;
    weather->rainEnd = 24;
}

void PutRoof(const engine::Vector3& at) {
    engine::SceneObject& roof = engine::SceneObject::Create("Roof");
    // The constant is a bit mask but SetLayer takes an index, so the position of its lowest set
    // bit is used: a mask of 256 would give 8.
    roof.SetLayer(std::countr_zero(static_cast<uint32_t>(z_Layers::lmDovo)));
    roof.transform().SetPosition(at);
    roof.AddComponent<engine::BoxCollider>().SetSize(engine::Vector3{2.0f, 0.2f, 2.0f});
}

}  // namespace devices_test
