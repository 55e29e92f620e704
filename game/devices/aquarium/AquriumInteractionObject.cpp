/*
 * Decides what using the tank does, from the item in hand and the tank's state, then carries it
 * out. Interact shows the prompt whenever an action is possible, but acts only when DeviceUse::Act
 * agrees. Fish go in and out at once, with the gesture alongside, while water is added from the
 * pour's callback. Changes to the fish are followed by a refresh of the records.
 */
#include "game/devices/aquarium/AquriumInteractionObject.hpp"

#include <algorithm>

#include "game/devices/garden/FarmGround.hpp"
#include "game/devices/use/DeviceUse.hpp"
#include "game/items/PlayerInventory.hpp"
#include "game/player/Interactions.hpp"
#include "game/player/Player.hpp"
#include "game/saveload/SaveLoadManager.hpp"
#include "game/ui/TopMessagingInfoController.hpp"
#include "game/utils/generated/z_SoundConst.hpp"

using Torvane::ItemType;

namespace {

void RefreshRecords() {
    if (SaveLoadManager* save = SaveLoadManager::Instance()) save->AquariumsUpdate();
    DeviceUse::StoreLocalRecord();
}

}  // namespace

void AquriumInteractionObject::Interact(Player& instigator, bool forceAction) {
    if (!aquarium) return;
    const ItemType held = DeviceUse::Held(instigator);
    // This list and the one AddFish filters by must name the same types: AddFish silently ignores
    // others, while PutFish takes the item from the hand either way.
    const bool fishTaken = std::find(fishCanAdded.begin(), fishCanAdded.end(), held) != fishCanAdded.end();
    if (fishTaken && aquarium->CanAddFish(held)) {
        DeviceUse::Show(instigator);
        if (DeviceUse::Act(forceAction)) PutFish(instigator, held);
    } else if (aquarium->CanTakeFish()) {
        if (DeviceUse::Eating(instigator)) {
            DeviceUse::HideAll(instigator);
            return;
        }
        DeviceUse::Show(instigator);
        if (DeviceUse::Act(forceAction)) TakeFish(instigator);
    } else if (held == ItemType::BucketFull && aquarium->CanAddWater()) {
        DeviceUse::Show(instigator);
        if (DeviceUse::Act(forceAction) && !Interactions::BucketSequenceRuns()) PourWater(instigator);
    } else {
        DeviceUse::HideAll(instigator);
    }
}

void AquriumInteractionObject::PutFish(Player& instigator, ItemType fish) {
    DeviceUse::HideButton(instigator);
    // The callbacks hold their own reference and test it, since the player may be gone by the time
    // they run.
    engine::Ref<Player> user = instigator;
    DeviceUse::Gesture(
        instigator, false,
        [user] {
            if (user) DeviceUse::MarkActionFrame(*user);
        },
        [user] {
            if (user) DeviceUse::ClearCanTake(*user);
        });
    if (instigator.IsLocal()) DeviceUse::PlaySound(z_SoundConst::Event::UI_ui_object_interact);
    aquarium->AddFish(fish);
    DeviceUse::TakeOneFromHand(instigator);
    DeviceUse::RedrawHand(instigator);
    // Comes after the item has left the hand, so that the tank and the player's items are stored
    // in their final state.
    RefreshRecords();
}

void AquriumInteractionObject::TakeFish(Player& instigator) {
    DeviceUse::MarkActionFrame(instigator);
    if (instigator.IsLocal()) DeviceUse::PlaySound(z_SoundConst::Event::Character_Items_env_pick_item);
    const ItemType fish = aquarium->GetRandomFishType();
    // Space is checked before the fish is removed, so a full inventory leaves the tank unchanged.
    // The gesture below plays in both cases.
    if (instigator.Inventory && instigator.Inventory->HasFreeSpace(fish, 1)) {
        aquarium->RemoveFish(fish);
        instigator.Inventory->AddItem(fish, 1, true);
        DeviceUse::RedrawHotbar(instigator);
        RefreshRecords();
    } else if (TopMessagingInfoController* toasts = TopMessagingInfoController::Instance();
               toasts && instigator.IsLocal()) {
        toasts->ShowMessage_InventoryFull();
    }
    DeviceUse::Gesture(
        instigator, true, [] {}, [] {});
}

void AquriumInteractionObject::PourWater(Player& instigator) {
    DeviceUse::MarkActionFrame(instigator);
    engine::Ref<Torvane::Building::Aquarium> tank = aquarium;
    // Without an animation target set, the pour aims at the tank's own position.
    const engine::Vector3 target =
        tank->bucketAnimTarget ? tank->bucketAnimTarget->position() : tank->transform().position();
    FarmGround::Pour(instigator, target, [tank] {
        if (tank) tank->AddWater();
    });
}
