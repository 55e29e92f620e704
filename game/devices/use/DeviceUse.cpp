/*
 * Gathers the small steps that use points and pieces chain together: reading the hand cell,
 * running a gesture, changing the cell, then refreshing views and records. The functions keep no
 * state of their own; they look up the managers and the user's parts at each call. A missing
 * manager or part mostly turns the step into a no-op or a "no" answer, so callers can chain steps
 * without checking first. Gestures and pours take callbacks, and the real change to items or water
 * belongs in those.
 */
#include "game/devices/use/DeviceUse.hpp"

#include "engine/audio/Guid.hpp"
#include "engine/physics/Physics.hpp"
#include "game/core/GameManager.hpp"
#include "game/core/input/InputController.hpp"
#include "game/core/sound/AudioManager.hpp"
#include "game/items/DatabaseItem.hpp"
#include "game/items/PlayerInventory.hpp"
#include "game/items/SlotModel.hpp"
#include "game/player/ActiveItem.hpp"
#include "game/player/ArmsAnimator.hpp"
#include "game/player/Interactions.hpp"
#include "game/player/Player.hpp"
#include "game/saveload/SaveLoadManager.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "game/utils/components/LayerManager.hpp"
#include "game/utils/generated/z_SoundConst.hpp"
#include "game/weapons/Bucket.hpp"
#include "game/world/WeatherManager.hpp"

using Torvane::ItemType;
using Torvane::UI::Slots::SlotModel;

namespace DeviceUse {
namespace {

// Both the manager and its button may be absent, and then the call changes nothing.
void SetInteractButton(bool shown) {
    BaseUIManager* ui = BaseUIManager::Instance();
    if (ui && ui->buttonInteract) ui->buttonInteract->SetActive(shown);
}

}  // namespace

bool Act(bool forceAction) {
    const auto* input = Torvane::InputSystem::InputController::Instance();
    // A forced action goes through even without an input controller, because the input is read
    // only when the flag is false.
    return forceAction || (input && input->InteractionPressed());
}

void Show(const Player& instigator) {
    if (instigator.IsLocal()) SetInteractButton(true);
}

void HideButton(const Player& instigator) {
    if (instigator.IsLocal()) SetInteractButton(false);
}

void HideAll(Player& instigator) {
    if (instigator.Interactions) instigator.Interactions->ButtonDisableIteract();
}

void MarkActionFrame(Player& instigator) {
    if (instigator.Interactions) instigator.Interactions->doActionFrame = true;
}

void ClearCanTake(Player& instigator) {
    if (instigator.armsAnimator) instigator.armsAnimator->canTake = false;
}

bool Eating(const Player& instigator) {
    return instigator.armsAnimator && instigator.armsAnimator->EatAnimNow;
}

void Gesture(Player& instigator, bool take, std::function<void()> start, std::function<void()> middle) {
    // Without arms both callbacks run before this returns, start first, so a caller must not rely
    // on them coming later. With arms they are handed to the animator.
    if (!instigator.armsAnimator) {
        start();
        middle();
        return;
    }
    if (take)
        instigator.armsAnimator->TakeAnimation(std::move(start), std::move(middle));
    else
        instigator.armsAnimator->PlaceAnimation(std::move(start), std::move(middle));
}

// The pointer is borrowed: the slot's model stays with the slot, so use it at once and do not
// store it. A user without an inventory, without an active slot or without a model gives null.
SlotModel* HandCell(Player& instigator) {
    if (!instigator.Inventory || !instigator.Inventory->activeSlot) return nullptr;
    return instigator.Inventory->activeSlot->slotModel.get();
}

ItemType Held(Player& instigator) {
    const SlotModel* cell = HandCell(instigator);
    // No cell at all reads as `None`, so callers can compare item types without a null check.
    return cell ? cell->GetItemType() : ItemType::None;
}

int32_t HeldCondition(Player& instigator) {
    const SlotModel* cell = HandCell(instigator);
    const auto held = cell ? cell->GetSlotModelAt(0) : std::nullopt;
    // 0 stands for an empty or missing cell as well as for an item whose condition is 0; the
    // caller cannot tell them apart by this value.
    return held ? held->propCond : 0;
}

// Changing the cell's model is a separate step from this one, so callers redraw after their last
// write to the cell.
void RedrawHand(Player& instigator) {
    if (instigator.Inventory && instigator.Inventory->activeSlot)
        instigator.Inventory->activeSlot->ApplySlot();
}

void TakeOneFromHand(Player& instigator) {
    SlotModel* cell = HandCell(instigator);
    // This is a reading of the cell taken before the change; the write below builds on its values.
    const auto held = cell ? cell->GetSlotModelAt(0) : std::nullopt;
    if (!held) return;
    // A stack of 3 is written back as 2 with its other values kept, while a stack of 1 resets the
    // cell, so no item with quantity 0 is left behind.
    if (held->quantity <= 1)
        cell->ResetSlotAt(0);
    else
        cell->SetSlotModelAt(0, held->propID, held->propCond, held->maxStack, held->quantity - 1,
                             held->data.value_or(std::string()));
}

void WearAndTurnHand(Player& instigator, ItemType into, int32_t maxStack) {
    SlotModel* cell = HandCell(instigator);
    // An empty hand must stop here, otherwise the write at the end would create an item out of
    // nothing.
    if (!cell || cell->IsEmpty()) return;
    const SaveLoadManager* save = SaveLoadManager::Instance();
    const auto* items = Torvane::Database::DatabaseItem::Instance();
    // Wear comes first because it may lower the condition or empty the cell, and both decide what
    // follows. Without a save manager or an item database the item turns without wear.
    if (save && items && save->GameConfig.DamageItemType != ::DamageItemType::None) items->DamageItem(*cell);
    // The cell is read again after the wear; values taken earlier would bring the old condition
    // back.
    const auto now = cell->GetSlotModelAt(0);
    if (!now || cell->IsEmpty()) return;
    // An item worn down to condition 0 is gone and does not turn into `into`; at condition 1 it
    // still turns and keeps that 1.
    if (now->propCond < 1) {
        cell->ResetSlotAt(0);
        return;
    }
    // The quantity is written as 1 whatever the cell held, so this suits items that are held one
    // at a time.
    cell->SetSlotModelAt(0, static_cast<int32_t>(into), now->propCond, maxStack, 1,
                         now->data.value_or(std::string()));
}

void RedrawHotbar(const Player& instigator) {
    // The hotbar belongs to the local player's screen, so a remote user's action must not redraw
    // it.
    if (!instigator.IsLocal()) return;
    if (BaseUIManager* ui = BaseUIManager::Instance(); ui && ui->BottomPanelWindow)
        ui->BottomPanelWindow->UpdateViewAllSlots();
}

void PourBucketIntoMaker(Player& instigator, const engine::Vector3& lookAt, bool lockInput,
                         std::function<void()> filled) {
    // Without `Interactions` no sequence starts and `filled` is dropped, so the maker gets no
    // water from this call.
    if (!instigator.Interactions) return;
    // The callback holds its own reference instead of the user's field, so it pours from the
    // bucket held at the start even if the field changes meanwhile.
    engine::Ref<Bucket> bucket = instigator.bucket;
    Interactions::BucketPour pour;
    pour.lookAt = lookAt;
    pour.lockInput = lockInput;
    // The bucket is checked again when the step plays; the sound does not depend on it.
    pour.play = [bucket] {
        if (bucket) bucket->PourWater_WaterMaker();
        PlaySound(z_SoundConst::Event::Character_Items_pl_pour_water);
    };
    // `filled` is moved into the sequence and must not be used here afterwards.
    pour.complete = std::move(filled);
    instigator.Interactions->StartBucketSequence(std::move(pour));
}

void PlaySound(const engine::Guid& event) {
    if (AudioManager* audio = AudioManager::Instance()) audio->Play(event);
}

void PlaySoundAt(engine::SceneObject& object, const engine::Guid& event) {
    if (AudioManager* audio = AudioManager::Instance()) audio->Play(object, event);
}

// No object is passed, unlike in `Hiss`, so this addresses the sounds by event alone.
void PauseSharedFireSounds(bool paused) {
    AudioManager* audio = AudioManager::Instance();
    if (!audio) return;
    audio->SetPaused(z_SoundConst::Event::Environment_env_pshhh, paused);
    audio->SetPaused(z_SoundConst::Event::Character_Items_pl_furnace, paused);
}

void Hiss(engine::SceneObject& object, const engine::Guid& burning) {
    AudioManager* audio = AudioManager::Instance();
    if (!audio) return;
    // The loop is stopped on this object only, so other burning objects keep their sound; the fade
    // lets it overlap the start of the hiss.
    audio->Stop(object, burning, engine::StopMode::AllowFadeout);
    audio->Play(object, z_SoundConst::Event::Environment_env_pshhh);
}

void StoreLocalRecord() {
    SaveLoadManager* save = SaveLoadManager::Instance();
    Player* local = Player::Instance();
    // Both the save manager and a local player are needed; during a state with neither, the stored
    // record stays as it was.
    if (save && local) save->UpdatePlayerSaveData(local->GetSaveData());
}

bool OnIsland() {
    const Torvane::GameManager* game = Torvane::GameManager::Instance();
    return game && game->IsIsland;
}

// Accepts an unset reference, which lets pieces leave optional visuals unassigned.
void SetShown(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

bool RoofAbove(const engine::Vector3& from, float length) {
    // The ray goes up along the world's Y axis whatever the piece's own rotation, and the layer
    // mask limits what counts as a cover.
    const LayerManager* layers = LayerManager::Instance();
    return engine::Physics::Raycast(from, engine::Vector3{0.0f, 1.0f, 0.0f}, length,
                                    layers ? layers->dovoLayerMask : 0);
}

void TurnBlockerToYaw(const engine::Ref<engine::Transform>& blocker, const engine::Transform& piece) {
    if (!blocker) return;
    // The angles are read, changed and written back as a whole: a blocker at (10, 20, 30) on a
    // piece with yaw 90 ends at (10, 90, 30).
    engine::Vector3 angles = blocker->localEulerAngles();
    angles.y = piece.localEulerAngles().y;
    blocker->SetLocalEulerAngles(angles);
}

bool InFillingState() {
    const Torvane::GameManager* game = Torvane::GameManager::Instance();
    // Without a game manager the answer is no, which halts the water stores' updates.
    if (!game) return false;
    return game->gameState() == Torvane::GameState::InGame ||
           game->gameState() == Torvane::GameState::CheatPanel;
}

bool InPlayingState() {
    const Torvane::GameManager* game = Torvane::GameManager::Instance();
    return game && game->InGame();
}

bool Raining() {
    const WeatherManager* weather = WeatherManager::Instance();
    return weather && weather->HasRain();
}

}  // namespace DeviceUse
