/*
 * Runs the build menu: opening it refreshes cells and lock states, preselects a recipe and
 * announces the opening, and closing it undoes the backdrop, toggles and panels. Lock changes go
 * through one RecipeUnlocks helper, put together on demand from the cells and the badge
 * controller. Building goes through TryBuildSelected, whether a cell's listener or the gamepad
 * asks for it, and the recipe's info panel has the last word. Pages change through the tabs, whose
 * toggles lead to SetActivePageContent, the one place that sets currentPageType.
 */
#include "game/ui/BuildingWindow.hpp"

#include <functional>
#include <utility>
#include <vector>

#include "engine/core/AppStatics.hpp"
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
#include "game/ui/notifications/BuildingNotificationController.hpp"
#include "game/ui/slots/BuildSlotInfoUI.hpp"
#include "game/ui/slots/RecipeUnlocks.hpp"
#include "game/ui/slots/SlotServices.hpp"
#include "game/ui/slots/SlotSounds.hpp"

using Torvane::GameState;
using Torvane::ItemType;
using Torvane::InputSystem::InputController;
using Torvane::UI::BuildingNotificationController;
using Torvane::UI::Slots::BuildSlotInfoUI;

namespace {

// Kept apart from the window instances, so code can subscribe before a window exists, and one
// subscription covers the normal and the PvP variant alike.
struct BuildingWindowEvents {
    engine::Event<> opened;
    engine::Event<> closed;
};

// A cell without a recipe counts as locked at every level.
bool IsUnlocked(int32_t level, const BuildingWindow::BuildSlotUI& slot) {
    return slot.receipt && Torvane::Database::DatabaseItem::IsUnlockBuild(level, *slot.receipt);
}

// The window's lock steps over its cells and badges.
Torvane::UI::Slots::RecipeUnlocks<BuildingWindow::BuildSlotUI, BuildingNotificationController> Unlocks(
    const std::vector<engine::Ref<BuildingWindow::BuildSlotUI>>& slots) {
    return {slots,
            BuildingNotificationController::Instance(),
            &BuildingNotificationController::AddKnowBuild,
            &BuildingNotificationController::RemoveKnowBuild,
            &IsUnlocked,
            GameState::BuildingMenu};
}

InfoPanelController* BuildingPanels() {
    return InfoPanels(&ItemInfoPanelManager::building);
}

}  // namespace

engine::Event<>& BuildingWindow::BuildingWindowOpened() {
    return engine::AppStatic<BuildingWindowEvents>::Get().opened;
}

engine::Event<>& BuildingWindow::BuildingWindowClosed() {
    return engine::AppStatic<BuildingWindowEvents>::Get().closed;
}

// Listeners hear every call, even one that sets the id already stored.
void BuildingWindow::SetLastBuildItemId(BuildItemId id) {
    lastBuildItemId = id;
    onBuildItemIdChanged.Raise(id);
}

void BuildingWindow::Start() {
    ClosesToState::Start();
    BindSlots();
}

void BuildingWindow::BindSlots() {
    // Start and OnOpen both call this, so the cells are bound whichever runs first. The flag keeps
    // a second call from adding the listeners again, which would make one request try to build
    // twice.
    if (slotsBound_) return;
    slotsBound_ = true;
    for (const auto& slot : buildSlots)
        if (slot)
            slot->AddListeners([window = engine::Ref<BuildingWindow>(*this)](BuildSlotUI& cell) {
                // The listener holds a checked reference instead of a bare this, for a cell may
                // call it after the window is gone.
                if (window) window->TryBuildSelected(cell);
            });
}

void BuildingWindow::OnEnable() {
    ClosesToState::OnEnable();
    if (!IsPvPVariantWindow)
        PlayerDraftController::NewDraftItemAdded().Subscribe(this, &BuildingWindow::UpdateBuildingReceipt);
}

void BuildingWindow::OnDisable() {
    ClosesToState::OnDisable();
    // Removes by owner, so it does not need the variant test that OnEnable makes.
    PlayerDraftController::NewDraftItemAdded().UnsubscribeOwner(this);
}

void BuildingWindow::OnOpen() {
    ClosesToState::OnOpen();
    BindSlots();
    Torvane::UI::Slots::PlayUiSound(z_SoundConst::Event::UI_ui_inventory_open);
    Torvane::UI::Slots::ShowRecipeBackdrop(true);
    const int32_t level = Torvane::UI::Slots::LocalPlayerLevel();
    for (const auto& slot : buildSlots) {
        if (!slot) continue;
        slot->UpdateView();
        // With all levels unlocked, the lock state is left as UpdateView made it.
        if (!Torvane::UI::Slots::AllLevelsUnlocked()) slot->SetUnlocked(IsUnlocked(level, *slot));
    }
    // Comes after the lock states and before the event, so listeners of the opening find the
    // selection already made.
    UpdateSelectLastBuild();
    BuildingWindowOpened().Raise();
    // Hides the cells that sit on the pages but are not in buildSlots, which the loop above never
    // touched.
    if (IsPvPVariantWindow) ShowPvPOnlySlots();
}

void BuildingWindow::OnClose() {
    if (ToggleGroup) ToggleGroup->SetAllTogglesOff();
    Torvane::UI::Slots::ShowRecipeBackdrop(false);
    if (InfoPanelController* panels = BuildingPanels()) panels->CloseAll();
    ClosesToState::OnClose();
    // Raised last, when the panels are shut and the base class has done its own closing.
    BuildingWindowClosed().Raise();
}

void BuildingWindow::Button_Close() {
    Torvane::UI::Slots::PlayUiSound(z_SoundConst::Event::UI_ui_inventory_close);
    CloseWindow();
}

// Unlike Button_Close it plays no sound here. The gamepad's close action comes this way too.
void BuildingWindow::Button_CloseWindow() {
    CloseWindow();
    BaseUIManager* ui = BaseUIManager::Instance();
    if (ui && ui->buildingPlan) ui->buildingPlan->SetActive(true);
}

// Selects twice over: the cell itself, and the event system's focus, so that both point at the
// same object.
void BuildingWindow::SelectSlot(BuildSlotUI& slot) {
    slot.Select();
    if (engine::ui::EventSystem* events = engine::ui::EventSystem::current())
        events->SetSelectedGameObject(&slot.gameObject());
}

void BuildingWindow::UpdateSelectLastBuild() {
    const TutorialManager* tutorial = TutorialManager::Instance();
    // During a tutorial with a set build, that type replaces the remembered one. It goes through
    // the setter, so listeners are told as well.
    if (tutorial && tutorial->IsTutor() && tutorial->tutorialBuild != BuildItemId::None)
        SetLastBuildItemId(tutorial->tutorialBuild);
    // A remembered type settles the choice: lastSelectedSlot and the first new cell are tried only
    // when the id is None. The first cell whose recipe yields the type is taken.
    if (lastBuildItemId != BuildItemId::None) {
        for (const auto& slot : buildSlots)
            if (slot && slot->receipt && slot->receipt->GetOutputBuildType() == lastBuildItemId) {
                SelectSlot(*slot);
                break;
            }
        return;
    }
    if (lastSelectedSlot) return SelectSlot(*lastSelectedSlot);
    if (BuildSlotUI* first = GetFirstBuildNew()) SelectSlot(*first);
}

// Prefers the first cell with a "new" badge. With no badge, or no badge controller, it falls back
// to the first cell, and the result is null if the list is empty or that entry is.
BuildingWindow::BuildSlotUI* BuildingWindow::GetFirstBuildNew() const {
    const BuildingNotificationController* badges = BuildingNotificationController::Instance();
    for (const auto& slot : buildSlots)
        if (slot && badges && badges->HasNotification(slot->GetOutputItemType())) return slot.get();
    return buildSlots.empty() ? nullptr : buildSlots.front().get();
}

void BuildingWindow::UpdateBuildingReceipt() {
    Unlocks(buildSlots).Update();
}

void BuildingWindow::SyncLevelPlayerDependency() {
    Unlocks(buildSlots).Sync();
}

void BuildingWindow::UnlockReceipt(const BuildSlotUI::Receipt& receipt, bool showNotification,
                                   bool markSlotAsNew) {
    Unlocks(buildSlots)
        .Unlock(receipt, showNotification, markSlotAsNew, "Can't find build slot for receipt: ", this);
}

// The panel is looked up by the cell's output item. A missing panel manager, panel or body of
// another type ends in a null body, so nothing is built.
void BuildingWindow::TryBuildSelected(BuildSlotUI& buildSlot) {
    InfoPanelController* panels = BuildingPanels();
    BuildingInfoWindow* panel =
        panels ? panels->GetInfoWindow<BuildingInfoWindow>(buildSlot.GetOutputItemType()) : nullptr;
    auto* body = panel ? dynamic_cast<BuildSlotInfoUI*>(panel->SlotInfoUi.get()) : nullptr;
    if (body && body->CanBuild()) body->Button_Build();
}

// Sets every tab's toggle, so the old page's tab goes off in the same pass as the new one goes on.
// The content follows when the tab that went on calls SetActivePageContent.
void BuildingWindow::SelectPage(PageType pageType) {
    for (const auto& page : pages)
        if (page.tab && page.tab->toggle) page.tab->toggle->SetIsOn(page.tabType == pageType);
}

void BuildingWindow::SelectFirstItem(PageType pageType) {
    for (const auto& slot : buildSlots)
        if (slot && slot->artifactWindowPageType == pageType) return SelectSlot(*slot);
}

void BuildingWindow::SetActivePageContent(PageType pageOpened) {
    currentPageType = pageOpened;
    for (const auto& page : pages) {
        if (!page.content) continue;
        const bool current = page.tabType == pageOpened;
        // The scroll area is pointed at the page's rectangle as the page is shown; otherwise it
        // would go on scrolling the page being hidden.
        if (current && scrollRect) scrollRect->SetContent(&engine::ui::RectOf(*page.content));
        page.content->SetActive(current);
    }
}

// Compares addresses with the entries of buildSlots. It only hides cells and never shows one
// again.
void BuildingWindow::ShowPvPOnlySlots() {
    for (const auto& page : pages) {
        if (!page.content) continue;
        for (BuildSlotUI* slot : page.content->GetComponentsInChildren<BuildSlotUI>()) {
            const bool listed =
                std::any_of(buildSlots.begin(), buildSlots.end(),
                            [slot](const auto& listedSlot) { return listedSlot.get() == slot; });
            if (!listed) slot->gameObject().SetActive(false);
        }
    }
}

void BuildingWindow::Update() {
    ClosesToState::Update();
    if (!CanControlGamepad()) return;
    if (const TutorialManager* tutorial = TutorialManager::Instance();
        tutorial && tutorial->HasOpenedTutorialWindow())
        return;
    const InputController* input = InputController::Instance();
    if (!input || !input->IsGamepadInput() || !input->Player()) return;
    engine::InputPlayer& player = *input->Player();
    // Acts on the first selected cell; with none selected the press does nothing.
    if (player.GetButtonDown(kBuildAction))
        if (BuildSlotUI* selected = Torvane::UI::Slots::FirstSelectedSlot(buildSlots))
            TryBuildSelected(*selected);
    // There are two pages, so "previous" means Main and "next" means Receipt. Pressing towards the
    // page already open does nothing and keeps the current selection.
    if (player.GetButtonDown(kPrevPageAction) && currentPageType != PageType::Main) {
        // The page is switched before its first cell is selected, so the focus lands on the page
        // being shown.
        SelectPage(PageType::Main);
        SelectFirstItem(PageType::Main);
    }
    if (player.GetButtonDown(kNextPageAction) && currentPageType != PageType::Receipt) {
        SelectPage(PageType::Receipt);
        SelectFirstItem(PageType::Receipt);
    }
    if (player.GetButtonDown(kCloseAction)) Button_CloseWindow();
}

// Only the tab going on has work to do, since SetActivePageContent hides the other pages itself.
void BuildingWindowTabUI::OnChangeToggle(bool isOn) {
    ArtifactWindowTabUI::OnChangeToggle(isOn);
    if (isOn && buildingWindow) buildingWindow->SetActivePageContent(pageOpened);
}
