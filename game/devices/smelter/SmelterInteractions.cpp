/*
 * Turns a player's use of the smelter's openings into changes of its model and of the inventory.
 * The fuel, input and output handlers first test whether the action applies and then go on only if
 * DeviceUse::Act agrees. The smelter changes at once, while loaded items leave the inventory in a
 * gesture callback and the local record is stored in the gesture's other callback. The recipe sign
 * uses none of this and only shows its text.
 */
#include "game/devices/smelter/SmelterInteractions.hpp"

#include <algorithm>

#include "game/devices/furnace/FireUse.hpp"
#include "game/devices/use/DeviceUse.hpp"
#include "game/items/PlayerInventory.hpp"
#include "game/items/SlotModel.hpp"
#include "game/player/Interactions.hpp"
#include "game/player/Player.hpp"
#include "game/player/stats/CharacterStats.hpp"
#include "game/ui/TopMessagingInfoController.hpp"
#include "game/ui/hud/EnvironmentTextController.hpp"
#include "game/utils/generated/z_SoundConst.hpp"

using Torvane::ItemType;

namespace {

// `count` units of the item leave the hand cell first and then the rest of the inventory.
void TakeFromHandFirst(Player& instigator, ItemType item, int32_t count) {
    auto* cell = DeviceUse::HandCell(instigator);
    const auto held = cell ? cell->GetSlotModelAt(0) : std::nullopt;
    int32_t fromHand = 0;
    // If the hand holds something else when the gesture gets here, fromHand stays 0 and the full
    // count comes from the inventory.
    if (held && cell->GetItemType() == item) {
        // For a count of 5 with 3 in the hand, fromHand is 3, the cell is reset and the other 2
        // come from the inventory.
        fromHand = std::min(count, held->quantity);
        if (held->quantity - fromHand < 1)
            cell->ResetSlotAt(0);
        else
            cell->SetSlotModelAt(0, held->propID, held->propCond, held->maxStack, held->quantity - fromHand,
                                 held->data.value_or(std::string()));
    }
    if (count > fromHand && instigator.Inventory)
        instigator.Inventory->RemoveFromInventory(item, count - fromHand);
}

}  // namespace

void SmelterFuelInteraction::Interact(Player& instigator, bool forceAction) {
    if (!_smelter || DeviceUse::Held(instigator) != _fuelType || !_smelter->CanAddFuel()) {
        DeviceUse::HideAll(instigator);
        return;
    }
    DeviceUse::Show(instigator);
    if (!DeviceUse::Act(forceAction)) return;
    // The fuel is marked as loaded before the gesture starts, so another use during the gesture
    // fails CanAddFuel and costs no second portion.
    _smelter->AddFuel();
    FireUse::PutInGesture(
        instigator,
        [](Player& user) {
            DeviceUse::TakeOneFromHand(user);
            DeviceUse::RedrawHand(user);
        },
        [](Player&) { DeviceUse::StoreLocalRecord(); });
}

void SmelterInputInteraction::Interact(Player& instigator, bool forceAction) {
    // A waiting plate has to be refused here: CookedDone has already cleared the input, so
    // GetSmelterReceipt alone would accept a new batch.
    if (!_smelter || _smelter->IsReady()) return;
    const ItemType held = DeviceUse::Held(instigator);
    // The units are counted over the inventory, so a hand cell with fewer than countNeed can still
    // start a batch.
    const int32_t units = instigator.Inventory ? instigator.Inventory->GetCountAtInventory(held) : 0;
    const SmelterReceipt* receipt =
        held == ItemType::None ? nullptr : _smelter->GetSmelterReceipt(held, units);
    if (!receipt) {
        DeviceUse::HideAll(instigator);
        return;
    }
    DeviceUse::Show(instigator);
    if (!DeviceUse::Act(forceAction)) return;
    // The gesture callback captures these two values, so it does not depend on the recipe pointer
    // staying valid.
    const ItemType input = receipt->inputItem;
    const int32_t count = receipt->countNeed;
    _smelter->AddInputType(input, count);
    FireUse::PutInGesture(
        instigator,
        [input, count](Player& user) {
            TakeFromHandFirst(user, input, count);
            DeviceUse::RedrawHand(user);
        },
        [](Player&) { DeviceUse::StoreLocalRecord(); });
}

void SmelterOutputInteraction::Interact(Player& instigator, bool forceAction) {
    if (!_smelter || !_smelter->IsReady()) {
        DeviceUse::HideAll(instigator);
        return;
    }
    DeviceUse::Show(instigator);
    if (!DeviceUse::Act(forceAction) || _smelter->smelterModel->outputType == ItemType::None) return;
    // Room is checked before Take, which clears the ready flag before it adds the plate and has no
    // step that puts the plate back.
    if (!FireUse::HasRoomForOne(instigator, _smelter->smelterModel->outputType)) {
        TopMessagingInfoController* toasts = TopMessagingInfoController::Instance();
        if (toasts && instigator.IsLocal()) toasts->ShowMessage_NotEnoughSpace();
        return;
    }
    Take(instigator);
}

void SmelterOutputInteraction::Take(Player& instigator) {
    const ItemType plate = _smelter->smelterModel->outputType;
    // Clearing the flag first makes a repeated use fail IsReady, so one batch cannot be taken
    // twice.
    _smelter->SetIsReady(false);
    // The plate is added straight away; the sound, the stored record and the gain display wait for
    // the gesture.
    if (instigator.Inventory) instigator.Inventory->AddItem(plate, 1, true);
    if (instigator.Stats) instigator.Stats->AddExp(AddExpType::ItemGrowed, 1);
    FireUse::TakeOutGesture(
        instigator,
        [](Player& user) {
            if (user.IsLocal()) DeviceUse::PlaySound(z_SoundConst::Event::Character_Items_env_pick_item);
        },
        [plate](Player& user) {
            if (user.Interactions) user.Interactions->destroyMode = true;
            DeviceUse::StoreLocalRecord();
            FireUse::ShowGain(user, plate);
        });
}

void SmelterShowHintInteraction::Interact(Player& instigator, bool /*forceAction*/) {
    if (!instigator.IsLocal()) return;
    if (EnvironmentTextController* texts = EnvironmentTextController::Instance())
        texts->ShowSmelterReceipts();
}
