/*
 * Drives the bow as a state machine: Update reads the keys for the current state, and ChangeState
 * does the entry work of the next one. A press in Idle starts a draw, holding raises `force`, and
 * a release above the minimum launches an arrow, takes one from the inventory and damages the held
 * item. The arrow type and its cached count follow the inventory through a periodic refresh in
 * Idle. Listeners learn of both through two events shared by all bows.
 */
#include "game/weapons/Bow.hpp"

#include "engine/core/App.hpp"
#include "engine/core/AppStatics.hpp"
#include "engine/net/NetworkView.hpp"
#include "engine/text/Localization.hpp"
#include "engine/ui/Image.hpp"
#include "game/core/GameManager.hpp"
#include "game/core/input/InputController.hpp"
#include "game/core/sound/AudioManager.hpp"
#include "game/items/PlayerInventory.hpp"
#include "game/network/LobbyController.hpp"
#include "game/player/ActiveItem.hpp"
#include "game/player/ArmsAnimator.hpp"
#include "game/player/Player.hpp"
#include "game/player/PlayerCameraControl.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "game/ui/BottomPanelWindow.hpp"
#include "game/ui/TopMessagingInfoController.hpp"
#include "game/utils/ShownObject.hpp"
#include "game/utils/generated/z_SoundConst.hpp"
#include "game/weapons/Axe.hpp"
#include "game/weapons/arrows/AmmoCountRefresh.hpp"
#include "game/weapons/arrows/LaunchProjectile.hpp"
#include "game/weapons/melee/MeleeSwing.hpp"

using Torvane::ItemType;
using Torvane::Weapons::SetOwnerAttackFlag;

namespace {

constexpr float kFillEpsilon = 0.01f;
constexpr const char* kNotEnoughArrows = "Bow/NotEnoughArrows";

// Kept per application and not per bow, so a listener can subscribe without having a bow at hand.
// The int32_t in both events is the arrow count.
struct BowEvents {
    engine::Event<ProjectileType, int32_t> arrowTypeSwitched;
    engine::Event<int32_t> countArrowChanged;
};

// Every type but Poison maps to the level-one arrow, None included, so callers that want no arrows
// for None must test it themselves.
ItemType ArrowItem(ProjectileType type) {
    return type == ProjectileType::Poison ? ItemType::BowArrow_Poison : ItemType::BowArrow_Level1;
}

using shown_object::SetShown;

void SetProgress(BaseUIManager& ui, bool shown, float fill) {
    SetShown(ui.hookProgressBar, shown);
    if (ui.hookProgressBarImage) ui.hookProgressBarImage->SetFillAmount(fill);
}

}  // namespace

engine::Event<ProjectileType, int32_t>& Bow::ArrowTypeSwitched() {
    return engine::AppStatic<BowEvents>::Get().arrowTypeSwitched;
}

engine::Event<int32_t>& Bow::CountArrowChanged() {
    return engine::AppStatic<BowEvents>::Get().countArrowChanged;
}

Bow::Bow() {
    itemType = ItemType::Bow;
}

void Bow::Awake() {
    if (!netView)
        if (auto* view = GetComponent<engine::NetworkView>()) netView = *view;
}

void Bow::OnActivate() {
    PlayerBaseWeapon::OnActivate();
    ::Player* owner = PlayerOwner();
    if (owner && owner->armsAnimator && owner->armsAnimator->AnimItemType() != static_cast<int32_t>(itemType))
        owner->armsAnimator->SetAnimItemType(static_cast<int32_t>(itemType));
    Torvane::Weapons::ResetLocalInput(*this);
    ActiveObject();
    if (BaseUIManager* ui = IsLocalOwner() ? BaseUIManager::Instance() : nullptr) {
        SetShown(ui->buttonBowAttack, true);
        SetShown(ui->buttonArrowTypeSwitch, true);
    }
    // Chosen before Idle, so the type is settled by the time Update can start a draw.
    DefineBowArrowTypeShoot();
    ChangeState(BowState::Idle);
}

void Bow::OnDeactivate() {
    PlayerBaseWeapon::OnDeactivate();
    if (!wasActivate) return;
    wasActivate = false;
    if (BaseUIManager* ui = IsLocalOwner() ? BaseUIManager::Instance() : nullptr) {
        SetShown(ui->buttonBowAttack, false);
        SetShown(ui->cancelActionButton, false);
    }
    // None's entry work closes the draw, gives the interface back and hides the object.
    ChangeState(BowState::None);
}

void Bow::OnWelcomeBeginAnim() {
    PlayerBaseWeapon::OnWelcomeBeginAnim();
    // Remembered so that OnWelcomeEndAnim can tell whether the pose interrupted something other
    // than Idle.
    prevBowState = currentState;
    SetOwnerAttackFlag(*this, false);
    if (BaseUIManager* ui = IsLocalOwner() ? BaseUIManager::Instance() : nullptr)
        SetProgress(*ui, false, 0.0f);
}

void Bow::OnWelcomeEndAnim() {
    // An interrupted draw is not resumed: the bow returns to Idle with its force cleared before
    // the object is shown again.
    if (prevBowState != BowState::Idle) {
        currentState = BowState::Idle;
        IdleState();
    }
    PlayerBaseWeapon::OnWelcomeEndAnim();
}

// PlayerOwner stores the owner it finds and is therefore not const, hence the cast. Without an
// owner or an inventory the count is 0.
int32_t Bow::CountOf(ItemType item) const {
    ::Player* owner = const_cast<Bow*>(this)->PlayerOwner();
    return owner && owner->Inventory ? owner->Inventory->GetCountAtInventory(item) : 0;
}

void Bow::DefineBowArrowTypeShoot() {
    // A type chosen earlier survives later activations. The first choice prefers Poison if at
    // least one such arrow is carried and otherwise takes Normal, even with no arrows at all.
    if (_currentProjectileType != ProjectileType::None) return;
    SwitchArrowTypeBow(CountOf(ItemType::BowArrow_Poison) > 0 ? ProjectileType::Poison
                                                              : ProjectileType::Normal);
}

void Bow::SwitchArrowTypeBow(ProjectileType type) {
    _currentProjectileType = type;
    // None is handled here because ArrowItem would count level-one arrows for it.
    countCurrentTypeArrows = type == ProjectileType::None ? 0 : CountOf(ArrowItem(type));
    ArrowTypeSwitched().Raise(type, countCurrentTypeArrows);
}

// Asks the inventory directly, since `countCurrentTypeArrows` is refreshed only at intervals and
// may lag behind.
bool Bow::CanStartAttack() const {
    return CountOf(ArrowItem(_currentProjectileType)) > 0;
}

// `force` is cleared for any bow, but the bar is touched only for the local owner.
void Bow::HideProgressBar() {
    force = 0.0f;
    if (!IsLocalOwner()) return;
    if (BaseUIManager* ui = BaseUIManager::Instance()) SetProgress(*ui, false, 0.0f);
}

// The two conditions are opposites, so one arrow model shows on the string and the other is
// hidden.
void Bow::ShowStringArrow() {
    SetShown(arrow1, !IsPoisonedArrowShoot());
    SetShown(arrow2, IsPoisonedArrowShoot());
}

// Undoes what AttackingStart turns on: the aiming sound, the attack flag, the animation, the arrow
// model and the progress bar. Anything added to that entry needs its counterpart here.
// OnWelcomeEndAnim calls this directly, without ChangeState.
void Bow::IdleState() {
    if (AudioManager* audio = AudioManager::Instance())
        audio->Stop(z_SoundConst::Event::Weapons_Bow_wp_bow_aim, engine::StopMode::AllowFadeout);
    SetOwnerAttackFlag(*this, false);
    if (animator) animator->SetBool("Attack", false);
    SetShown(arrow1, false);
    SetShown(arrow2, false);
    HideProgressBar();
}

void Bow::ChangeState(BowState state) {
    // A repeated state does no entry work, so the aiming sound is not started twice.
    if (state == currentState) return;
    currentState = state;
    switch (state) {
        case BowState::None: {
            HideProgressBar();
            if (AudioManager* audio = AudioManager::Instance())
                audio->Stop(z_SoundConst::Event::Weapons_Bow_wp_bow_aim, engine::StopMode::AllowFadeout);
            ::Player* owner = PlayerOwner();
            BaseUIManager* ui = IsLocalOwner() ? BaseUIManager::Instance() : nullptr;
            const Torvane::GameManager* manager = Torvane::GameManager::Instance();
            if (ui && manager && manager->gameState() == Torvane::GameState::InGame &&
                ui->BottomPanelWindow && !ui->BottomPanelWindow->IsOpenWindow())
                ui->BottomPanelWindow->OpenWindow();
            if (ui && owner && owner->CanUseInventoryState()) {
                ui->ToggleAccessMainButton(true);
                ui->SetCanUseInventory(true);
            }
            SetOwnerAttackFlag(*this, false);
            if (animator) animator->SetBool("Attack", false);
            // The object is hidden last, after the animator's flag has been cleared on it.
            DeactiveObject();
            break;
        }
        case BowState::Idle:
            IdleState();
            break;
        case BowState::AttackingStart:
            if (AudioManager* audio = AudioManager::Instance())
                audio->Play(z_SoundConst::Event::Weapons_Bow_wp_bow_aim);
            SetOwnerAttackFlag(*this, true);
            if (animator) animator->SetBool("Attack", true);
            ShowStringArrow();
            if (BaseUIManager* ui = IsLocalOwner() ? BaseUIManager::Instance() : nullptr)
                SetProgress(*ui, true, 0.0f);
            force = 0.0f;
            break;
        // `force` is left alone, so the draw goes on from the value reached in AttackingStart.
        case BowState::AttackLoop:
            ShowStringArrow();
            break;
        case BowState::AttackEnd:
            break;
        case BowState::Block:
            // Update clears this flag again when it leaves Block.
            if (::Player* owner = PlayerOwner()) owner->SetIsBlockDamage(true);
            break;
    }
}

void Bow::RefreshCount() {
    switch (_currentProjectileType) {
        case ProjectileType::Poison:
            countCurrentTypeArrows = CountOf(ItemType::BowArrow_Poison);
            if (countCurrentTypeArrows < 1)
                SwitchArrowTypeBow(ProjectileType::Normal);
            else
                CountArrowChanged().Raise(countCurrentTypeArrows);
            break;
        case ProjectileType::Normal:
            countCurrentTypeArrows = CountOf(ItemType::BowArrow_Level1);
            CountArrowChanged().Raise(countCurrentTypeArrows);
            break;
        case ProjectileType::None:
            countCurrentTypeArrows = 0;
            CountArrowChanged().Raise(0);
            break;
    }
}

// Poison and Normal give way only if the other type is in stock; otherwise the type, the count and
// the listeners are left alone.
void Bow::SwitchOnRequest() {
    switch (_currentProjectileType) {
        case ProjectileType::Poison:
            if (CountOf(ItemType::BowArrow_Level1) > 0) SwitchArrowTypeBow(ProjectileType::Normal);
            break;
        case ProjectileType::Normal:
            if (CountOf(ItemType::BowArrow_Poison) > 0) SwitchArrowTypeBow(ProjectileType::Poison);
            break;
        case ProjectileType::None:
            SwitchArrowTypeBow(ProjectileType::Normal);
            break;
    }
}

void Bow::Draw() {
    // The limit is tested before the step, so `force` may pass `maxForce` by up to one frame's
    // gain. The fill is a share of that limit: force 10 of a `maxForce` of 20 would show 10.01 /
    // 20, about half.
    if (force < maxForce) force += speedForceIncreased * engine::App::Current().time().deltaTime();
    BaseUIManager* ui = IsLocalOwner() ? BaseUIManager::Instance() : nullptr;
    if (ui && ui->hookProgressBarImage)
        ui->hookProgressBarImage->SetFillAmount((force + kFillEpsilon) / maxForce);
}

void Bow::Update() {
    // In a room, another player's bow must not react to this machine's keys.
    if (LobbyController::InRoom() && netView && !netView->IsMine()) return;
    const Torvane::GameManager* manager = Torvane::GameManager::Instance();
    const auto* input = Torvane::InputSystem::InputController::Instance();
    ::Player* owner = PlayerOwner();
    // A blocked game freezes the bow as it is: a draw keeps its state and its force until the
    // block ends.
    if (!manager || manager->IsBlockedGame() || !input || !owner) return;
    const auto& keys = input->Input();
    switch (currentState) {
        case BowState::Idle:
            // Counting runs once every `kAmmoCountRefreshFrames` frames and only in Idle, so this
            // refresh cannot change the arrow type in the middle of a draw.
            if (engine::App::Current().time().frameCount() % Torvane::Weapons::kAmmoCountRefreshFrames == 0)
                RefreshCount();
            // While an interaction is possible, the attack, arrow switch and block keys are all
            // ignored.
            if (manager->CanInteract()) return;
            if (keys.actionDown) {
                if (CanStartAttack())
                    ChangeState(BowState::AttackingStart);
                else if (auto* toasts = TopMessagingInfoController::Instance())
                    toasts->ShowMessage(engine::Localization::Current().GetText(kNotEnoughArrows));
            }
            if (keys.switchArrowTypeUp) SwitchOnRequest();
            if (keys.block && owner->CanUseBlock()) ChangeState(BowState::Block);
            break;
        case BowState::AttackingStart:
            if (owner->cameraControll) owner->cameraControll->RotateToTPSCameraView(false);
            if (keys.action) {
                Draw();
                // Passing the minimum is what opens the way to a shot, since an arrow is released
                // only from AttackLoop.
                if (force > minForceNeed) ChangeState(BowState::AttackLoop);
            }
            // Letting go too early ends the draw without spending an arrow.
            if (keys.actionUp && force < minForceNeed) ChangeState(BowState::Idle);
            if (keys.cancelActionUp) ChangeState(BowState::Idle);
            break;
        case BowState::AttackLoop:
            if (owner->cameraControll) owner->cameraControll->RotateToTPSCameraView(false);
            if (keys.action) Draw();
            if (keys.actionUp) {
                // Must come before the change to Idle, whose entry work sets `force` to 0.
                if (force > minForceNeed) Release();
                ChangeState(BowState::Idle);
            }
            if (keys.cancelActionUp) ChangeState(BowState::Idle);
            break;
        case BowState::Block:
            // Block also ends when the owner's flag has been cleared elsewhere, even if the key is
            // still held.
            if (keys.blockUp || !owner->IsBlockDamage()) {
                owner->SetIsBlockDamage(false);
                ChangeState(BowState::Idle);
            }
            break;
        case BowState::None:
        case BowState::AttackEnd:
            break;
    }
}

// Launches first and hides the bar last, because HideProgressBar clears the `force` the shot
// needs. The arrow count is not updated here; the next refresh in Idle does that and moves to
// Normal if the last poison arrow was used.
void Bow::Release() {
    dir = Torvane::Weapons::AimDirection(*this, spawnArrowPoint.get());
    Shoot(dir * force);
    ::Player* owner = PlayerOwner();
    if (owner && owner->Inventory)
        PlayerInventory::RemoveFromInventory(static_cast<int32_t>(ArrowItem(_currentProjectileType)), 1,
                                             owner->Inventory->AllInventoryCells(), false);
    BaseUIManager* ui = BaseUIManager::Instance();
    if (ui && ui->BottomPanelWindow) ui->BottomPanelWindow->UpdateViewAllSlots();
    if (owner && owner->Inventory && owner->Inventory->activeSlot) {
        owner->Inventory->activeSlot->DamageItem();
        // A second redraw, because DamageItem acts on the active slot after the first one.
        if (ui && ui->BottomPanelWindow) ui->BottomPanelWindow->UpdateViewAllSlots();
    }
    HideProgressBar();
}

void Bow::Shoot(const engine::Vector3& forceTotal) {
    // Uses the same poison test as ShowStringArrow, so the arrow that flies matches the one shown
    // on the string.
    const std::string& arrowTemplate = IsPoisonedArrowShoot() ? arrowTemplate_Poison : arrowTemplate_Level1;
    Torvane::Weapons::LaunchProjectile(*this, netView.get(), arrowTemplate, spawnArrowPoint.get(),
                                       forceTotal);
}
