/*
 * Translates the common speed-up questions and actions into the calls of each device. Time,
 * readiness and finishing go to `target`, while collecting goes through `interactionObject` with
 * the local player; the garden box uses the interaction object for everything. The base class
 * polls `CanCollect` and `CanSpeedUp` every frame to set the state, so both should stay cheap and
 * change nothing. An empty reference gives zero, false or `None`, and turns an action into
 * nothing.
 */
#include "game/monetization/speedup/z_BuildingSpeedUps.hpp"

#include "game/devices/bigwatermaker/BigWatermaker.hpp"
#include "game/devices/bigwatermaker/BigWatermakerInteractionTrigger.hpp"
#include "game/devices/fireplace/FirePlace.hpp"
#include "game/devices/fireplace/FireplaceInteractionObject.hpp"
#include "game/devices/furnace/FurnaceBig.hpp"
#include "game/devices/furnace/FurnaceBigInteractionObject.hpp"
#include "game/devices/garden/GardenBoxController.hpp"
#include "game/devices/garden/GardenBoxInteractionObject.hpp"
#include "game/devices/garden/GardenCrops.hpp"
#include "game/devices/smelter/SmelterBaseBuilding.hpp"
#include "game/devices/smelter/SmelterInteractions.hpp"
#include "game/devices/watermaker/WaterMaker.hpp"
#include "game/devices/watermaker/WaterMakerInteractionObject.hpp"
#include "game/player/Player.hpp"

namespace {

using Torvane::ItemType;

// The local player uses the point as a press would.
template <class Use>
void InteractAsLocalPlayer(const engine::Ref<Use>& use) {
    Player* player = Player::Instance();
    // Without a local player or a use point the collect request is dropped silently.
    if (use && player) use->Interact(*player, true);
}

}  // namespace

float z_WaterMakerSpeedUp::GetRemainingTime() const {
    // The device's own timer is read directly, so the badge shows the same count the device runs
    // on.
    return target ? target->fireTimer : 0.0f;
}
bool z_WaterMakerSpeedUp::CanSpeedUp() const {
    return target && target->CanFired();
}
void z_WaterMakerSpeedUp::SpeedUp() {
    if (target) target->CookedDone();
}
bool z_WaterMakerSpeedUp::CanCollect() const {
    return target && target->ready;
}
void z_WaterMakerSpeedUp::Collect() {
    Player* player = Player::Instance();
    // Takes the full cup by a direct call instead of the general `Interact` that the fireplace,
    // furnace and smelter go through.
    if (interactionObject && player) interactionObject->TakeCupFull(*player);
}

float z_BigWaterMakerSpeedUp::GetRemainingTime() const {
    return target ? target->fireTimer : 0.0f;
}
bool z_BigWaterMakerSpeedUp::CanSpeedUp() const {
    return target && target->CanFired();
}
void z_BigWaterMakerSpeedUp::SpeedUp() {
    if (target) target->CookedDone();
}
bool z_BigWaterMakerSpeedUp::CanCollect() const {
    // Readiness is asked through a method here, where the small water maker exposes a `ready`
    // field.
    return target && target->IsReady();
}
void z_BigWaterMakerSpeedUp::Collect() {
    Player* player = Player::Instance();
    // Like the small water maker, this calls the specific take method, here for a bottle.
    if (interactionObject && player) interactionObject->TakeBottleWaterFull(*player);
}

float z_FirePlaceSpeedUp::GetRemainingTime() const {
    return target ? target->timer : 0.0f;
}
bool z_FirePlaceSpeedUp::CanSpeedUp() const {
    // The fire alone decides. If cooked food is there at the same time, `UpdateState` still
    // reports `CanCollect`, because it asks for that first.
    return target && target->HasFire();
}
void z_FirePlaceSpeedUp::SpeedUp() {
    if (target) target->CookedDone();
}
bool z_FirePlaceSpeedUp::CanCollect() const {
    return target && target->HasCookedFood();
}
ItemType z_FirePlaceSpeedUp::GetCollectItemType() const {
    // The item depends on what the fireplace holds, so it is read from the device at each call.
    return target ? target->foodType : ItemType::None;
}
void z_FirePlaceSpeedUp::Collect() {
    InteractAsLocalPlayer(interactionObject);
}

float z_FurnaceBigSpeedUp::GetRemainingTime() const {
    return target ? target->GetRemainingTime() : 0.0f;
}
bool z_FurnaceBigSpeedUp::CanSpeedUp() const {
    return target && target->HasActiveFire();
}
void z_FurnaceBigSpeedUp::SpeedUp() {
    // The furnace ends its work through `FinishCooking`; the other devices here that can be sped
    // up use `CookedDone`.
    if (target) target->FinishCooking();
}
bool z_FurnaceBigSpeedUp::CanCollect() const {
    return target && target->HasCockedFood();
}
ItemType z_FurnaceBigSpeedUp::GetCollectItemType() const {
    if (!target) return ItemType::None;
    const auto cooked = target->GetWhatWillBeCookedAndCount();
    // Only the first entry's item is reported; its count and any further entries are ignored. The
    // list may be empty, so `front` must stay behind this check.
    return cooked.empty() ? ItemType::None : cooked.front().first;
}
void z_FurnaceBigSpeedUp::Collect() {
    InteractAsLocalPlayer(interactionObject);
}

float z_SmelterSpeedUp::GetRemainingTime() const {
    return target ? target->GetRemainingTime() : 0.0f;
}
bool z_SmelterSpeedUp::CanSpeedUp() const {
    return target && target->CanFired();
}
void z_SmelterSpeedUp::SpeedUp() {
    if (target) target->CookedDone();
}
bool z_SmelterSpeedUp::CanCollect() const {
    return target && target->IsReady();
}
ItemType z_SmelterSpeedUp::GetCollectItemType() const {
    // There may be no current receipt even with a device present, so both cases end in `None`.
    const SmelterReceipt* receipt = target ? target->GetCurrentReceipt() : nullptr;
    return receipt ? receipt->outputItem : ItemType::None;
}
void z_SmelterSpeedUp::Collect() {
    InteractAsLocalPlayer(interactionObject);
}

bool z_GardenBoxSpeedUp::CanCollect() const {
    // The box is reached through the interaction object; `target` is not read for garden boxes.
    // Both links are checked since either may be empty.
    return interactionObject && interactionObject->gardenBoxController &&
           interactionObject->gardenBoxController->CanTakeGrowFood();
}
ItemType z_GardenBoxSpeedUp::GetCollectItemType() const {
    if (!interactionObject || !interactionObject->gardenBoxController) return ItemType::None;
    // Gives the cell whose food has finished, or null when there is none. If several are ripe, the
    // reported item is that of the one cell returned here.
    GardenBoxCell* ripe = interactionObject->gardenBoxController->GetFinishFoodCellBox();
    return ripe ? GardenCrops::Harvest(ripe->model->gardenCellType) : ItemType::None;
}
void z_GardenBoxSpeedUp::Collect() {
    InteractAsLocalPlayer(interactionObject);
}
