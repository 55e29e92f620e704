/*
 * Lets a player put dirt, palm seeds and water into a palm box, each chosen by the held item. Dirt
 * and seeds share Place, which sets the box's flag first and finishes in the gesture's callbacks;
 * water goes through FarmGround::Pour. Both ways store the records after the box has changed and
 * then redraw it.
 */
#include "game/devices/palm/PalmBoxInteractionObject.hpp"

#include "game/devices/garden/FarmGround.hpp"
#include "game/devices/use/DeviceUse.hpp"
#include "game/player/Interactions.hpp"
#include "game/player/Player.hpp"
#include "game/saveload/SaveLoadManager.hpp"
#include "game/utils/generated/z_SoundConst.hpp"

using Torvane::ItemType;

namespace {

// Call this after changing the box, so that the stored state includes the change.
void StoreRecords() {
    DeviceUse::StoreLocalRecord();
    if (SaveLoadManager* save = SaveLoadManager::Instance()) save->UpdatePalmBox();
}

}  // namespace

bool PalmBoxInteractionObject::CanAddDirt(Player& player) const {
    return palmBox && DeviceUse::Held(player) == ItemType::Dirt && !palmBox->gotDirt;
}

bool PalmBoxInteractionObject::CanAddSeeds(Player& player) const {
    // Seeds need dirt first, but not water.
    return palmBox && DeviceUse::Held(player) == ItemType::PalmSeeds && !palmBox->gotSeeds &&
           palmBox->gotDirt;
}

bool PalmBoxInteractionObject::CanAddWater(Player& player) const {
    // Only a dry box with dirt takes water, whether or not it has been planted.
    return palmBox && DeviceUse::Held(player) == ItemType::BucketFull && !palmBox->wet && palmBox->gotDirt;
}

bool PalmBoxInteractionObject::CanInteract(float distanceHit, Player& player) const {
    return !IsAxeInHand(player) && IsLessInteractDistance(distanceHit) &&
           (CanAddDirt(player) || CanAddSeeds(player) || CanAddWater(player));
}

void PalmBoxInteractionObject::Interact(Player& instigator, bool forceAction) {
    if (!palmBox) return;
    DeviceUse::Show(instigator);
    if (!DeviceUse::Act(forceAction)) return;
    if (CanAddDirt(instigator)) {
        // Set before the gesture rather than in its callback, so a second use in the meantime
        // fails CanAddDirt and spends no second item; the seeds below work the same way.
        palmBox->gotDirt = true;
        Place(instigator, true);
    } else if (CanAddSeeds(instigator)) {
        palmBox->gotSeeds = true;
        Place(instigator, false);
    } else if (CanAddWater(instigator) && !Interactions::BucketSequenceRuns()) {
        // The box becomes wet only when the pour's callback runs, so the running bucket sequence,
        // not the wet flag, blocks a second pour until then.
        DeviceUse::MarkActionFrame(instigator);
        engine::Ref<PalmBox> box = palmBox;
        // Without an animation target the pour aims at the box itself.
        const engine::Vector3 target =
            box->bucketAnimTarget ? box->bucketAnimTarget->position() : box->transform().position();
        FarmGround::Pour(instigator, target, [box] {
            if (!box) return;
            box->AddWater();
            StoreRecords();
            box->UpdateView();
        });
    }
}

void PalmBoxInteractionObject::Place(Player& instigator, bool showDirt) {
    engine::Ref<Player> user = instigator;
    engine::Ref<PalmBox> box = palmBox;
    DeviceUse::Gesture(
        instigator, false,
        [user] {
            if (!user) return;
            DeviceUse::MarkActionFrame(*user);
            DeviceUse::HideButton(*user);
        },
        [user, box, showDirt] {
            // If the player or box is gone by now, nothing is taken from the hand.
            if (!user || !box) return;
            if (user->IsLocal()) DeviceUse::PlaySound(z_SoundConst::Event::UI_ui_object_interact);
            DeviceUse::ClearCanTake(*user);
            // Seeds need no such call: their flag is already set, and UpdateView below shows the
            // palm.
            if (showDirt) box->AddDirt();
            DeviceUse::TakeOneFromHand(*user);
            DeviceUse::RedrawHand(*user);
            StoreRecords();
            box->UpdateView();
        });
}
