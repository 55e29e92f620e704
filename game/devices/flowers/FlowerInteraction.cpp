/*
 * Moves a flower from the user's hand into the flower place. The place decides whether it accepts
 * the held item, and a refusal ends the use before a button is shown. After the action, the hand
 * and hotbar are redrawn and the local record is stored.
 */
#include "game/devices/flowers/FlowerInteraction.hpp"

#include "game/devices/use/DeviceUse.hpp"
#include "game/player/Player.hpp"
#include "game/utils/generated/z_SoundConst.hpp"

bool FlowerInteraction::CanAddFlower(Player& player) const {
    return flowerPlace && flowerPlace->CanAddFlower(DeviceUse::Held(player));
}

void FlowerInteraction::AddFlower(Player& player) {
    const FlowerPlace::FlowerType flower = FlowerPlace::FlowerOf(DeviceUse::Held(player));
    if (flowerPlace && flower != FlowerPlace::FlowerType::None) flowerPlace->AddFlower(flower);
}

void FlowerInteraction::Interact(Player& instigator, bool forceAction) {
    if (!CanAddFlower(instigator)) return;
    DeviceUse::Show(instigator);
    if (!DeviceUse::Act(forceAction)) return;
    if (instigator.IsLocal()) DeviceUse::PlaySound(z_SoundConst::Event::UI_ui_object_interact);
    DeviceUse::HideButton(instigator);
    // This must come before the hand is emptied, because AddFlower reads the flower kind from the
    // held item.
    AddFlower(instigator);
    DeviceUse::TakeOneFromHand(instigator);
    DeviceUse::RedrawHand(instigator);
    DeviceUse::MarkActionFrame(instigator);
    DeviceUse::ClearCanTake(instigator);
    DeviceUse::RedrawHotbar(instigator);
    DeviceUse::StoreLocalRecord();
}
