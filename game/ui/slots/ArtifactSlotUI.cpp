/*
 * Drives recipe cells for crafting and building. A cell is chosen in two ways: Select, which
 * switches the toggle on from code or navigation, and the toggle's click, whose listeners react to
 * a state already flipped. Both paths mark the recipe as seen and drive its info panel. Building
 * cells also raise a shared event and leave themselves in the building window as the last selected
 * slot.
 */
#include "game/ui/slots/ArtifactSlotUI.hpp"

#include "engine/core/AppStatics.hpp"
#include "engine/ui/EventData.hpp"
#include "game/player/PlayerDraftController.hpp"
#include "game/player/stats/UIColors.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "game/ui/info/InfoPanelController.hpp"
#include "game/ui/notifications/BuildingNotificationController.hpp"
#include "game/ui/notifications/CraftNotificationController.hpp"
#include "game/ui/slots/InterfaceColors.hpp"
#include "game/ui/slots/SlotSounds.hpp"

namespace Torvane::UI::Slots {

namespace {

struct BuildSlotEvents {
    engine::Event<BuildSlotUI::BuildItemId, const std::vector<InputItem>&> buildSlotSelected;
};

// Drafts returns a reference, so the empty list for a cell without a recipe has to outlive the
// call.
const std::vector<ItemType> kNoDrafts;

// The member pointer picks which panel of the manager to toggle, so both cell kinds share this
// helper.
void OpenPanel(engine::Ref<InfoPanelController> ItemInfoPanelManager::*which, ItemType item, bool isOn) {
    if (InfoPanelController* panels = InfoPanels(which)) panels->ItemToggle(item, isOn);
}

::BuildingWindow* CurrentBuildingWindow() {
    BaseUIManager* ui = BaseUIManager::Instance();
    return ui ? ui->BuildingWindow.get() : nullptr;
}

template <class Store>
void MarkSeen(ItemType item) {
    if (Store* store = Store::Instance()) store->Unregister(item);
}

template <class Store>
bool IsNew(ItemType item) {
    const Store* store = Store::Instance();
    return store && store->HasNotification(item);
}

}  // namespace

void ArtifactSlotUI::OnSelect(engine::ui::BaseEventData& eventData) {
    // A click flips the toggle. If Select had already switched it on for the same press, the flip
    // would switch it off again.
    if (engine::ui::CauseOf(eventData) != engine::ui::SelectionCause::Pointer) Select();
}

void ArtifactSlotUI::Unlock() {
    isLocked = false;
    if (const UIColors* colors = InterfaceColors(); colors && icon)
        icon->SetColor(colors->intectableCellColor);
}

void ArtifactSlotUI::Lock() {
    isLocked = true;
    if (const UIColors* colors = InterfaceColors(); colors && icon)
        icon->SetColor(colors->noneIntectableCellColor);
}

void ArtifactSlotUI::OnDestroy() {
    if (!toggle) return;
    // The listeners capture a bare `this`, so they must leave a toggle that may outlive the cell.
    toggle->onValueChanged().UnsubscribeOwner(this);
    toggle->onSingleClick().UnsubscribeOwner(this);
    toggle->onDoubleClick().UnsubscribeOwner(this);
}

bool ArtifactSlotUI::CanShowMessageUnlock() const {
    if (!isLocked) return false;
    // Without a blueprint the level decides: a locked recipe needing level 2 may be announced, one
    // needing level 1 may not. With a blueprint, all its drafts must be learned first.
    if (!NeedBlueprint()) return GetMinLevelRequired() > 1;
    const PlayerDraftController* drafts = PlayerDraftController::Local();
    return drafts && drafts->IsAllDraftLearned(Drafts());
}

const std::vector<ItemType>& CraftSlotUI::Drafts() const {
    return receipt ? receipt->drafts : kNoDrafts;
}

void CraftSlotUI::Select() {
    if (toggle) toggle->SetIsOn(true);
    ShowBadge(false);
    MarkSeen<CraftNotificationController>(GetOutputItemType());
    OpenPanel(&ItemInfoPanelManager::crafting, GetOutputItemType(), true);
}

void CraftSlotUI::UpdateView() {
    ShowSelection(IsToggleOn());
    ShowBadge(IsNew<CraftNotificationController>(GetOutputItemType()));
}

engine::Event<BuildSlotUI::BuildItemId, const std::vector<InputItem>&>& BuildSlotUI::BuildSlotSelected() {
    return engine::AppStatic<BuildSlotEvents>::Get().buildSlotSelected;
}

const std::vector<ItemType>& BuildSlotUI::Drafts() const {
    return receipt ? receipt->drafts : kNoDrafts;
}

// Passes the inputs by reference to the recipe's own list; a cell without a recipe raises nothing.
void BuildSlotUI::RaiseSelected() {
    if (receipt) BuildSlotSelected().Raise(receipt->GetOutputBuildType(), receipt->inputs);
}

void BuildSlotUI::Select() {
    if (toggle) toggle->SetIsOn(true);
    MarkSeen<BuildingNotificationController>(GetOutputItemType());
    ShowBadge(false);
    RaiseSelected();
    if (::BuildingWindow* window = CurrentBuildingWindow()) {
        // Blueprint recipes live on the Receipt page, the others on Main, so the page shown is the
        // one that fits the cell.
        window->SelectPage(NeedBlueprint() ? ArtifactWindowPageType::Receipt : ArtifactWindowPageType::Main);
        window->lastSelectedSlot = engine::Ref<BuildSlotUI>(*this);
    }
    OpenPanel(&ItemInfoPanelManager::building, GetOutputItemType(), true);
}

void BuildSlotUI::UpdateView() {
    ShowSelection(IsToggleOn());
    ShowBadge(IsNew<BuildingNotificationController>(GetOutputItemType()));
}

void BuildSlotUI::AddListeners(std::function<void(BuildSlotUI&)> doubleClickAction) {
    if (!toggle) return;
    // Clear drops every listener of the event, not just this cell's. Repeated calls therefore
    // don't stack handlers, but outside listeners have to be added afterwards.
    toggle->onValueChanged().Clear();
    toggle->onValueChanged().Subscribe([this](bool isOn) { ShowSelection(isOn); }, this);
    toggle->onSingleClick().Clear();
    toggle->onSingleClick().Subscribe(
        [this] {
            // The toggle has flipped before this event is raised, so this is the new state. A
            // click that switches the cell off skips the sound and the event, but still passes
            // false to the panel and records the cell as last selected.
            const bool isOn = IsToggleOn();
            if (isOn) {
                PlaySlotClick();
                MarkSeen<BuildingNotificationController>(GetOutputItemType());
                // Has to follow MarkSeen, because the badge is read from the same store.
                UpdateView();
                RaiseSelected();
            }
            OpenPanel(&ItemInfoPanelManager::building, GetOutputItemType(), isOn);
            if (::BuildingWindow* window = CurrentBuildingWindow())
                window->lastSelectedSlot = engine::Ref<BuildSlotUI>(*this);
        },
        this);
    toggle->onDoubleClick().Clear();
    toggle->onDoubleClick().Subscribe(
        [this, action = std::move(doubleClickAction)] {
            // Calling an empty std::function would throw, so a cell may be set up without a
            // double-click action.
            if (action) action(*this);
        },
        this);
}

}  // namespace Torvane::UI::Slots
