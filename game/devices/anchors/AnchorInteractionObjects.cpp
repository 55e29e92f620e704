/*
 * Turns the use of a floor or metal anchor into a hand gesture and applies the effect in one of
 * the gesture's callbacks. An Unready floor anchor first takes an anchor item from the hand and
 * becomes ReadyToDown; after that a gesture calls Use on it, as it does for a metal anchor from
 * the start. Each effect also has the save manager update the anchors of that kind.
 */
#include "game/devices/anchors/AnchorInteractionObjects.hpp"

#include <functional>

#include "game/devices/use/DeviceUse.hpp"
#include "game/player/Player.hpp"
#include "game/saveload/SaveLoadManager.hpp"

using Torvane::Building::AnchorFloorBaseBuilding;
using Torvane::Building::AnchorMetalBaseBuilding;

namespace {

// On a press the take gesture runs `use` in its middle step, with the press spent.
void TakeGestureUse(Player& instigator, bool forceAction, std::function<void(Player&)> use) {
    DeviceUse::Show(instigator);
    if (!DeviceUse::Act(forceAction)) return;
    // The gesture may call back after this function has returned, so the player is held as a Ref
    // and tested again.
    const engine::Ref<Player> user = instigator;
    DeviceUse::Gesture(
        instigator, true, [] {},
        [user, use = std::move(use)] {
            if (!user) return;
            DeviceUse::MarkActionFrame(*user);
            use(*user);
        });
}

void RefreshFloorAnchors() {
    if (SaveLoadManager* saves = SaveLoadManager::Instance()) saves->UpdateAnchorFloor();
}

}  // namespace

void AnchorFloorInteractionObject::Interact(Player& instigator, bool forceAction) {
    if (!anchorFloor) return;
    const engine::Ref<AnchorFloorBaseBuilding> anchor = anchorFloor;
    const AnchorFloorState state = anchor->currentState;
    if (state == AnchorFloorState::ReadyToDown || state == AnchorFloorState::Downed) {
        TakeGestureUse(instigator, forceAction, [anchor](Player& user) {
            DeviceUse::HideButton(user);
            if (anchor) anchor->Use();
            RefreshFloorAnchors();
        });
        return;
    }
    if (state == AnchorFloorState::Unready && DeviceUse::Held(instigator) == Torvane::ItemType::Anchor) {
        DeviceUse::Show(instigator);
        // The phantom appears as soon as the anchor item is in hand, before any press.
        anchor->SetVisiblePhantom(true);
        if (!DeviceUse::Act(forceAction)) return;
        const engine::Ref<Player> user = instigator;
        DeviceUse::Gesture(
            instigator, false,
            [user, anchor] {
                if (!user || !anchor) return;
                DeviceUse::MarkActionFrame(*user);
                DeviceUse::HideButton(*user);
                // The state changes before the refresh, so the save manager meets the anchor in
                // its new state; the hand is redrawn only once the item is gone from it.
                anchor->ChangeState(AnchorFloorState::ReadyToDown);
                anchor->SetVisiblePhantom(false);
                RefreshFloorAnchors();
                DeviceUse::TakeOneFromHand(*user);
                DeviceUse::RedrawHand(*user);
            },
            [] {});
        return;
    }
    // Reached without an anchor in hand or in any other state: the button and phantom of an
    // earlier call are taken away.
    DeviceUse::HideButton(instigator);
    anchor->SetVisiblePhantom(false);
}

void AnchorFloorInteractionObject::InteractOut() {
    InteractionObject::InteractOut();
    // Interact hides the phantom only when it is called again, so leaving has to do it here too.
    if (anchorFloor) anchorFloor->SetVisiblePhantom(false);
}

void AnchorMetalInteractionObject::Interact(Player& instigator, bool forceAction) {
    if (!_anchor) return;
    const engine::Ref<AnchorMetalBaseBuilding> anchor = _anchor;
    TakeGestureUse(instigator, forceAction, [anchor](Player&) {
        if (anchor) anchor->Use();
        if (SaveLoadManager* saves = SaveLoadManager::Instance()) saves->UpdateAnchorMetal();
    });
}
