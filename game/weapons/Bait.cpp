/*
 * Runs the throw of a held bait as a state machine: ChangeState does the entry work of a phase,
 * and LateUpdate advances the current phase each frame. Holding the button gathers force in Swing;
 * releasing it leads through a short PreThrow delay to Throw, which spawns the floating bait and
 * moves on to PostThrow. The two delays share `throwTimer`, while `force` feeds both the progress
 * bar and the impulse. A hand without bait ends in Die, and deactivation returns to None.
 */
#include "game/weapons/Bait.hpp"

#include "engine/core/App.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/net/RoomService.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/ui/Image.hpp"
#include "game/core/GameManager.hpp"
#include "game/core/input/InputController.hpp"
#include "game/network/LobbyController.hpp"
#include "game/player/ActiveItem.hpp"
#include "game/player/ArmsAnimator.hpp"
#include "game/player/FirstPersonController.hpp"
#include "game/player/Player.hpp"
#include "game/player/PlayerCameraControl.hpp"
#include "game/player/stats/WorldOptions.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "game/ui/BottomPanelWindow.hpp"
#include "game/utils/ShownObject.hpp"
#include "game/utils/components/LayerManager.hpp"
#include "game/weapons/Axe.hpp"

using Torvane::GameState;
using Torvane::InputSystem::InputController;

namespace {

// At these rates a full swing takes 10 / 10 = 1 second, and the minimum of 2 is passed after about
// 0.2 seconds.
constexpr float kMaxForce = 10.0f;
constexpr float kForcePerSecond = 10.0f;
constexpr float kMinThrowForce = 2.0f;
constexpr float kFillEpsilon = 0.01f;
constexpr float kPreThrowSeconds = 0.25f;
constexpr float kPostThrowSeconds = 0.5f;
constexpr float kThrowDivisor = 40.0f;
constexpr float kRaftReach = 25.0f;
constexpr float kBlockerReach = 3.0f;
const engine::Vector3 kIdleArmsAngles{180.0f, 180.0f, 180.0f};

using shown_object::SetShown;

const Torvane::GameManager* Manager() {
    return Torvane::GameManager::Instance();
}

}  // namespace

void Bait::OnActivate() {
    PlayerBaseWeapon::OnActivate();
    ::Player* owner = PlayerOwner();
    if (overwriteAnimTypeOnActivate && owner && owner->armsAnimator &&
        owner->armsAnimator->AnimItemType() != static_cast<int32_t>(overwriteAnimItemType))
        owner->armsAnimator->SetAnimItemType(static_cast<int32_t>(overwriteAnimItemType));
    Torvane::Weapons::ResetLocalInput(*this);
    ActiveObject();
    // ChangeState returns early on an unchanged state, so Idle's entry work runs here after None,
    // the state deactivation leaves, and is skipped if the bait is already idle.
    ChangeState(BaitState::Idle);
}

void Bait::OnDeactivate() {
    PlayerBaseWeapon::OnDeactivate();
    if (!wasActivate) return;
    wasActivate = false;
    // None's entry work also hides the object, so no separate DeactiveObject call is needed.
    ChangeState(BaitState::None);
}

void Bait::SetVisibleRenderer(bool visible) {
    for (const auto& renderer : Renderers)
        if (renderer) renderer->SetEnabled(visible);
}

// A missing owner, inventory, hand or cell counts as empty too, so a broken link leads to Die
// instead of a swing.
bool Bait::ActiveCellEmpty() {
    ::Player* owner = PlayerOwner();
    const auto* hand = owner && owner->Inventory ? owner->Inventory->activeSlot.get() : nullptr;
    return !hand || !hand->slotModel || hand->slotModel->IsEmpty();
}

// Does nothing unless the owner is local: the bar belongs to this machine's interface, and a
// replica's bait must not move it.
void Bait::ShowProgress(bool shown, float fill) {
    BaseUIManager* ui = IsLocalOwner() ? BaseUIManager::Instance() : nullptr;
    if (!ui) return;
    SetShown(ui->hookProgressBar, shown);
    if (ui->hookProgressBarImage) ui->hookProgressBarImage->SetFillAmount(fill);
}

void Bait::GiveBackInventory(bool openHotbar) {
    BaseUIManager* ui = IsLocalOwner() ? BaseUIManager::Instance() : nullptr;
    if (!ui) return;
    const Torvane::GameManager* manager = Manager();
    // The hotbar is reopened only during a running game and only if it is closed, since
    // UpdateSwing closes it while force builds.
    if (openHotbar && manager && manager->gameState() == GameState::InGame && ui->BottomPanelWindow &&
        !ui->BottomPanelWindow->IsOpenWindow())
        ui->BottomPanelWindow->OpenWindow();
    if (::Player* owner = PlayerOwner(); owner && owner->CanUseInventoryState())
        ui->ToggleAccessMainButton(true);
}

void Bait::ChangeState(BaitState state) {
    if (state == currentState) return;
    // Stored before the entry work because Throw calls ChangeState again: the nested call must
    // find Throw as the current state, and PostThrow is what remains when both return.
    currentState = state;
    ::Player* owner = PlayerOwner();
    ArmsAnimator* arms = owner && owner->armsAnimator ? owner->armsAnimator.get() : nullptr;
    BaseUIManager* ui = IsLocalOwner() ? BaseUIManager::Instance() : nullptr;
    switch (state) {
        case BaitState::None:
            GiveBackInventory(true);
            if (ui) {
                ui->SetCanUseInventory(true);
                SetShown(ui->buttonBait, false);
            }
            if (arms) arms->Baits_ResetBaitAnim();
            throwTimer = force = 0.0f;
            ShowProgress(false, 0.0f);
            DeactiveObject();
            break;
        case BaitState::Idle:
            SetVisibleRenderer(true);
            GiveBackInventory(true);
            if (arms) arms->BaitOnChangeStateAnim(BaitState::Idle);
            force = throwTimer = 0.0f;
            ShowProgress(false, 0.0f);
            break;
        case BaitState::Swing:
            // Only the fill is reset; the bar itself appears once UpdateSwing finds the aim free.
            if (ui && ui->hookProgressBarImage) ui->hookProgressBarImage->SetFillAmount(0.0f);
            force = 0.0f;
            break;
        case BaitState::PreThrow:
            ShowProgress(false, 0.0f);
            if (arms) arms->BaitOnChangeStateAnim(BaitState::PreThrow);
            throwTimer = kPreThrowSeconds;
            // The inventory stays locked through the throw until Idle's per-frame update, Die or
            // None unlocks it.
            if (ui) ui->SetCanUseInventory(false);
            break;
        case BaitState::Throw:
            Throw();
            break;
        case BaitState::PostThrow:
            throwTimer = kPostThrowSeconds;
            break;
        // The per-frame switch has no way out of Die; an activation, a deactivation or the
        // blocked-game reset leaves it.
        case BaitState::Die:
            if (arms) arms->BaitOnChangeStateAnim(BaitState::Die);
            if (owner && owner->Inventory && owner->Inventory->activeSlot)
                owner->Inventory->activeSlot->DisableItem();
            force = throwTimer = 0.0f;
            if (arms) arms->Baits_ResetBaitAnim();
            if (ui) ui->SetCanUseInventory(true);
            ShowProgress(false, 0.0f);
            break;
    }
}

void Bait::Throw() {
    // The bait in the hand disappears as the floating one is made; it is shown again when the
    // PostThrow delay runs out.
    SetVisibleRenderer(false);
    ::Player* owner = PlayerOwner();
    if (owner && owner->armsAnimator) owner->armsAnimator->BaitOnChangeStateAnim(BaitState::Throw);
    const engine::Vector3 at = transform().position();
    engine::SceneObject* bait =
        LobbyController::InRoom()
            ? engine::RoomService::Get().Instantiate(baitWaterTemplate, at, transform().rotation())
            : engine::App::Current().templates().Instantiate(baitWaterTemplate, at, transform().rotation());
    if (!bait) {
        engine::LogError("no floating bait could be made from \"" + baitWaterTemplate + "\"");
    } else if (auto* body = bait->GetComponent<engine::Rigidbody>(); body && hookTarget) {
        // The vector to the target is not normalised, so distance scales the throw as well: force
        // 8 with the target 10 units away gives an impulse of 8 * 10 / 40 = 2.
        body->AddForce(force * (hookTarget->position() - at) / kThrowDivisor, engine::ForceMode::Impulse);
    }
    ActiveItem* hand = owner && owner->Inventory ? owner->Inventory->activeSlot.get() : nullptr;
    // Worlds with infinite starting resources keep their count. Elsewhere one bait is taken and a
    // used-up slot is reset, which ActiveCellEmpty then looks at after the PostThrow delay.
    if (hand && hand->slotModel && !hand->slotModel->IsEmpty() &&
        LoadedWorldOptions().StartingResources != ::StartingResources::Infinity) {
        auto& cell = *hand->slotModel;
        cell.quantity[0] -= 1;
        if (cell.quantity[0] <= 0) cell.ResetSlotAt(0);
    }
    if (BaseUIManager* ui = BaseUIManager::Instance(); ui && ui->BottomPanelWindow)
        ui->BottomPanelWindow->UpdateViewAllSlots();
    // Cleared after the impulse has used `force` and before PostThrow sets its own delay; the
    // other way round the delay would be lost.
    force = throwTimer = 0.0f;
    ChangeState(BaitState::PostThrow);
}

// Two camera rays decide: a hit on `dovoLayerMask` within 25 units blocks, and so does a hit on
// `disableHookLayerMask` within 3 units unless its collider is tagged Pickable. Without an owner,
// camera or layer manager nothing blocks.
bool Bait::ThrowBlocked() {
    ::Player* owner = PlayerOwner();
    const LayerManager* layers = LayerManager::Instance();
    if (!owner || !owner->cameraControll || !layers) return false;
    engine::RaycastHit hit;
    if (owner->cameraControll->DoCameraRaycast(hit, kRaftReach, layers->dovoLayerMask)) return true;
    return owner->cameraControll->DoCameraRaycast(hit, kBlockerReach, layers->disableHookLayerMask) &&
           hit.collider && !hit.collider->gameObject().CompareTag("Pickable");
}

// LateUpdate has already tested the owner, so this method and UpdateSwing use it without a check
// of their own.
void Bait::UpdateIdle() {
    ::Player* owner = PlayerOwner();
    if (owner->armsAnimator && owner->armsAnimator->armBase)
        owner->armsAnimator->armBase->SetLocalEulerAngles(kIdleArmsAngles);
    if (BaseUIManager* ui = IsLocalOwner() ? BaseUIManager::Instance() : nullptr)
        ui->SetCanUseInventory(true);
    const auto* input = InputController::Instance();
    const Torvane::GameManager* manager = Manager();
    // A press that lands on the interface must not start a swing.
    if (!input || !input->Input().baitDown || InputController::IsClickDownUI()) return;
    if (!owner->fpsController || !owner->fpsController->onDovo || (manager && manager->CanInteract())) return;
    ChangeState(ActiveCellEmpty() ? BaitState::Die : BaitState::Swing);
}

void Bait::UpdateSwing() {
    const auto* input = InputController::Instance();
    if (!input) return;
    ::Player* owner = PlayerOwner();
    if (input->Input().bait) {
        if (ThrowBlocked()) {
            // A blocked aim throws away the gathered force, so the swing starts over once the view
            // is free, and a release while blocked falls back to Idle.
            force = 0.0f;
            ShowProgress(false, 0.0f);
            if (owner->armsAnimator) owner->armsAnimator->Bait_SwingUpdateAnim(false);
        } else {
            BaseUIManager* ui = IsLocalOwner() ? BaseUIManager::Instance() : nullptr;
            if (ui && ui->BottomPanelWindow && ui->BottomPanelWindow->IsOpenWindow())
                ui->BottomPanelWindow->CloseWindow();
            // The limit is tested before the step, so force can end slightly above it: 9.9 plus a
            // 1/60 second step gives about 10.07.
            if (force < kMaxForce) force += kForcePerSecond * engine::App::Current().time().deltaTime();
            ShowProgress(true, (force + kFillEpsilon) / kMaxForce);
            if (owner->armsAnimator) owner->armsAnimator->Bait_SwingUpdateAnim(true);
        }
    }
    // The minimum must be exceeded: 0.3 seconds of holding gives about 3 and throws, 0.1 seconds
    // gives about 1 and returns to Idle.
    if (input->Input().baitUp) ChangeState(force > kMinThrowForce ? BaitState::PreThrow : BaitState::Idle);
}

void Bait::LateUpdate() {
    ::Player* owner = PlayerOwner();
    // In a room only the local owner's bait runs the phases; offline, having an owner is enough.
    if (!owner || (LobbyController::InRoom() && !IsLocalOwner())) return;
    BaseUIManager* ui = IsLocalOwner() ? BaseUIManager::Instance() : nullptr;
    const bool showButton = ui && owner->CanUseInventoryState() && currentState != BaitState::None &&
                            currentState != BaitState::Die;
    // This line only ever shows the button; hiding it is the work of None's entry.
    if (showButton) SetShown(ui->buttonBait, true);
    const float dt = engine::App::Current().time().deltaTime();
    switch (currentState) {
        case BaitState::Idle:
            UpdateIdle();
            break;
        case BaitState::Swing:
            UpdateSwing();
            break;
        case BaitState::PreThrow:
            throwTimer -= dt;
            if (throwTimer < 0.0f) ChangeState(BaitState::Throw);
            break;
        case BaitState::PostThrow:
            throwTimer -= dt;
            if (throwTimer < 0.0f) {
                // Idle's entry would show the renderers as well, but Die's does not, so they are
                // restored before the choice.
                SetVisibleRenderer(true);
                ChangeState(ActiveCellEmpty() ? BaitState::Die : BaitState::Idle);
            }
            break;
        default:
            break;
    }
    const Torvane::GameManager* manager = Manager();
    // Tested after the switch, so a phase entered in this same frame is dropped too. A PreThrow
    // still waiting is cancelled without spending a bait.
    if (manager && manager->IsBlockedGame() && currentState != BaitState::Idle) ChangeState(BaitState::Idle);
}
