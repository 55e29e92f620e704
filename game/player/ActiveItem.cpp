/*
 * Turns a change of the held hotbar cell into the matching arm pose, tool state and screen
 * buttons. Both setters store the cell and call ApplySlot, which compares it with the last cell
 * and item and, on a difference, ends what the old item had going and arms a one-time switch.
 * EnableItem carries that switch out, and is also called from the arms when a gesture ends. The
 * last cell and item are the shared state here, so they must be updated only after the comparison.
 */
#include "game/player/ActiveItem.hpp"

#include <algorithm>

#include "game/core/input/InputController.hpp"
#include "game/items/DatabaseItem.hpp"
#include "game/player/Player.hpp"
#include "game/player/stats/WorldOptions.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "game/ui/BottomPanelWindow.hpp"

namespace {

using Torvane::ItemType;
using Button = engine::Ref<engine::SceneObject> BaseUIManager::*;

// Takes a pointer to a member, so callers can name a button before knowing whether the UI exists.
// With no UI or an unset button nothing happens.
void Show(Button button, bool shown) {
    if (BaseUIManager* ui = BaseUIManager::Instance())
        if (engine::Ref<engine::SceneObject>& object = ui->*button) object->SetActive(shown);
}

bool IsOneOf(ItemType item, std::initializer_list<ItemType> items) {
    return std::find(items.begin(), items.end(), item) != items.end();
}

// The button a usable tool shows when it is taken; none for the rest.
Button TakeButton(ItemType item) {
    if (IsOneOf(item, {ItemType::HookWithRope, ItemType::HookWithRopeDurable}))
        return &BaseUIManager::buttonHook;
    if (IsOneOf(item, {ItemType::Hammer, ItemType::HammerDurable})) return &BaseUIManager::buildingPlan;
    if (item == ItemType::Axe) return &BaseUIManager::chopButton;
    if (IsOneOf(item, {ItemType::FishingRod, ItemType::MetalFishingRod})) return &BaseUIManager::fishingStart;
    if (item == ItemType::Brush) return &BaseUIManager::paintingPlan;
    return nullptr;
}

// Tools the arms put down while tools may not be used.
bool IsTool(ItemType item) {
    // Whatever has a take button is a tool, so a new entry in TakeButton counts here as well.
    return TakeButton(item) ||
           IsOneOf(item, {ItemType::Spear, ItemType::MetalSpear, ItemType::Katana, ItemType::Knukle,
                          ItemType::Mace, ItemType::ThrowingAxe, ItemType::Whip, ItemType::SignalPistol,
                          ItemType::Bow, ItemType::Extinguisher, ItemType::Flashlight});
}

}  // namespace

void ActiveItem::Awake() {
    if (!PlayerOwner) PlayerOwner = GetComponentInParent<Player>(true);
}

bool ActiveItem::IsLocalOwner() const {
    return PlayerOwner && PlayerOwner->IsLocal();
}

ItemType ActiveItem::Held() const {
    return slotModel ? slotModel->GetItemType() : ItemType::None;
}

bool ActiveItem::Holds(std::initializer_list<ItemType> items) const {
    return IsOneOf(Held(), items);
}

bool ActiveItem::CanShootPistol() const {
    return IsSignalPistolInHands() && PlayerOwner && PlayerOwner->signalPistol &&
           PlayerOwner->signalPistol->CanShoot();
}

void ActiveItem::SetActiveSlot(Torvane::UI::Slots::SlotModel& cell, int32_t index) {
    slotModel = cell;
    indexHotbarSlot_ = index;
    ApplySlot();
}

// Leaves the hotbar index as it was, unlike SetActiveSlot.
void ActiveItem::SetSlotModel(Torvane::UI::Slots::SlotModel& cell) {
    slotModel = cell;
    ApplySlot();
}

void ActiveItem::ApplySlot() {
    const ItemType held = Held();
    ArmsAnimator* arms = PlayerOwner ? PlayerOwner->armsAnimator.get() : nullptr;
    // Both comparisons are needed: two cells may each hold an axe, and one cell may have its axe
    // replaced by a hammer.
    if (arms && arms->isActiveAndEnabled() && (lastSlot_ != slotModel || lastItemId_ != held)) {
        // The cell already points at the new item, so the old extinguisher can only be recognised
        // by the remembered type.
        if (lastItemId_ == ItemType::Extinguisher && PlayerOwner->extinguisher)
            PlayerOwner->extinguisher->OnDeactivate();
        // Arms the switch; without this EnableItem below would return at once.
        doOnce_ = true;
        if (IsLocalOwner())
            if (auto* input = Torvane::InputSystem::InputController::Instance()) input->ResetControll();
        // Build and move modes belong to the item being put away, so they end before the new one
        // is taken.
        if (::Interactions* interactions = PlayerOwner->Interactions.get()) {
            if (interactions->buildMode) interactions->BuildUIOff();
            if (interactions->moveMode) interactions->CancelMoveMode();
        }
        EnableItem();
        // Another flashlight cell: its own charge takes over without a new activation.
        if (held == ItemType::Flashlight && lastItemId_ == ItemType::Flashlight && PlayerOwner->flashlight)
            PlayerOwner->flashlight->LoadingDataFrom(slotModel.get());
    }
    // Remembered even when the arms were missing or disabled. Such a change is not replayed when
    // they come back; Reset is the way to force a new equip.
    lastSlot_ = slotModel;
    lastItemId_ = held;
}

void ActiveItem::EnableItem() {
    // Gesture ends call this too, so the flag keeps them from repeating a switch that is already
    // done.
    if (!doOnce_) return;
    doOnce_ = false;
    const bool local = IsLocalOwner();
    // The old controls are hidden before the new button is shown, otherwise the new button could
    // be hidden with them.
    if (local)
        if (BaseUIManager* ui = BaseUIManager::Instance()) ui->DeactivateAllWeaponsUI();
    const ItemType held = Held();
    const bool mayUseTools = PlayerOwner && PlayerOwner->InteractWithToolsState();
    // Only the pose and the button are affected: the arms get item type 0 while the cell still
    // holds the tool. Items that are not tools keep their pose.
    const bool putDown = IsTool(held) && !mayUseTools;
    if (PlayerOwner && PlayerOwner->armsAnimator)
        PlayerOwner->armsAnimator->SetAnimItemType(putDown ? 0 : static_cast<int32_t>(held));
    if (local && !putDown)
        if (Button button = TakeButton(held)) Show(button, true);
}

void ActiveItem::SetButtons() {
    if (!IsLocalOwner()) return;
    using U = BaseUIManager;
    // Everything is hidden first, so the checks below only have to show what fits the held item.
    // If tools may not be used, the method ends with all of these buttons hidden.
    for (Button button :
         {&U::cancelActionButton, &U::buttonInteract, &U::buttonLootAnimal, &U::buttonHook, &U::buildingPlan,
          &U::canBuilding, &U::canNotBuilding, &U::chopButton, &U::buttonAttack, &U::buttonExinguish,
          &U::buttonReload, &U::buttonShot, &U::buttonBowAttack, &U::buttonArrowTypeSwitch, &U::buttonTalk,
          &U::buttonTrade, &U::buttonWelcomeTrade, &U::buttonHeal})
        Show(button, false);
    // IsLocalOwner has already established that PlayerOwner is set.
    if (!PlayerOwner->InteractWithToolsState()) return;
    const ItemType held = Held();
    if (IsOneOf(held, {ItemType::HookWithRope, ItemType::HookWithRopeDurable})) Show(&U::buttonHook, true);
    if (IsOneOf(held, {ItemType::Hammer, ItemType::HammerDurable})) Show(&U::buildingPlan, true);
    if (held == ItemType::Axe) Show(&U::chopButton, true);
    if (IsOneOf(held, {ItemType::Spear, ItemType::MetalSpear, ItemType::Katana, ItemType::Knukle,
                       ItemType::Mace, ItemType::ThrowingAxe, ItemType::Whip, ItemType::Pickaxe}))
        Show(&U::buttonAttack, true);
    // Reload and shoot exclude each other: a signal pistol that needs reloading shows
    // buttonReload, otherwise buttonShot. If the player has no such weapon object, buttonShot is
    // shown.
    if (IsOneOf(held, {ItemType::SignalPistol, ItemType::Flashlight})) {
        const bool reload = held == ItemType::SignalPistol
                                ? PlayerOwner->signalPistol && PlayerOwner->signalPistol->NeedReloading()
                                : PlayerOwner->flashlight && PlayerOwner->flashlight->NeedReloading();
        Show(reload ? &U::buttonReload : &U::buttonShot, true);
    }
    if (held == ItemType::Bow) {
        Show(&U::buttonBowAttack, true);
        Show(&U::buttonArrowTypeSwitch, true);
    }
}

void ActiveItem::DisableItem() {
    const ItemType held = Held();
    // An empty hand returns here, before the weapon UI is touched.
    if (!PlayerOwner || held == ItemType::None) return;
    Player& owner = *PlayerOwner;
    BaseUIManager* ui = BaseUIManager::Instance();
    if (IsOneOf(held, {ItemType::HookWithRope, ItemType::HookWithRopeDurable})) {
        if (owner.hook) owner.hook->OnDeactivate();
    } else if (IsOneOf(held, {ItemType::Hammer, ItemType::HammerDurable})) {
        if (owner.hammer) owner.hammer->DeactivateAfterDelay();
    } else if (held == ItemType::CupFull) {
        if (owner.cupWater) owner.cupWater->gameObject().SetActive(false);
    } else if (Torvane::Weapons::PlayerBaseWeapon* tool = owner.ToolForItem(held)) {
        const bool rod = IsOneOf(held, {ItemType::FishingRod, ItemType::MetalFishingRod});
        // A rod that goes away brings the closed bottom panel back, on the local player's screen
        // only.
        if (rod && IsLocalOwner() && ui && ui->BottomPanelWindow && !ui->BottomPanelWindow->IsOpenWindow())
            ui->BottomPanelWindow->OpenWindow();
        tool->OnDeactivate();
    }
    if (IsLocalOwner() && ui) ui->DeactivateAllWeaponsUI();
}

// With 5 in the cell, taking 2 leaves 3; with 2 in the cell, taking 2 gives 0 and the cell is
// reset, so no stack of zero stays behind.
void ActiveItem::DecreaseQuantity(int32_t count) {
    if (!slotModel || slotModel->length() == 0) return;
    const int32_t left = slotModel->quantity[0] - count;
    if (left < 1)
        slotModel->ResetSlotAt(0);
    else
        slotModel->quantity[0] = left;
}

void ActiveItem::Reset() {
    lastSlot_ = {};
    lastItemId_ = ItemType::None;
    // With the flag set, a direct EnableItem call equips as well, without waiting for ApplySlot.
    doOnce_ = true;
}

void ActiveItem::DamageItem() {
    const auto* database = Torvane::Database::DatabaseItem::Instance();
    // Nothing wears without a held cell, a database or the world option.
    if (!slotModel || !database || LoadedWorldOptions().DamageItemType == ::DamageItemType::None) return;
    database->DamageItem(*slotModel);
}
