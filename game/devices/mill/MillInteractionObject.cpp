/*
 * Decides whether a use of the mill puts wheat in, takes the meal out or offers nothing. The
 * mill's own flags choose the case, and Act must agree before anything changes. Starting costs one
 * item from the hand, while taking runs through TakeMeal, which checks for space first.
 */
#include "game/devices/mill/MillInteractionObject.hpp"

#include "game/devices/use/DeviceUse.hpp"
#include "game/items/DatabaseItem.hpp"
#include "game/items/PlayerInventory.hpp"
#include "game/player/Player.hpp"
#include "game/ui/TopMessagingInfoController.hpp"
#include "game/utils/generated/z_SoundConst.hpp"

using Torvane::ItemType;

void MillInteractionObject::Interact(Player& instigator, bool forceAction) {
    if (!mill) return;
    // Wheat in hand matters only for an empty mill: hasWheat blocks a second start during
    // grinding, and hasMeal blocks one until the meal is taken. A user holding wheat can therefore
    // still take a ready meal below.
    if (DeviceUse::Held(instigator) == ItemType::Wheat && !mill->HasWheat() && !mill->HasMeal()) {
        DeviceUse::Show(instigator);
        if (!DeviceUse::Act(forceAction)) return;
        DeviceUse::MarkActionFrame(instigator);
        mill->StartProcess();
        DeviceUse::TakeOneFromHand(instigator);
        if (instigator.IsLocal()) DeviceUse::RedrawHand(instigator);
        return;
    }
    if (!mill->CanTakeProduct()) {
        DeviceUse::HideAll(instigator);
        return;
    }
    DeviceUse::Show(instigator);
    if (DeviceUse::Act(forceAction)) TakeMeal(instigator, forceAction);
}

void MillInteractionObject::TakeMeal(Player& instigator, bool forceAction) {
    TopMessagingInfoController* toasts = TopMessagingInfoController::Instance();
    // The space check comes before TakeProduct, so a full inventory leaves the meal in the mill. A
    // forced call skips it and always empties the mill.
    if (!forceAction && instigator.Inventory && !instigator.Inventory->HasFreeSpace(ItemType::Meal, 1)) {
        if (toasts && instigator.IsLocal()) toasts->ShowMessage_InventoryFull();
        return;
    }
    DeviceUse::MarkActionFrame(instigator);
    mill->TakeProduct();
    if (instigator.IsLocal()) {
        DeviceUse::PlaySound(z_SoundConst::Event::Character_Items_env_pick_item);
        DeviceUse::ClearCanTake(instigator);
        if (instigator.Inventory) instigator.Inventory->AddItem(ItemType::Meal, 1, true);
        DeviceUse::RedrawHotbar(instigator);
        const auto* items = Torvane::Database::DatabaseItem::Instance();
        const auto* meal = items ? items->GetBaseItem(ItemType::Meal) : nullptr;
        if (toasts && meal) toasts->ShowMessage_AddItem(*meal, 1);
    }
    DeviceUse::StoreLocalRecord();
    DeviceUse::Gesture(
        instigator, true, [] {}, [] {});
}
