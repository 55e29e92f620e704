/*
 * Switches groups of HUD buttons and windows on and off through the references the manager holds.
 * Most operations skip references that are unset, so a scene may lack some of the parts. The
 * access flags are stored apart from the buttons and stay readable without them. Start saves the
 * default building window and brings the main buttons in line with their flags, and a camera
 * subscription lives from enable to disable.
 */
#include "game/ui/BaseUIManager.hpp"
#include "game/network/NetworkWindows.hpp"

#include <initializer_list>

#include "engine/core/App.hpp"
#include "engine/core/Find.hpp"
#include "game/core/input/InputController.hpp"
#include "game/guided/GuidedWindows.hpp"
#include "game/items/PlayerInventory.hpp"
#include "game/player/ActiveItem.hpp"
#include "game/player/Player.hpp"
#include "game/ui/inventory/ChestInventoryWindow.hpp"
#include "game/ui/windows/TrasherInventoryWindow.hpp"
#include "game/ui/windows/TreasureChestInventoryWindow.hpp"

namespace {

using Torvane::ItemType;
using Object = BaseUIManager::Object;

// A press on the HUD keeps the context buttons for this many frames.
constexpr int32_t kPressedButtonFrames = 3;

// Takes pointers to the references, so building the list copies none of them; unset ones are
// skipped.
void HideAll(std::initializer_list<const Object*> objects) {
    for (const Object* object : objects)
        if (*object) (*object)->SetActive(false);
}

bool IsOneOf(ItemType item, std::initializer_list<ItemType> items) {
    for (ItemType candidate : items)
        if (candidate == item) return true;
    return false;
}

}  // namespace

bool IsShown(const engine::Ref<engine::SceneObject>& object) {
    return object && object->activeSelf();
}

void BaseUIManager::SetCanUseInventory(bool canUse) {
    canUseInventory_ = canUse;
    if (inventoryButton) inventoryButton->SetInteractable(canUse);
}

void BaseUIManager::SetCanUseCraft(bool canUse) {
    canUseCraft_ = canUse;
    if (craftButton) craftButton->SetInteractable(canUse);
}

void BaseUIManager::SetCanUseShop(bool canUse) {
    canUseShop_ = canUse;
    // This button is a plain graphic with no interactable state, so access is controlled by
    // whether it receives raycasts.
    if (shopButton) shopButton->SetRaycastTarget(canUse);
}

void BaseUIManager::ToggleAccessMainButton(bool canUse) {
    SetCanUseInventory(canUse);
    SetCanUseCraft(canUse);
    SetCanUseShop(canUse);
}

void BaseUIManager::SetCreateModeEnabled(bool value) {
    if (shopButton) shopButton->gameObject().SetActive(!value);
    if (flyModeToggle) flyModeToggle->SetActive(value);
}

bool BaseUIManager::IsOpenedAnyGameWindow() const {
    return IsOpen(CraftingWindow) || IsOpen(InventoryWindow) || IsOpen(ChestInventoryWindow) ||
           IsOpen(DeadWindow) || IsOpen(BuildingWindow) || IsOpen(TrasherInventoryWindow) ||
           IsOpen(ColorBrushWindow);
}

void BaseUIManager::DisabledAllBottomButtons() {
    HideAll({&fishingFinish, &fishingStart, &buildingPlan, &canBuilding, &canNotBuilding, &chopButton,
             &buttonEat, &buttonHeal, &buttonInteract, &buttonSleep, &buttonSit, &buttonAttack,
             &buttonExinguish, &buttonHook, &cancelActionButton, &rotateButtons, &buttonShot, &buttonReload,
             &paintingPlan});
}

// Covers the held tools only: the eat, heal, interact, sleep and sit buttons, which
// DisabledAllBottomButtons hides, are left as they are.
void BaseUIManager::DeactivateAllWeaponsUI() {
    if (auto* input = Torvane::InputSystem::InputController::Instance()) input->ResetControll();
    HideAll({&buildingPlan, &rotateButtons, &canBuilding, &canNotBuilding});
    if (Player* player = Player::Instance())
        if (player->Interactions) player->Interactions->BuildUIOff();
    HideAll({&buttonHook, &fishingFinish, &fishingStart, &cancelActionButton, &buttonAttack, &buttonExinguish,
             &chopButton, &buttonShot, &buttonReload, &buttonBowAttack, &buttonArrowTypeSwitch, &paintingPlan,
             &repaintButton});
}

// Returns a pointer to a member rather than a reference, so it needs no instance and the caller
// applies it to its own manager. MetalSpear, for example, gives buttonAttack, and an item outside
// the lists gives null.
Object BaseUIManager::*BaseUIManager::ActionButtonOf(ItemType item) {
    if (IsOneOf(item, {ItemType::HookWithRope, ItemType::HookWithRopeDurable}))
        return &BaseUIManager::buttonHook;
    if (IsOneOf(item, {ItemType::Hammer, ItemType::HammerDurable})) return &BaseUIManager::buildingPlan;
    if (item == ItemType::Axe) return &BaseUIManager::chopButton;
    if (IsOneOf(item, {ItemType::Spear, ItemType::MetalSpear, ItemType::Katana, ItemType::Knukle,
                       ItemType::Mace, ItemType::ThrowingAxe, ItemType::Whip}))
        return &BaseUIManager::buttonAttack;
    if (IsOneOf(item, {ItemType::FishingRod, ItemType::MetalFishingRod})) return &BaseUIManager::fishingStart;
    if (item == ItemType::Extinguisher) return &BaseUIManager::buttonExinguish;
    return nullptr;
}

void BaseUIManager::OnStandUp() {
    const Player* player = Player::Instance();
    // Any missing link, from the player to the active slot, ends the call quietly, as does an
    // empty cell below.
    if (!player || !player->Inventory || !player->Inventory->activeSlot) return;
    const auto& cell = player->Inventory->activeSlot->slotModel;
    if (!cell) return;
    // A null member pointer tests false, so an item without a button shows nothing; with an Axe in
    // the cell, chopButton comes back.
    if (Object BaseUIManager::*button = ActionButtonOf(cell->GetItemType()))
        if (this->*button) (this->*button)->SetActive(true);
}

void BaseUIManager::OnDisableButtons() {
    // After a press at frame 100, calls at frames 100 to 102 return here and the one at 103 hides
    // the buttons. The starting value of -1 acts like a press just before frame 0, so hiding
    // begins at frame 2.
    if (engine::App::Current().time().frameCount() - lastFramePressedButton < kPressedButtonFrames) return;
    HideAll({&buttonSleep, &chopButton, &buttonInteract, &buttonSit, &buttonLootAnimal, &buttonWelcomeTrade,
             &buttonTrade, &buttonTalk});
}

void BaseUIManager::CloseAll() {
    CloseIfPresent(ChatManagerUI);
    if (BottomPanelWindow) BottomPanelWindow->Reset();
    if (DamageIndicator) DamageIndicator->SetActiveAll(false);
    DisabledAllBottomButtons();
    // Searches by type instead of going through the fields, so it also reaches popups this manager
    // holds no reference to.
    for (WindowPopup* window : engine::FindObjectsOfType<WindowPopup>(true)) window->CloseWindow();
}

void BaseUIManager::CloseInGameWindows() {
    CloseIfPresent(InventoryWindow);
    // This closes whichever variant the field holds now, the default window or the PvP one.
    CloseIfPresent(BuildingWindow);
    CloseIfPresent(ChestInventoryWindow);
    CloseIfPresent(TreasureChestInventoryWindow);
    CloseIfPresent(CraftingWindow);
    CloseIfPresent(ColorBrushWindow);
}

BasePuzzleWindow* BaseUIManager::GetPuzzleWindow(ChestPuzzleType type) const {
    switch (type) {
        case ChestPuzzleType::BarelyBreak:
            return UnlockChestBarelyBreakWindow.get();
        case ChestPuzzleType::JigsawRing:
            return JigsawPuzzleGameWindow.get();
        case ChestPuzzleType::OneLine:
            return OneLinePuzzleGameWindow.get();
        // None and any unlisted value end here, so callers must be ready for null.
        default:
            return nullptr;
    }
}

void BaseUIManager::OnEnable() {
    PlayerCameraControl::PlayerCameraChanged().Subscribe(this, &BaseUIManager::OnPlayerCameraChanged);
}

void BaseUIManager::OnDisable() {
    // Must name the same object and method as the subscription in OnEnable, or the handler would
    // stay registered.
    PlayerCameraControl::PlayerCameraChanged().Unsubscribe(this, &BaseUIManager::OnPlayerCameraChanged);
}

void BaseUIManager::OnPlayerCameraChanged(CameraViewType view) {
    // Views other than TPS and FPS keep the last scale; TPS halves the bar and FPS restores it to
    // full size.
    if (!hookProgressBar || (view != CameraViewType::TPS && view != CameraViewType::FPS)) return;
    hookProgressBar->transform().SetLocalScale(engine::Vector3(view == CameraViewType::TPS ? 0.5f : 1.0f));
}

void BaseUIManager::Start() {
    // SetPvPBuildingWindow overwrites BuildingWindow, so this copy is what
    // SetDefaultBuildingWindow goes back to. It has to be taken before the first swap, or the PvP
    // window would be saved as the default.
    defaultBuildingWindow = BuildingWindow;
    // The flags already begin as true; the call applies them to the buttons and overrides any
    // access set before Start.
    ToggleAccessMainButton(true);
    if (IndicatorController && IndicatorController->SharkAttackIndicator)
        IndicatorController->SharkAttackIndicator->SetIsActive(false);
    OfferSeasonalGifts();
}
