/*
 * Chooses one action from the item in hand and the state of the fire place, then offers it and
 * runs it if the user acts. The tests run in a fixed order and the first match ends the search:
 * plank, raw food, fat, then cooked food. Each action changes the fire place before its gesture
 * starts, so the next use already sees the new state.
 */
#include "game/devices/fireplace/FireplaceInteractionObject.hpp"

#include <functional>

#include "game/devices/furnace/FireUse.hpp"
#include "game/devices/use/DeviceUse.hpp"
#include "game/items/PlayerInventory.hpp"
#include "game/player/Interactions.hpp"
#include "game/player/Player.hpp"
#include "game/saveload/SaveLoadManager.hpp"
#include "game/utils/generated/z_SoundConst.hpp"

using Torvane::ItemType;
using Torvane::Building::FirePlace;

namespace {

void UpdateFireplaces() {
    if (SaveLoadManager* save = SaveLoadManager::Instance()) save->UpdateFireplaces();
}

}  // namespace

void FireplaceInteractionObject::Interact(Player& instigator, bool forceAction) {
    if (!firePlace) return;
    const ItemType held = DeviceUse::Held(instigator);
    // The lambda captures by reference, which holds because it is called only within this
    // Interact.
    const auto offer = [&](const std::function<void()>& use) {
        DeviceUse::Show(instigator);
        if (DeviceUse::Act(forceAction)) use();
    };
    // A plank held while wood already lies there falls through, so cooked food can still be
    // offered.
    if (held == ItemType::Planks && !firePlace->HasWood()) {
        offer([&] { LayPlank(instigator); });
        return;
    }
    if (!firePlace->HasFood() && firePlace->IsRawFood(held)) {
        offer([&] { PutFood(instigator, held); });
        return;
    }
    if (held == ItemType::Cup && !DeviceUse::Eating(instigator) && firePlace->HasFat()) {
        offer([&] { ScoopFat(instigator); });
        return;
    }
    // Free space is checked only when something is held; an empty hand goes straight to the offer.
    if (!firePlace->HasCookedFood() || (held != ItemType::None && instigator.Inventory &&
                                        !instigator.Inventory->HasFreeSpace(firePlace->foodType, 1))) {
        DeviceUse::HideAll(instigator);
        return;
    }
    offer([&] { TakeFood(instigator); });
}

void FireplaceInteractionObject::LayPlank(Player& instigator) {
    firePlace->AddWood();
    UpdateFireplaces();
    DeviceUse::TakeOneFromHand(instigator);
    DeviceUse::RedrawHand(instigator);
    DeviceUse::StoreLocalRecord();
    FireUse::PutInGesture(instigator, DeviceUse::HideButton, nullptr);
}

void FireplaceInteractionObject::PutFood(Player& instigator, ItemType food) {
    firePlace->AddFood(food);
    DeviceUse::TakeOneFromHand(instigator);
    DeviceUse::RedrawHand(instigator);
    FireUse::PutInGesture(instigator, DeviceUse::HideButton, [](Player&) {
        // Saving waits for this callback, whereas LayPlank saves before its gesture.
        UpdateFireplaces();
        DeviceUse::StoreLocalRecord();
    });
}

void FireplaceInteractionObject::ScoopFat(Player& instigator) {
    // Claimed before the gesture, so a second use meanwhile finds no fat to scoop.
    firePlace->ClaimFat();
    FireUse::FillCupWithFat(instigator);
    FireUse::ScoopFatGesture(
        instigator,
        {z_SoundConst::Event::UI_ui_object_interact, z_SoundConst::Event::Character_Items_pl_pour_fat}, [] {
            UpdateFireplaces();
            DeviceUse::StoreLocalRecord();
        });
}

void FireplaceInteractionObject::TakeFood(Player& instigator) {
    // Copied first, because FoodTaken sets the kind to None and the callback still needs it.
    const ItemType food = firePlace->foodType;
    firePlace->FoodTaken();
    FireUse::TakeOutGesture(instigator, DeviceUse::HideButton, [food](Player& user) {
        FireUse::InteractSound(user);
        FireUse::GiveCookedFood(user, food);
        UpdateFireplaces();
        DeviceUse::StoreLocalRecord();
        if (user.Interactions) user.Interactions->destroyMode = true;
    });
}
