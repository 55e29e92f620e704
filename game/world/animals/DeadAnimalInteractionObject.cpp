/*
 * Lets the local player cut loot from a dead animal and brings the result to the other peers.
 * Interact runs for the acting player only, TakeLoot picks the cells up, and UpdateLoot sends all
 * the remaining loot under this object's id. On a receiving peer RPC_Interact checks the message
 * and overwrites the local loot model with it. Both paths end in the same test: once LootEmpty is
 * true, DespawnBody sinks the body, so each peer plays its own animation instead of being sent
 * one.
 */
#include "game/world/animals/DeadAnimalInteractionObject.hpp"

#include <string>
#include <vector>

#include "engine/core/App.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/tween/Tweener.hpp"
#include "game/core/input/InputController.hpp"
#include "game/core/sound/AudioManager.hpp"
#include "game/devices/DeviceUse.hpp"
#include "game/items/SlotModel.hpp"
#include "game/network/AdditionalRPCs.hpp"
#include "game/player/ArmsAnimator.hpp"
#include "game/player/Player.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "game/ui/slots/SlotServices.hpp"
#include "game/ui/slots/SlotSounds.hpp"
#include "game/utils/generated/z_SoundConst.hpp"
#include "game/world/animals/AICharacter.hpp"

namespace {

using Sound = z_SoundConst::Event;
using Torvane::UI::Slots::PlayUiSound;
using Torvane::UI::Slots::SlotModel;
using Torvane::UI::Slots::SlotModel_t;

constexpr float kSinkDepth = 3.0f;
constexpr float kSinkSeconds = 10.0f;
// The least number of entries a loot message must have: ReadLoot indexes 0 to 4, and further
// entries are ignored.
constexpr size_t kLootArrays = 5;

void ShowLootButton(bool shown) {
    BaseUIManager* ui = BaseUIManager::Instance();
    if (ui && ui->buttonLootAnimal) ui->buttonLootAnimal->SetActive(shown);
}

// The arrays of a loot message, each of the cell count, or nothing (logged) when the message is
// malformed.
struct LootArrays {
    std::vector<int32_t> propID, propCond, maxStack, quantity;
    std::vector<std::string> data;
};

// False means a wrong element type only. An absent array leaves the target empty and passes here;
// the length check in ReadLoot then rejects it unless propID is empty as well.
template <class T>
bool ReadArray(const engine::NetValue& value, std::vector<T>& into) {
    if (value.IsNull()) return true;  // an absent array
    const auto* typed = value.As<std::vector<T>>();
    if (!typed) return false;
    into = *typed;
    return true;
}

// The caller must have checked that the message holds at least kLootArrays entries. The arrays are
// parallel, one index being one cell, and propID sets the expected length: 4 ids with 3 quantities
// drop the whole message.
std::optional<LootArrays> ReadLoot(const engine::ObjectArray& data, const engine::Object* context) {
    LootArrays loot;
    if (!ReadArray(data[0], loot.propID) || !ReadArray(data[1], loot.propCond) ||
        !ReadArray(data[2], loot.maxStack) || !ReadArray(data[3], loot.quantity) ||
        !ReadArray(data[4], loot.data)) {
        engine::LogError("DeadAnimalInteractionObject: a loot message of the wrong array types was dropped",
                         context);
        return std::nullopt;
    }
    const size_t count = loot.propID.size();
    if (loot.propCond.size() != count || loot.maxStack.size() != count || loot.quantity.size() != count ||
        loot.data.size() != count) {
        engine::LogWarning(
            "DeadAnimalInteractionObject: a loot message with arrays of unequal length was dropped", context);
        return std::nullopt;
    }
    return loot;
}

}  // namespace

void DeadAnimalInteractionObject::Awake() {
    if (!Character) Character = GetComponentInParent<AICharacter>(true);
}

bool DeadAnimalInteractionObject::CanInteract(float distanceHit, Player& /*player*/) const {
    return IsLessInteractDistance(distanceHit) && Character && Character->Damagable &&
           Character->Damagable->IsDead();
}

// A missing character or model counts as empty, so a false result also guarantees that
// Character->lootModel can be dereferenced. TakeLoot and UpdateLoot depend on that.
bool DeadAnimalInteractionObject::LootEmpty() const {
    return !Character || !Character->lootModel || Character->lootModel->IsQuantityItemZero();
}

void DeadAnimalInteractionObject::Interact(Player& instigator, bool forceAction) {
    if (!instigator.IsLocal()) return;
    if (!instigator.Inventory || !instigator.Inventory->HasItemInHand(Torvane::ItemType::Axe)) {
        ShowLootButton(false);
        return;
    }
    const bool empty = LootEmpty();
    ShowLootButton(!empty);
    const auto* input = Torvane::InputSystem::InputController::Instance();
    // Up to this point the call only refreshes the button. A forced action skips the key press but
    // has still had to pass the axe check.
    if (!forceAction && !(input && input->InteractionPressed())) return;
    PlayUiSound(Sound::UI_ui_object_interact);
    ShowLootButton(false);
    device_use::MarkActionFrame(instigator);
    if (instigator.armsAnimator) instigator.armsAnimator->canTake = false;
    // Using an emptied body still plays the sound and marks the action frame, but takes nothing.
    if (!empty) TakeLoot(instigator);
}

void DeadAnimalInteractionObject::TakeLoot(Player& player) {
    std::vector<SlotModel_t> taken;
    if (Character->lootModel->OnPickup(taken)) {
        if (player.Stats) player.Stats->AddExp(AddExpType::PickupItem, 1);
        PlayUiSound(Sound::Character_Items_env_pick_item);
    }
    // Runs even when OnPickup returned false, and before the emptiness test, so the last cut is
    // also sent and the peers' models can run empty too.
    UpdateLoot(player);
    Torvane::UI::Slots::RedrawHotbar();
    Torvane::UI::Slots::RefreshLocalPlayerRecord();
    if (LootEmpty()) DespawnBody();
}

void DeadAnimalInteractionObject::UpdateLoot(Player& sender) {
    // With an id of -1 or no RPC component the cut stays on this peer.
    if (!sender.AdditionalRPCs || id == -1) return;
    const SlotModel& loot = *Character->lootModel;
    std::vector<std::string> texts;
    // A cell without text is sent as an empty string, which keeps one entry per cell so that the
    // receiver's length check passes.
    for (const auto& text : loot.data) texts.push_back(text.value_or(std::string()));
    sender.AdditionalRPCs->UpdateInteractionObject(
        id, engine::ObjectArray{loot.propID, loot.propCond, loot.maxStack, loot.quantity, std::move(texts)});
}

void DeadAnimalInteractionObject::RPC_Interact(const engine::ObjectArray& data) {
    if (data.size() < kLootArrays || !Character || !Character->lootModel) return;
    // Checking ends before the first write, so a rejected message leaves the model as it was. An
    // accepted one replaces the arrays instead of merging them, so receiving it twice gives the
    // same loot.
    std::optional<LootArrays> loot = ReadLoot(data, this);
    if (!loot) return;
    SlotModel& model = *Character->lootModel;
    model.propID = std::move(loot->propID);
    model.propCond = std::move(loot->propCond);
    model.maxStack = std::move(loot->maxStack);
    model.quantity = std::move(loot->quantity);
    model.data.clear();
    for (std::string& text : loot->data) model.data.emplace_back(std::move(text));
    if (LootEmpty()) DespawnBody();
}

void DeadAnimalInteractionObject::DespawnBody() {
    // A peer may get here from its own cut and again from a message; the flag lets only the first
    // call start the sinking.
    if (despawning_ || !Character) return;
    despawning_ = true;
    if (auto* collider = GetComponent<engine::Collider>()) collider->SetEnabled(false);
    // The callbacks hold a reference to the body and test it at each use, since the body may be
    // destroyed during the 10 seconds.
    engine::Ref<engine::SceneObject> body(Character->gameObject());
    // Measured from this object's own position: at height 5 the tween ends at height 2.
    const engine::Vector3 end = transform().position() - engine::Vector3{0.0f, kSinkDepth, 0.0f};
    engine::Tweens::To<engine::Vector3>(
        [body] { return body ? body->transform().position() : engine::Vector3{0.0f}; },
        [body](const engine::Vector3& at) {
            if (body) body->transform().SetPosition(at);
        },
        end, kSinkSeconds)
        .OnComplete([body] {
            if (body) body->SetActive(false);
        });
}
