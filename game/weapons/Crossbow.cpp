/*
 * Runs a crossbow that keeps one loaded shot in the record of its inventory cell. Activation reads
 * that record, shows the matching bolts and enters Idle; from there Update turns input into
 * shooting, reloading, switching bolts or blocking. A shot clears the record at once, and when its
 * clip has run out the state returns to Idle and a reload is tried. Reloading is a timed tween
 * sequence, and bolts leave the inventory only when it completes. Two events carry the bolt kind
 * and count to listeners.
 */
#include "game/weapons/Crossbow.hpp"

#include <array>

#include "engine/core/App.hpp"
#include "engine/core/AppStatics.hpp"
#include "engine/net/NetworkView.hpp"
#include "engine/serial/Record.hpp"
#include "engine/text/Localization.hpp"
#include "engine/tween/Sequence.hpp"
#include "engine/tween/TweenManager.hpp"
#include "game/core/GameManager.hpp"
#include "game/core/input/InputController.hpp"
#include "game/items/PlayerInventory.hpp"
#include "game/network/LobbyController.hpp"
#include "game/player/ActiveItem.hpp"
#include "game/player/ArmsAnimator.hpp"
#include "game/player/Interactions.hpp"
#include "game/player/Player.hpp"
#include "game/player/PlayerCameraControl.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "game/ui/BottomPanelWindow.hpp"
#include "game/ui/TopMessagingInfoController.hpp"
#include "game/utils/ShownObject.hpp"
#include "game/weapons/Axe.hpp"
#include "game/weapons/ToolCellRecord.hpp"
#include "game/weapons/arrows/AmmoCountRefresh.hpp"
#include "game/weapons/arrows/LaunchProjectile.hpp"

using Torvane::ItemType;

namespace {

// The least number of bolts of the selected kind that lets a reload start.
constexpr int32_t kBoltsForReload = 2;
constexpr const char* kNotEnoughBolts = "CrossBow/NotEnoughArrows";
constexpr const char* kHasAmmo = "Crossbow_HasAmmo";

// Storage for the two static events, reached through AppStatic, so all crossbows raise the same
// pair.
struct CrossbowEvents {
    engine::Event<ProjectileType, int32_t> arrowTypeSwitched;
    engine::Event<int32_t> countArrowChanged;
};

// Anything but Poison maps to the normal bolt, None included, so callers test for None before
// asking.
ItemType BoltOf(ProjectileType type) {
    return type == ProjectileType::Poison ? ItemType::CrossbowBoltPoison : ItemType::CrossbowBolt;
}

// The reverse of BoltOf, except that an item which is no bolt gives None.
ProjectileType KindOf(ItemType bolt) {
    if (bolt == ItemType::CrossbowBoltPoison) return ProjectileType::Poison;
    if (bolt == ItemType::CrossbowBolt) return ProjectileType::Normal;
    return ProjectileType::None;
}

using shown_object::SetShown;

void EnableAll(const std::vector<engine::Ref<engine::Renderer>>& renderers, bool enabled) {
    for (const auto& renderer : renderers)
        if (renderer) renderer->SetEnabled(enabled);
}

}  // namespace

engine::Event<ProjectileType, int32_t>& Crossbow::ArrowTypeSwitched() {
    return engine::AppStatic<CrossbowEvents>::Get().arrowTypeSwitched;
}

engine::Event<int32_t>& Crossbow::CountArrowChanged() {
    return engine::AppStatic<CrossbowEvents>::Get().countArrowChanged;
}

Crossbow::Crossbow() {
    itemType = ItemType::Crossbow;
}

void Crossbow::Awake() {
    // A view that is already assigned is kept; the component lookup only fills a gap.
    if (!netView)
        if (auto* view = GetComponent<engine::NetworkView>()) netView = *view;
}

// A missing owner or inventory counts as zero bolts, so callers need no check of their own.
int32_t Crossbow::CountOf(ItemType item) {
    ::Player* owner = PlayerOwner();
    return owner && owner->Inventory ? owner->Inventory->GetCountAtInventory(item) : 0;
}

void Crossbow::OnActivate() {
    PlayerBaseWeapon::OnActivate();
    ::Player* owner = PlayerOwner();
    if (owner && owner->armsAnimator && owner->armsAnimator->AnimItemType() != static_cast<int32_t>(itemType))
        owner->armsAnimator->SetAnimItemType(static_cast<int32_t>(itemType));
    Torvane::Weapons::ResetLocalInput(*this);
    ActiveObject();
    // The record has to be loaded before UpdateView, which reads IsReloaded and the loaded bolt
    // from it. A missing active slot passes null.
    LoadingDataFrom(owner && owner->Inventory && owner->Inventory->activeSlot
                        ? owner->Inventory->activeSlot->slotModel.get()
                        : nullptr);
    if (currentProjectileType == ProjectileType::None) currentProjectileType = ProjectileType::Normal;
    // Called here as well as from the Idle state, because ChangeState does nothing if the crossbow
    // is already Idle and the view would keep the old cell's ammo.
    UpdateView();
    ChangeState(CrossbowState::Idle);
}

void Crossbow::OnDeactivate() {
    PlayerBaseWeapon::OnDeactivate();
    // The flag is cleared on the way through, so a repeated deactivation does not run the cleanup
    // twice.
    if (!wasActivate) return;
    wasActivate = false;
    SetAttackAnim(false);
    SetBlock(false);
    if (BaseUIManager* ui = IsLocalOwner() ? BaseUIManager::Instance() : nullptr) {
        SetShown(ui->buttonBowAttack, false);
        SetShown(ui->cancelActionButton, false);
    }
    ChangeState(CrossbowState::None);
    // The sequence id is one constant for all crossbows, so the owner check keeps another player's
    // deactivation from stopping the local reload. Killing it before FinishReload means no bolts
    // are taken and the cell stays unloaded.
    if (IsLocalOwner()) engine::Tweens::Kill(SIGNAL_RELOAD_SEQ_ID);
    // FinishReload will not run for a killed sequence, so the reload animations and the flag are
    // reset by hand here.
    if (::Player* owner = PlayerOwner(); owner && owner->armsAnimator)
        owner->armsAnimator->SignalPistol_ReloadAnim(false);
    if (animator) animator->SetBool("Reload", false);
    isReloadingNow = false;
}

void Crossbow::LoadingDataFrom(Torvane::UI::Slots::SlotModel* cell) {
    slotRef = cell;
    const bool empty = !cell || cell->data.empty() || !cell->data[0] || cell->data[0]->empty();
    // Only an empty cell in a PvP room starts out loaded, with a normal bolt. A cell that has data
    // keeps its own record there too.
    if (empty && LobbyController::IsPvPRoom())
        crossBowDataSave = {ItemType::CrossbowBolt, true};
    else
        crossBowDataSave = Torvane::Weapons::ReadToolRecord<Torvane::Weapons::CrossbowDataSave>(cell);
}

void Crossbow::UpdateView() {
    if (BaseUIManager* ui = IsLocalOwner() ? BaseUIManager::Instance() : nullptr) {
        SetShown(ui->buttonBowAttack, true);
        SetShown(ui->buttonArrowTypeSwitch, true);
    }
    // The animators take the ammo state as a float, 1 for loaded and 0 for empty.
    const float hasAmmo = IsReloaded() ? 1.0f : 0.0f;
    ::Player* owner = PlayerOwner();
    if (owner && owner->armsAnimator && owner->armsAnimator->firstPersonAnimator)
        owner->armsAnimator->firstPersonAnimator->SetFloat(kHasAmmo, hasAmmo);
    if (animator) animator->SetFloat(kHasAmmo, hasAmmo);
    // When a shot is loaded, its bolt decides the kind and replaces the player's selection; when
    // empty, the selection stays and is only announced again.
    ProjectileType kind = currentProjectileType;
    if (IsReloaded()) {
        SetEnabledPoisonArrow(crossBowDataSave.projectileType == ItemType::CrossbowBoltPoison);
        SetEnabledNormalArrow(crossBowDataSave.projectileType == ItemType::CrossbowBolt);
        kind = KindOf(crossBowDataSave.projectileType);
    } else {
        SetEnabledPoisonArrow(false);
        SetEnabledNormalArrow(false);
    }
    SwitchBoltType(kind);
}

// Raises the event even if the kind is unchanged, which is how UpdateView refreshes the count.
// None reports 0 without a lookup, since BoltOf would turn it into the normal bolt.
void Crossbow::SwitchBoltType(ProjectileType type) {
    currentProjectileType = type;
    ArrowTypeSwitched().Raise(type, type == ProjectileType::None ? 0 : CountOf(BoltOf(type)));
}

void Crossbow::ChangeState(CrossbowState state) {
    // Entering the current state again is a no-op, so the effects below run once per transition.
    if (state == currentState) return;
    currentState = state;
    switch (state) {
        case CrossbowState::None: {
            ::Player* owner = PlayerOwner();
            BaseUIManager* ui = IsLocalOwner() ? BaseUIManager::Instance() : nullptr;
            const Torvane::GameManager* manager = Torvane::GameManager::Instance();
            // The bottom panel is reopened only during play and only if it is closed, so putting
            // the crossbow away outside a running game does not bring it up.
            if (ui && manager && manager->gameState() == Torvane::GameState::InGame &&
                ui->BottomPanelWindow && !ui->BottomPanelWindow->IsOpenWindow())
                ui->BottomPanelWindow->OpenWindow();
            if (ui && owner && owner->CanUseInventoryState()) ui->ToggleAccessMainButton(true);
            if (ui) ui->SetCanUseInventory(true);
            SetAttackAnim(false);
            DeactiveObject();
            break;
        }
        case CrossbowState::Idle:
            SetAttackAnim(false);
            SetBlock(false);
            UpdateView();
            break;
        case CrossbowState::Block:
            SetBlock(true);
            break;
        // Nothing to do on entry: Update sets this state itself and calls Shoot directly.
        case CrossbowState::Shoot:
            break;
    }
}

// The toast appears only when the inventory has neither bolt kind. If it has either, Reload takes
// over and decides by the selected kind.
void Crossbow::TryReload() {
    if (IsReloaded()) return;
    ::Player* owner = PlayerOwner();
    static constexpr std::array<ItemType, 2> kBolts{ItemType::CrossbowBolt, ItemType::CrossbowBoltPoison};
    if (owner && owner->Inventory && owner->Inventory->HasInventoryItemAny(kBolts)) {
        Reload();
        return;
    }
    if (auto* toasts = TopMessagingInfoController::Instance())
        toasts->ShowMessage(engine::Localization::Current().GetText(kNotEnoughBolts));
}

void Crossbow::TrySwitchArrowType() {
    // Moving between kinds needs at least one bolt of the other kind, so the selection never lands
    // on poison with none in stock. From None it goes to Normal even at a count of zero.
    switch (currentProjectileType) {
        case ProjectileType::Poison:
            if (CountOf(ItemType::CrossbowBolt) > 0) SwitchBoltType(ProjectileType::Normal);
            break;
        case ProjectileType::Normal:
            if (CountOf(ItemType::CrossbowBoltPoison) > 0) SwitchBoltType(ProjectileType::Poison);
            break;
        case ProjectileType::None:
            SwitchBoltType(ProjectileType::Normal);
            break;
    }
}

// None means that no reload can start. With 1 bolt of the selected kind the result is None; with 2
// it is that kind.
ProjectileType Crossbow::GetReloadArrowType() {
    if (!PlayerOwner() || currentProjectileType == ProjectileType::None) return ProjectileType::None;
    return CountOf(BoltOf(currentProjectileType)) >= kBoltsForReload ? currentProjectileType
                                                                     : ProjectileType::None;
}

void Crossbow::Reload() {
    // Both tests are needed: isReloadingNow is set only inside the first callback, so until that
    // has run the sequence id is what stops a second request.
    if (isReloadingNow || engine::Tweens::IsTweening(SIGNAL_RELOAD_SEQ_ID)) return;
    const ProjectileType kind = GetReloadArrowType();
    if (kind == ProjectileType::None) return;
    // The bolt is fixed here and captured by the callbacks, so switching kinds during the wait
    // changes neither what gets loaded nor what is removed.
    const ItemType bolt = BoltOf(kind);
    // The callbacks hold a Ref and test it, because the crossbow may be gone before the wait is
    // over. The bolts are shown at the start of the reload, while the record changes only at its
    // end.
    engine::Tweens::MakeSequence()
        .AppendCallback([self = engine::Ref<Crossbow>(*this), kind] {
            if (!self) return;
            self->SetEnabledPoisonArrow(kind == ProjectileType::Poison);
            self->SetEnabledNormalArrow(kind != ProjectileType::Poison);
            if (::Player* owner = self->PlayerOwner(); owner && owner->armsAnimator)
                owner->armsAnimator->SignalPistol_ReloadAnim(true);
            if (self->animator) self->animator->SetBool("Reload", true);
            self->isReloadingNow = true;
        })
        .AppendInterval(reloadTime)
        .AppendCallback([self = engine::Ref<Crossbow>(*this), bolt] {
            if (self) self->FinishReload(bolt);
        })
        .SetId(SIGNAL_RELOAD_SEQ_ID);
}

// The end of the reload sequence. It sets the ammo value on both animators directly instead of
// calling UpdateView, as the first callback has already shown the right bolts.
void Crossbow::FinishReload(ItemType bolt) {
    ::Player* owner = PlayerOwner();
    if (owner && owner->armsAnimator) {
        owner->armsAnimator->SignalPistol_ReloadAnim(false);
        if (owner->armsAnimator->firstPersonAnimator)
            owner->armsAnimator->firstPersonAnimator->SetFloat(kHasAmmo, 1.0f);
    }
    if (animator) {
        animator->SetBool("Reload", false);
        animator->SetFloat(kHasAmmo, 1.0f);
    }
    isReloadingNow = false;
    // From here on IsReloaded is true and the cell's record says so too.
    SetReloaded(true, bolt);
    RemoveFromInventory(bolt);
}

void Crossbow::Shoot() {
    ::Player* owner = PlayerOwner();
    if (owner && owner->cameraControll) owner->cameraControll->RotateToTPSCameraView(true);
    SetAttackAnim(true);
    // Aiming starts from the first spawn point, falls back to the camera, and gets null if there
    // is neither.
    engine::Transform* origin =
        !spawnArrowPoints.empty() && spawnArrowPoints.front()
            ? spawnArrowPoints.front().get()
            : (owner && owner->cameraControll ? &owner->cameraControll->transform() : nullptr);
    dir = Torvane::Weapons::AimDirection(*this, origin);
    const bool poison = currentProjectileType == ProjectileType::Poison;
    const std::string& bolt = poison ? arrowPoisonTemplate : arrowTemplate;
    // All points share the one direction computed above, so the bolts leave side by side along
    // parallel paths. Null points are skipped.
    for (const auto& point : spawnArrowPoints)
        if (point)
            Torvane::Weapons::LaunchProjectile(*this, netView.get(), bolt, point.get(), dir * maxForce);
    // The record must be cleared before UpdateView, which would otherwise show the bolts as still
    // loaded.
    SetReloaded(false, poison ? ItemType::CrossbowBoltPoison : ItemType::CrossbowBolt);
    UpdateView();
}

// The one place where loading and shooting change the record. It updates the copy in memory and
// the cell together, so a crossbow put away loaded is loaded again when OnActivate reads the cell.
void Crossbow::SetReloaded(bool loaded, ItemType bolt) {
    crossBowDataSave.isReloaded = loaded;
    crossBowDataSave.projectileType = bolt;
    Torvane::Weapons::WriteToolRecord(slotRef.get(), ItemType::Crossbow, crossBowDataSave);
}

// The amount follows the spawn points: with 2 points a reload takes 2 bolts. The bottom panel is
// redrawn afterwards because its slots may show the bolts just taken.
void Crossbow::RemoveFromInventory(ItemType bolt) {
    ::Player* owner = PlayerOwner();
    if (!owner || !owner->Inventory) return;
    PlayerInventory::RemoveFromInventory(static_cast<int32_t>(bolt),
                                         static_cast<int32_t>(spawnArrowPoints.size()),
                                         owner->Inventory->AllInventoryCells(), false);
    if (BaseUIManager* ui = BaseUIManager::Instance(); ui && ui->BottomPanelWindow)
        ui->BottomPanelWindow->UpdateViewAllSlots();
}

// Sets the player's damage block and the animation together. Update reads the player's flag back,
// so clearing it elsewhere ends the block as well.
void Crossbow::SetBlock(bool block) {
    if (::Player* owner = PlayerOwner()) owner->SetIsBlockDamage(block);
    if (animator) animator->SetBool("Blocked", block);
}

void Crossbow::SetAttackAnim(bool attack) {
    ::Player* owner = PlayerOwner();
    if (owner && owner->armsAnimator) owner->armsAnimator->SetAttackAnim(attack);
    if (animator) animator->SetBool("Attack", attack);
}

void Crossbow::SetEnabledNormalArrow(bool enabled) {
    EnableAll(normalArrows, enabled);
}

void Crossbow::SetEnabledPoisonArrow(bool enabled) {
    EnableAll(poisonArrows, enabled);
}

void Crossbow::RefreshCount() {
    switch (currentProjectileType) {
        case ProjectileType::Poison:
            // When the poison bolts run out the selection falls back to Normal, and the kind event
            // is raised in place of the count event. Normal has no fallback and reports its zero.
            if (const int32_t count = CountOf(ItemType::CrossbowBoltPoison); count > 0)
                CountArrowChanged().Raise(count);
            else
                SwitchBoltType(ProjectileType::Normal);
            break;
        case ProjectileType::Normal:
            CountArrowChanged().Raise(CountOf(ItemType::CrossbowBolt));
            break;
        case ProjectileType::None:
            CountArrowChanged().Raise(0);
            break;
    }
}

void Crossbow::Update() {
    // In a room only the owner's copy reacts to input; a crossbow without a network view is
    // handled as local.
    if (LobbyController::InRoom() && netView && !netView->IsMine()) return;
    const Torvane::GameManager* manager = Torvane::GameManager::Instance();
    const auto* input = Torvane::InputSystem::InputController::Instance();
    ::Player* owner = PlayerOwner();
    // The active slot must still hold a crossbow. Past this point manager, input, owner and
    // inventory are known to exist and are used without further checks.
    if (!manager || manager->IsBlockedGame() || !input || !owner || !owner->Inventory ||
        !owner->Inventory->activeSlot || !owner->Inventory->activeSlot->slotModel ||
        owner->Inventory->activeSlot->slotModel->GetItemType() != ItemType::Crossbow)
        return;
    const auto& keys = input->Input();
    switch (currentState) {
        case CrossbowState::Block:
            // Blocking ends on releasing the key or when the player's own block flag has been
            // dropped from outside.
            if (keys.blockUp || !owner->IsBlockDamage()) {
                SetBlock(false);
                ChangeState(CrossbowState::Idle);
            }
            break;
        case CrossbowState::Shoot:
            // The shot lasts as long as its clip: started at 10.0 s with a clip of 0.8 s, it
            // returns to Idle on the first frame at or after 10.8 s, then tries to reload.
            if (engine::App::Current().time().time() >= shootStartTime + shootAnimationClip.length) {
                SetAttackAnim(false);
                ChangeState(CrossbowState::Idle);
                TryReload();
            }
            break;
        case CrossbowState::Idle: {
            // Counting goes through the inventory, so it is done once per kAmmoCountRefreshFrames
            // frames. It stands before the CanInteract return so that the count stays current
            // while an interaction is on offer.
            if (engine::App::Current().time().frameCount() % Torvane::Weapons::kAmmoCountRefreshFrames == 0)
                RefreshCount();
            if (manager->CanInteract()) return;
            // When this is set, the action release and the reload key are ignored for the frame;
            // switching and blocking are still read.
            const bool dispatcherActed = owner->Interactions && owner->Interactions->doActionFrame;
            if (keys.actionUp && !dispatcherActed) {
                if (IsReloaded()) {
                    // The state and start time are set before firing, as the Shoot case measures
                    // the clip from shootStartTime.
                    currentState = CrossbowState::Shoot;
                    shootStartTime = engine::App::Current().time().time();
                    Shoot();
                } else {
                    TryReload();
                }
            } else if (keys.reloadDown && !dispatcherActed) {
                TryReload();
            }
            if (keys.switchArrowTypeUp) TrySwitchArrowType();
            // Blocking waits until a running reload is over.
            if (keys.block && !isReloadingNow && owner->CanUseBlock()) ChangeState(CrossbowState::Block);
            break;
        }
        case CrossbowState::None:
            break;
    }
}
