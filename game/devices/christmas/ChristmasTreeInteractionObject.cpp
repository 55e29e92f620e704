/*
 * Lets a player hang a held toy: Interact checks the conditions and shows the prompt, then HangToy
 * plays a gesture whose callbacks add the toy and charge the player.
 */
#include "game/devices/christmas/ChristmasTreeInteractionObject.hpp"

#include "game/devices/use/DeviceUse.hpp"
#include "game/player/Player.hpp"
#include "game/utils/generated/z_SoundConst.hpp"

using Torvane::Building::ChristmasTreeBaseBuilding;

void ChristmasTreeInteractionObject::Interact(Player& instigator, bool forceAction) {
    ChristmasTree* christmasTree = tree ? tree->ChristmasTree.get() : nullptr;
    // An eating player, another held item or a full tree hides the prompt and ends the use.
    if (!christmasTree || DeviceUse::Eating(instigator) ||
        DeviceUse::Held(instigator) != Torvane::ItemType::ChristmasTreeToy || !christmasTree->CanAddToy()) {
        DeviceUse::HideAll(instigator);
        return;
    }
    DeviceUse::Show(instigator);
    if (DeviceUse::Act(forceAction)) HangToy(instigator);
}

void ChristmasTreeInteractionObject::HangToy(Player& instigator) {
    DeviceUse::HideButton(instigator);
    DeviceUse::MarkActionFrame(instigator);
    // The callbacks run later, so they keep references and check them again.
    const engine::Ref<ChristmasTreeBaseBuilding> piece = tree;
    const engine::Ref<Player> user = instigator;
    DeviceUse::Gesture(
        instigator, false,
        [piece, user] {
            if (piece && piece->ChristmasTree) piece->ChristmasTree->AddToy();
            // The tree gains its toy whoever the user is, but only the local user pays from the
            // hand here.
            if (!user || !user->IsLocal()) return;
            DeviceUse::TakeOneFromHand(*user);
            DeviceUse::RedrawHand(*user);
            DeviceUse::HideButton(*user);
            DeviceUse::StoreLocalRecord();
        },
        [user] {
            if (!user) return;
            if (user->IsLocal()) DeviceUse::PlaySound(z_SoundConst::Event::UI_ui_object_interact);
            DeviceUse::ClearCanTake(*user);
        });
}
