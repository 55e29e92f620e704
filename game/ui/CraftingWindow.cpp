/*
 * Ties the craft menu's cells, page tabs and recipe panels together through their toggles. A tab
 * that turns on calls OnToggleTabPage, which swaps the page contents and turns on that page's
 * first cell; a click on a cell opens or closes its recipe panel. Crafting looks the panel up
 * again from the selected cell on each call, so no current recipe is stored. Lock changes go
 * through a helper built from the cells and the badge controller. Update polls the gamepad and
 * binds the panel's craft button again when the selection moves.
 */
#include "game/ui/CraftingWindow.hpp"

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/ui/EventSystem.hpp"
#include "game/core/GameManager.hpp"
#include "game/core/input/InputController.hpp"
#include "game/guided/TutorialManager.hpp"
#include "game/items/DatabaseItem.hpp"
#include "game/player/Interactions.hpp"
#include "game/player/Player.hpp"
#include "game/player/PlayerDraftController.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "game/ui/TopMessagingInfoController.hpp"
#include "game/ui/info/InfoPanelController.hpp"
#include "game/ui/notifications/CraftNotificationController.hpp"
#include "game/ui/slots/RecipeUnlocks.hpp"
#include "game/ui/slots/SlotServices.hpp"
#include "game/ui/slots/SlotSounds.hpp"

using Torvane::GameState;
using Torvane::ItemType;
using Torvane::InputSystem::InputController;
using Torvane::UI::CraftNotificationController;
using Torvane::UI::Slots::CraftSlotInfoUI;

namespace {

// The first cell making the tutorial's item while the tutorial names one, else the first cell.
CraftingWindow::CraftSlotUI* SlotToPreselect(
    const std::vector<engine::Ref<CraftingWindow::CraftSlotUI>>& slots) {
    // The early return also protects `front()` below, which is undefined on an empty vector.
    if (slots.empty()) return nullptr;
    const TutorialManager* tutorial = TutorialManager::Instance();
    if (tutorial && tutorial->IsTutor() && tutorial->tutorialItem != ItemType::None)
        for (const auto& slot : slots)
            if (slot && slot->receipt && slot->receipt->GetOutputItemType() == tutorial->tutorialItem)
                return slot.get();
    return slots.front().get();
}

// A cell without a receipt counts as locked.
bool IsUnlocked(int32_t level, const CraftingWindow::CraftSlotUI& slot) {
    return slot.receipt && Torvane::Database::DatabaseItem::IsUnlockCraft(level, *slot.receipt);
}

// The window's lock steps over its cells and badges.
Torvane::UI::Slots::RecipeUnlocks<CraftingWindow::CraftSlotUI, CraftNotificationController> Unlocks(
    const std::vector<engine::Ref<CraftingWindow::CraftSlotUI>>& slots) {
    // Built for each call, so the badge controller is looked up at that moment rather than kept.
    return {slots,
            CraftNotificationController::Instance(),
            &CraftNotificationController::AddKnowCraft,
            &CraftNotificationController::RemoveKnowCraft,
            &IsUnlocked,
            GameState::CraftMenu};
}

InfoPanelController* CraftingPanels() {
    return InfoPanels(&ItemInfoPanelManager::crafting);
}

}  // namespace

void CraftingWindow::Start() {
    ClosesToState::Start();
    BindSlots();
}

// Both Start and OnOpen call this, and whichever runs first does the work. Cells added to
// `craftSlots` later get no listeners. Clearing first drops listeners that were already on the
// toggle, and the new ones hold a bare cell pointer, so the cell has to outlive them.
void CraftingWindow::BindSlots() {
    if (slotsBound_) return;
    slotsBound_ = true;
    for (const auto& slot : craftSlots) {
        if (!slot || !slot->toggle) continue;
        CraftSlotUI* cell = slot.get();
        slot->toggle->onValueChanged().Clear();
        slot->toggle->onValueChanged().Subscribe(
            [cell](bool isOn) {
                if (cell->selectionObj) cell->selectionObj->SetActive(isOn);
            },
            cell);
        slot->toggle->onSingleClick().Clear();
        slot->toggle->onSingleClick().Subscribe(
            [cell] {
                // The state after the click decides: sound and badge removal belong to turning on,
                // while the panel hears about both directions, so a second click that turns the
                // cell off also reaches it.
                const bool isOn = cell->IsToggleOn();
                if (isOn) {
                    Torvane::UI::Slots::PlaySlotClick();
                    if (cell->newNotify) cell->newNotify->SetActive(false);
                    if (auto* badges = CraftNotificationController::Instance())
                        badges->Unregister(cell->GetOutputItemType());
                }
                if (InfoPanelController* panels = CraftingPanels())
                    panels->ItemToggle(cell->GetOutputItemType(), isOn);
            },
            cell);
    }
}

void CraftingWindow::OnEnable() {
    ClosesToState::OnEnable();
    PlayerDraftController::NewDraftItemAdded().Subscribe(this, &CraftingWindow::UpdateCraftingReceipt);
}

// Removes what OnEnable subscribed; otherwise a disabled window would still react to new drafts.
void CraftingWindow::OnDisable() {
    ClosesToState::OnDisable();
    PlayerDraftController::NewDraftItemAdded().UnsubscribeOwner(this);
}

// Listeners are bound before anything is toggled, in case Start has not run yet. Lock states are
// set before a cell is preselected, so its panel opens on a cell that is already up to date.
void CraftingWindow::OnOpen() {
    ClosesToState::OnOpen();
    BindSlots();
    Torvane::UI::Slots::PlayUiSound(z_SoundConst::Event::UI_ui_inventory_open);
    const int32_t level = Torvane::UI::Slots::LocalPlayerLevel();
    for (const auto& slot : craftSlots) {
        if (!slot) continue;
        slot->UpdateView();
        // With all levels unlocked the level check is skipped and the cell stays as UpdateView
        // left it.
        if (!Torvane::UI::Slots::AllLevelsUnlocked()) slot->SetUnlocked(IsUnlocked(level, *slot));
    }
    Torvane::UI::Slots::ShowRecipeBackdrop(true);
    CraftSlotUI* preselected = SlotToPreselect(craftSlots);
    if (!preselected) return;
    CraftSlotUI& slot = *preselected;
    // The page comes first because opening it can turn on its first cell. If the tutorial's item
    // is the third cell of the Receipt page, the first one may go on here, is cleared by the next
    // call, and then the third is turned on. In the reverse order the clearing would undo the
    // preselection.
    SelectPage(slot.receipt && slot.receipt->needBlueprint ? PageType::Receipt : PageType::Main, false);
    DisableAllToggles();
    if (slot.toggle) slot.toggle->SetIsOn(true);
    slot.Select();
    if (engine::ui::EventSystem* events = engine::ui::EventSystem::current())
        events->SetSelectedGameObject(&slot.gameObject());
}

// The base step runs last because it also sets the game state back, so the toggles, backdrop,
// panels and messages are dealt with while the craft menu is still the current state.
void CraftingWindow::OnClose() {
    if (ToggleGroup) ToggleGroup->SetAllTogglesOff();
    Torvane::UI::Slots::ShowRecipeBackdrop(false);
    if (InfoPanelController* panels = CraftingPanels()) panels->CloseAll();
    if (TopMessagingInfoController* toasts = TopMessagingInfoController::Instance())
        toasts->ClearAllMessages();
    ClosesToState::OnClose();
}

// The closing sound is requested here rather than in OnClose, which also runs for other ways of
// closing.
void CraftingWindow::Button_Close() {
    Torvane::UI::Slots::PlayUiSound(z_SoundConst::Event::UI_ui_inventory_close);
    CloseWindow();
}

void CraftingWindow::UpdateCraftingReceipt() {
    Unlocks(craftSlots).Update();
}

void CraftingWindow::SyncLevelPlayerDependency() {
    Unlocks(craftSlots).Sync();
}

void CraftingWindow::UnlockReceipt(const CraftSlotUI::Receipt& receipt, bool showNotification,
                                   bool markSlotAsNew) {
    Unlocks(craftSlots)
        .Unlock(receipt, showNotification, markSlotAsNew, "Can't find craft slot for receipt ", this);
}

// Goes from the selected cell to its output item, and from that to the info window. The cast gives
// null both for an empty slot info and for one of another type, so callers need just one null
// check.
CraftSlotInfoUI* CraftingWindow::GetCurrentSlot() const {
    const CraftSlotUI* slot = Torvane::UI::Slots::FirstSelectedSlot(craftSlots);
    InfoPanelController* panels = CraftingPanels();
    if (!slot || !panels) return nullptr;
    CraftInfoWindow* panel = panels->GetInfoWindow<CraftInfoWindow>(slot->GetOutputItemType());
    return panel ? dynamic_cast<CraftSlotInfoUI*>(panel->SlotInfoUi.get()) : nullptr;
}

void CraftingWindow::Craft() {
    if (CraftSlotInfoUI* panel = GetCurrentSlot()) panel->Button_Craft();
}

void CraftingWindow::MultiCraft() {
    if (CraftSlotInfoUI* panel = GetCurrentSlot()) panel->Button_CraftAll();
}

// Stops at the first page instead of wrapping round. The old page's cells are cleared before the
// switch, so that none stays selected behind the new page.
void CraftingWindow::PrevPage() {
    if (currentPageType == PageType::Main) return;
    DisableAllToggles();
    SelectPage(PageType::Main, true);
}

void CraftingWindow::NextPage() {
    if (currentPageType == PageType::Receipt) return;
    DisableAllToggles();
    SelectPage(PageType::Receipt, true);
}

// Sets each tab on or off to match. `currentPageType` is not written here; OnToggleTabPage does
// that when the tab reports its change.
void CraftingWindow::SelectPage(PageType pageType, bool selectFirstOnPage) {
    for (const auto& page : pages) {
        if (!page.tab || !page.tab->toggle) continue;
        const bool match = page.tabType == pageType;
        page.tab->toggle->SetIsOn(match);
        if (match && selectFirstOnPage) SelectFirstItem(pageType);
    }
}

// Moves the event system's selection to the page's first cell in list order, handing over axis
// event data as a navigation move would. It does not set the toggle itself.
void CraftingWindow::SelectFirstItem(PageType pageType) {
    engine::ui::EventSystem* events = engine::ui::EventSystem::current();
    for (const auto& slot : craftSlots)
        if (slot && slot->pageType == pageType) {
            engine::ui::AxisEventData navigation;
            if (events) events->SetSelectedGameObject(&slot->gameObject(), navigation);
            return;
        }
}

// Silent, so the value listeners do not run for the cleared cells.
void CraftingWindow::DisableAllToggles() {
    for (const auto& slot : craftSlots)
        if (slot && slot->toggle) slot->toggle->SetIsOnWithoutNotify(false);
}

// The contents are switched before the cell is turned on, so the toggle changes on a page that is
// already showing. The search ends at the first cell of the page, even if that cell has no toggle.
void CraftingWindow::OnToggleTabPage(PageType pageOpened) {
    currentPageType = pageOpened;
    for (const auto& page : pages)
        if (page.content) page.content->SetActive(page.tabType == currentPageType);
    for (const auto& slot : craftSlots)
        if (slot && slot->pageType == pageOpened) {
            if (slot->toggle) slot->toggle->SetIsOn(true);
            return;
        }
}

void CraftingWindow::BindGamepadButton(CraftSlotUI& slot) {
    // Recorded before the panel lookup, so Update tries each new selection once and not on every
    // frame.
    prevSelectedSlot = engine::Ref<CraftSlotUI>(slot);
    InfoPanelController* panels = CraftingPanels();
    CraftInfoWindow* panel =
        panels ? panels->GetInfoWindow<CraftInfoWindow>(slot.GetOutputItemType()) : nullptr;
    if (!panel || !panel->craftButton) return;
    const InputController* input = InputController::Instance();
    // A local is enough as the fallback, since Init copies the two timings and keeps no reference.
    const GameplayConst defaults;
    // Binding again replaces the earlier actions. They hold a reference to the window and test it
    // when they run.
    panel->craftButton
        ->Init(kCraftAction, input ? input->Player() : nullptr, _gameplayConst ? *_gameplayConst : defaults)
        .SetPressedAction([window = engine::Ref<CraftingWindow>(*this)] {
            if (window) window->Craft();
        })
        .SetLongPressedAction([window = engine::Ref<CraftingWindow>(*this)] {
            if (window) window->MultiCraft();
        });
    craftButton = panel->craftButton;
}

void CraftingWindow::Update() {
    ClosesToState::Update();
    if (!CanControlGamepad()) return;
    if (const TutorialManager* tutorial = TutorialManager::Instance();
        tutorial && tutorial->HasOpenedTutorialWindow())
        return;
    const InputController* input = InputController::Instance();
    const Torvane::GameManager* game = Torvane::GameManager::Instance();
    // Outside gamepad play in the craft menu the button loses its focus and is no longer polled,
    // so a new press cannot start a craft.
    if (!input || !input->IsGamepadInput() || !game || game->gameState() != GameState::CraftMenu) {
        if (craftButton) craftButton->SetFocus(false);
        return;
    }
    // Comparing with the last bound cell keeps the actions from being set again on each frame.
    if (CraftSlotUI* selected = Torvane::UI::Slots::FirstSelectedSlot(craftSlots);
        selected && selected != prevSelectedSlot.get())
        BindGamepadButton(*selected);
    if (craftButton) {
        // Focus is given before polling, because a press counts only if the button has the focus
        // in the frame it begins.
        craftButton->SetFocus(true);
        craftButton->OnUpdate();
    }
    engine::InputPlayer* player = input->Player();
    if (!player) return;
    if (player->GetButtonDown(kPrevPageAction)) PrevPage();
    if (player->GetButtonDown(kNextPageAction)) NextPage();
    if (player->GetButtonDown(kCloseAction)) CloseWindow();
}

// Only the tab that turns on acts, since OnToggleTabPage already hides the contents of the others.
void CraftingWindowTabUI::OnChangeToggle(bool isOn) {
    ArtifactWindowTabUI::OnChangeToggle(isOn);
    if (isOn && CraftingWindow) CraftingWindow->OnToggleTabPage(pageOpened);
}
