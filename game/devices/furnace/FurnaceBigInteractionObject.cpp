/*
 * Turns a player's use of the big furnace into taking cooked food, adding wood or raw food, or
 * scooping fat into a cup. Interact picks the action from the held item and the furnace's state,
 * shows the prompt, and calls the acting method once DeviceUse::Act agrees. Adding and scooping
 * change the furnace before their gesture starts; the gesture's callback then updates the furnace
 * records and stores the local one.
 */
#include "game/devices/furnace/FurnaceBigInteractionObject.hpp"

#include "game/devices/furnace/FireUse.hpp"
#include "game/devices/use/DeviceUse.hpp"
#include "game/player/Player.hpp"
#include "game/saveload/SaveLoadManager.hpp"
#include "game/utils/generated/z_SoundConst.hpp"

using Torvane::ItemType;
using Torvane::Building::BurnerFurnaceBig;

namespace {

void UpdateFurnaces() {
    if (SaveLoadManager* save = SaveLoadManager::Instance()) save->FurnacesBigUpdate();
}

}  // namespace

void FurnaceBigInteractionObject::Interact(Player& instigator, bool forceAction) {
    if (!furnaceBig) return;
    // Cooked food is settled before the other branches: a true result ends the use here, even when
    // OfferCooked merely hid the prompt.
    if (OfferCooked(instigator, forceAction)) return;
    const ItemType held = DeviceUse::Held(instigator);
    if (held == ItemType::Planks || furnaceBig->IsRawFood(held)) {
        const bool wood = held == ItemType::Planks && furnaceBig->CanAddWood();
        const bool food = furnaceBig->IsRawFood(held) && furnaceBig->GetEmptyBurner();
        // Planks without room for wood, or raw food without an empty burner, end the use here.
        if (!wood && !food) {
            DeviceUse::HideAll(instigator);
            return;
        }
        DeviceUse::Show(instigator);
        if (DeviceUse::Act(forceAction)) PutIn(instigator, held);
        return;
    }
    if (DeviceUse::Eating(instigator) || held != ItemType::Cup) {
        DeviceUse::HideAll(instigator);
        return;
    }
    if (!furnaceBig->HasFat()) return;
    DeviceUse::Show(instigator);
    if (DeviceUse::Act(forceAction)) ScoopFat(instigator);
}

bool FurnaceBigInteractionObject::OfferCooked(Player& instigator, bool forceAction) {
    BurnerFurnaceBig* burner = furnaceBig->GetCookedFood();
    if (!burner) return false;
    const ItemType held = DeviceUse::Held(instigator);
    const bool room = FireUse::HasRoomForOne(instigator, burner->GetFoodType());
    const bool cup = held == ItemType::Cup;
    // Two cases are refused: a held item other than a cup when the food has no room, and a cup
    // while the player eats or the furnace has no fat. An empty hand passes whatever the room.
    if ((held != ItemType::None && !cup && !room) ||
        (cup && (DeviceUse::Eating(instigator) || !furnaceBig->HasFat()))) {
        DeviceUse::HideAll(instigator);
        return true;
    }
    DeviceUse::Show(instigator);
    if (!DeviceUse::Act(forceAction)) return true;
    if (cup)
        ScoopFatOverCooked(instigator);
    else
        FireUse::TakeCookedFood(instigator, *burner, forceAction, [furnace = furnaceBig] {
            // The callback holds its own reference and tests it, since the furnace may be gone by
            // the time it runs.
            if (furnace) furnace->UpdateWoodsFire();
            UpdateFurnaces();
            DeviceUse::StoreLocalRecord();
        });
    return true;
}

void FurnaceBigInteractionObject::ScoopFatOverCooked(Player& instigator) {
    furnaceBig->ClaimFat();
    FireUse::FillCupWithFat(instigator);
    FireUse::ScoopFatGesture(instigator, {z_SoundConst::Event::Character_Items_pl_pour_fat}, [] {
        UpdateFurnaces();
        DeviceUse::StoreLocalRecord();
    });
}

void FurnaceBigInteractionObject::PutIn(Player& instigator, ItemType held) {
    // Interact has already found room for the item; the burner is looked up again because AddFood
    // needs a reference to it.
    if (held == ItemType::Planks)
        furnaceBig->AddWood();
    else if (BurnerFurnaceBig* burner = furnaceBig->GetEmptyBurner())
        furnaceBig->AddFood(held, *burner);
    DeviceUse::TakeOneFromHand(instigator);
    FireUse::PutInGesture(instigator, DeviceUse::HideButton, [](Player& user) {
        DeviceUse::RedrawHand(user);
        UpdateFurnaces();
        DeviceUse::StoreLocalRecord();
    });
}

void FurnaceBigInteractionObject::ScoopFat(Player& instigator) {
    furnaceBig->ClaimFat();
    FireUse::ScoopFatGesture(instigator,
                             {z_SoundConst::Event::Character_Items_env_pick_item,
                              z_SoundConst::Event::Character_Items_pl_pour_fat},
                             [] {
                                 UpdateFurnaces();
                                 DeviceUse::StoreLocalRecord();
                             });
}
