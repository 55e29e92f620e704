/*
 * Swings a door leaf and puts a code question before a locked one. Interact plays a gesture whose
 * start runs Use, which closes, opens or asks for the code. OpenDoor and CloseDoor only set the
 * two motion flags; Update then turns the leaf and sets closed, so closed changes on the next
 * frame and not at the call.
 */
#include "game/devices/doors/DoorBoxInteractionObject.hpp"

#include <algorithm>
#include <string>

#include "engine/core/App.hpp"
#include "engine/core/Transform.hpp"
#include "game/building/BasePoolingBuilding.hpp"
#include "game/core/GameManager.hpp"
#include "game/devices/doors/LockBaseBuilding.hpp"
#include "game/devices/use/DeviceUse.hpp"
#include "game/player/Player.hpp"
#include "game/saveload/SaveLoadManager.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "game/ui/windows/UnlockCodeChestWindow.hpp"
#include "game/utils/generated/z_SoundConst.hpp"

using Torvane::Building::LockBaseBuilding;
using Torvane::Building::Enums::BuildItemId;

void DoorBoxInteractionObject::Reset() {
    opening_ = false;
    // The flag stays set so that Update also runs its closing step and end check on the closed
    // pose.
    closing_ = true;
    closed = true;
    SetYaw(kClosedYaw);
}

void DoorBoxInteractionObject::OpenDoor() {
    opening_ = true;
    closing_ = false;
}

void DoorBoxInteractionObject::CloseDoor() {
    opening_ = false;
    closing_ = true;
}

// Null means nothing to unlock: no piece, another kind of piece, no save manager, or no code lock
// found under the piece's id.
LockBaseBuilding* DoorBoxInteractionObject::GetLocker() const {
    if (!building) return nullptr;
    if (building->buildItemId != BuildItemId::DoorBox && building->buildItemId != BuildItemId::DoorMetal)
        return nullptr;
    const SaveLoadManager* saves = SaveLoadManager::Instance();
    return saves ? dynamic_cast<LockBaseBuilding*>(saves->GetLockBaseBuilding(building->id)) : nullptr;
}

void DoorBoxInteractionObject::Interact(Player& instigator, bool forceAction) {
    DeviceUse::Show(instigator);
    if (!DeviceUse::Act(forceAction)) return;
    // The gesture calls back later, when the player or the door may be gone, so both are held by
    // reference and checked.
    engine::Ref<Player> user = instigator;
    engine::Ref<DoorBoxInteractionObject> self = *this;
    DeviceUse::Gesture(
        instigator, false,
        [user, self] {
            if (!user || !self) return;
            if (user->IsLocal()) DeviceUse::PlaySound(z_SoundConst::Event::Character_Items_env_open_storage);
            DeviceUse::MarkActionFrame(*user);
            self->Use(*user);
        },
        [] {});
}

void DoorBoxInteractionObject::Use(const Player& instigator) {
    // Closing never asks for a code; the lock matters only when opening.
    if (!closed) {
        CloseDoor();
        return;
    }
    LockBaseBuilding* lock = GetLocker();
    if (!lock || !lock->IsLocked()) {
        OpenDoor();
        return;
    }
    // For a player who is not local, a locked door does nothing here.
    if (instigator.IsLocal()) AskCode(*lock);
}

void DoorBoxInteractionObject::AskCode(LockBaseBuilding& lock) {
    BaseUIManager* ui = BaseUIManager::Instance();
    if (!ui || !ui->UnlockCodeChestWindow) return;
    if (Torvane::GameManager* game = Torvane::GameManager::Instance())
        game->ChangeState(Torvane::GameState::ChestCode);
    engine::Ref<LockBaseBuilding> locker = lock;
    engine::Ref<DoorBoxInteractionObject> self = *this;
    ui->UnlockCodeChestWindow->SetCorrectCode(lock.GetCode())
        .SetLengthCode(kCodeLength)
        .SetDelimiter("")
        .OpenWindow(
            [locker, self](const std::string&) {
                // Takes the lock off and blanks its code, so later uses open the door without
                // asking until it is locked again.
                if (locker) {
                    locker->SetLocked(false);
                    locker->SetCode("");
                }
                if (self) self->OpenDoor();
            },
            [] {
                if (Torvane::GameManager* game = Torvane::GameManager::Instance())
                    game->ChangeState(Torvane::GameState::InGame);
            });
}

void DoorBoxInteractionObject::Update() {
    const float frame = engine::CurrentTime().deltaTime();
    // The share of the remaining way covered this frame, held between 0 and 1 so a long frame
    // cannot overshoot. A frame of 0.02 s gives 0.04, which moves an opening leaf from 90 to 86.4
    // degrees.
    const float t = frame < 0.0f ? 0.0f : std::min(2.0f * frame, 1.0f);
    float yaw = transform().localEulerAngles().y;
    if (opening_) {
        closed = false;
        yaw += (kOpenYaw - yaw) * t;
        SetYaw(yaw);
    }
    if (closing_) {
        // Set as soon as the closing starts, so a use while the leaf is still swinging shut opens
        // it again.
        closed = true;
        yaw += (kClosedYaw - yaw) * t;
        SetYaw(yaw);
    }
    // Easing covers only part of the remaining way each frame, so the last degree is snapped.
    if (opening_ && yaw <= 1.0f) {
        SetYaw(kOpenYaw);
        opening_ = false;
    }
    if (closing_ && yaw >= kClosedYaw) {
        SetYaw(kClosedYaw);
        closing_ = false;
    }
}

void DoorBoxInteractionObject::SetYaw(float yaw) {
    engine::Vector3 euler = transform().localEulerAngles();
    euler.y = yaw;
    transform().SetLocalEulerAngles(euler);
}
