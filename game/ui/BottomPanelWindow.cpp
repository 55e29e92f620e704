/*
 * Builds the hotbar's cell views from the local player's inventory and turns key presses into a
 * selected cell. The views are rebuilt on enable and on each player spawn, and a view's index in
 * hotBarCells_ equals the index of its inventory cell. Stepping, quick keys and the PvP pick-up
 * all end in SelectSlot, which switches on the view's toggle; the toggles, not selectedCell, are
 * what the other methods read to find the active cell. Update first refreshes the blocker and then
 * decides which keys count in the current game state.
 */
#include "game/ui/BottomPanelWindow.hpp"

#include <array>

#include "engine/core/App.hpp"
#include "engine/core/Log.hpp"
#include "engine/tasks/Waits.hpp"
#include "game/core/GameManager.hpp"
#include "game/core/input/InputController.hpp"
#include "game/items/PlayerInventory.hpp"
#include "game/network/LobbyController.hpp"
#include "game/player/ActiveItem.hpp"
#include "game/player/Player.hpp"
#include "game/player/PlayerSpawner.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "game/utils/legacy/MyUtils.hpp"

namespace {

using Torvane::InputSystem::InputController;
using Torvane::InputSystem::InputControllerModel;
using HotbarSlotUI = Torvane::UI::Slots::HotbarSlotUI;

// The quick keys in reading order: 1 to 9 select cells 0 to 8, 0 the tenth cell.
constexpr std::array<bool InputControllerModel::*, 10> kQuickKeys{
    &InputControllerModel::quickBar1, &InputControllerModel::quickBar2, &InputControllerModel::quickBar3,
    &InputControllerModel::quickBar4, &InputControllerModel::quickBar5, &InputControllerModel::quickBar6,
    &InputControllerModel::quickBar7, &InputControllerModel::quickBar8, &InputControllerModel::quickBar9,
    &InputControllerModel::quickBar0};

bool IsEating(const Player& player) {
    return player.armsAnimator && player.armsAnimator->EatAnimNow;
}

bool IsSwitchBlocked() {
    const Torvane::GameManager* manager = Torvane::GameManager::Instance();
    return manager && manager->IsBlockedSwitchSlot;
}

bool InBuildMode(const Player& player) {
    return player.Interactions && player.Interactions->buildMode;
}

// In play, with the inventory allowed and the player awake: the keys may select cells.
bool KeysMaySelect(const Player& player) {
    const Torvane::GameManager* manager = Torvane::GameManager::Instance();
    const BaseUIManager* ui = BaseUIManager::Instance();
    return manager && !manager->IsBlockedGame() && ui && ui->CanUseInventory() && !player.IsSleeping();
}

}  // namespace

HotbarSlotUI* BottomPanelWindow::SelectedHotbarCell() const {
    for (const engine::Ref<HotbarSlotUI>& cell : hotBarCells_)
        if (cell && cell->IsSelected()) return cell.get();
    return nullptr;
}

void BottomPanelWindow::OnEnable() {
    WindowPopup::OnEnable();
    // Covers a player who already exists. One who appears later, or spawns again, comes through
    // the spawn event subscribed below.
    CreateHotBarSlots(Player::Instance());
    if (PlayerSpawner* spawner = PlayerSpawner::InstanceWithoutCreating())
        spawner->OnPlayerSpawn.Subscribe(this, &BottomPanelWindow::OnPlayerSpawn);
}

void BottomPanelWindow::OnDisable() {
    WindowPopup::OnDisable();
    if (PlayerSpawner* spawner = PlayerSpawner::InstanceWithoutCreating())
        spawner->OnPlayerSpawn.Unsubscribe(this, &BottomPanelWindow::OnPlayerSpawn);
}

void BottomPanelWindow::OnPlayerSpawn(Player& player) {
    CreateHotBarSlots(&player);
}

void BottomPanelWindow::CreateHotBarSlots(Player* player) {
    // Returning here leaves the old views in place, since nothing has been cleared yet.
    if (!player || !player->Inventory) return;
    if (!container || !toggleGroup) {
        engine::LogError("The hotbar has no cell container or toggle group", &gameObject());
        return;
    }
    Kestrix::Utils::MyUtils::ClearChildTransforms(container->transform());
    const PlayerInventory::Cells& hotBar = player->Inventory->hotBar;
    // Sized up front with empty references, so a cell that fails below leaves a gap instead of
    // shifting the later ones. That is why the loops over hotBarCells_ test each entry.
    hotBarCells_.assign(hotBar.size(), {});
    engine::TemplateRegistry& templates = engine::App::Current().templates();
    for (size_t i = 0; i < hotBar.size(); ++i) {
        engine::SceneObject* view = templates.Instantiate(HotbarSlotUiTemplate, &container->transform());
        HotbarSlotUI* cell = view ? view->GetComponent<HotbarSlotUI>() : nullptr;
        if (!cell || !hotBar[i]) continue;
        cell->Init(*toggleGroup, *hotBar[i], static_cast<int32_t>(i));
        hotBarCells_[i] = engine::Ref<HotbarSlotUI>(cell);
    }
}

void BottomPanelWindow::OnOpen() {
    WindowPopup::OnOpen();
    UpdateViewAllSlots();
}

void BottomPanelWindow::UpdateViewAllSlots() {
    for (const engine::Ref<HotbarSlotUI>& cell : hotBarCells_)
        if (cell) cell->UpdateView();
}

void BottomPanelWindow::UpdateViewAtSlot(int32_t index) {
    if (index < 0 || index >= static_cast<int32_t>(hotBarCells_.size())) return;
    if (const engine::Ref<HotbarSlotUI>& cell = hotBarCells_[static_cast<size_t>(index)]) cell->UpdateView();
}

void BottomPanelWindow::SelectSlot(int32_t indexSlot) {
    if (indexSlot < 0 || indexSlot >= static_cast<int32_t>(hotBarCells_.size())) return;
    // Recorded even if the view at this index is empty; only the toggle needs a view.
    selectedCell = indexSlot;
    const engine::Ref<HotbarSlotUI>& cell = hotBarCells_[static_cast<size_t>(indexSlot)];
    if (cell && cell->toggle) cell->toggle->SetIsOn(true);
}

// Since 0 also stands for no selection, NextSlot moves to cell 1 when no toggle is on.
int32_t BottomPanelWindow::GetActiveCell(const std::vector<engine::Ref<HotbarSlotUI>>& hotCells) {
    for (size_t i = 0; i < hotCells.size(); ++i)
        if (hotCells[i] && hotCells[i]->IsSelected()) return static_cast<int32_t>(i);
    return 0;
}

void BottomPanelWindow::NextSlot() {
    const auto count = static_cast<int32_t>(hotBarCells_.size());
    // Wraps at the end: with 10 cells and cell 9 active, (9 + 1) % 10 gives 0. The count test also
    // keeps the modulo from dividing by zero.
    if (count > 0) SelectSlot((GetActiveCell(hotBarCells_) + 1) % count);
}

void BottomPanelWindow::PrevSlot() {
    const auto count = static_cast<int32_t>(hotBarCells_.size());
    // Adding count keeps the left side from going negative. With 10 cells and cell 0 active, (0 +
    // 10 - 1) % 10 gives 9; without it, -1 % 10 is -1 in C++, which SelectSlot would ignore.
    if (count > 0) SelectSlot((GetActiveCell(hotBarCells_) + count - 1) % count);
}

void BottomPanelWindow::NextFilledSlot() {
    const auto count = static_cast<int32_t>(hotBarCells_.size());
    const int32_t active = GetActiveCell(hotBarCells_);
    // Steps from 1 to count, so the active cell is tried last and an empty hotbar never reaches
    // the modulo. With 10 cells, cell 8 active and only cell 2 filled, the indexes tried are 9, 0,
    // 1 and 2. If no cell is filled, the selection stays as it is.
    for (int32_t step = 1; step <= count; ++step) {
        const int32_t index = (active + step) % count;
        const engine::Ref<HotbarSlotUI>& cell = hotBarCells_[static_cast<size_t>(index)];
        if (cell && cell->slotModel && !cell->slotModel->IsEmpty()) return SelectSlot(index);
    }
}

void BottomPanelWindow::Reset() {
    // Switched off without notification, so listeners do not hear of a passing state with no cell
    // selected.
    for (const engine::Ref<HotbarSlotUI>& cell : hotBarCells_)
        if (cell && cell->toggle) cell->toggle->SetIsOnWithoutNotify(false);
    if (!hotBarCells_.empty() && hotBarCells_.front() && hotBarCells_.front()->toggle)
        hotBarCells_.front()->toggle->SetIsOn(true);
    Player* player = Player::Instance();
    if (!player || !player->Inventory || !player->Inventory->activeSlot) return;
    ActiveItem& hand = *player->Inventory->activeSlot;
    // The hand is reset before it gets a cell, so with no first cell in the hotbar it is left just
    // reset.
    hand.Reset();
    const PlayerInventory::Cells& hotBar = player->Inventory->hotBar;
    if (!hotBar.empty() && hotBar.front()) hand.SetActiveSlot(*hotBar.front(), 0);
}

SlotHotbarInfo BottomPanelWindow::GetHotbarSlotInfo(const SlotModel& checkSlot) {
    const BaseUIManager* ui = BaseUIManager::Instance();
    if (!ui || !ui->BottomPanelWindow) return {};
    // Matches by address, so a different model with an equal item does not count as a hotbar cell.
    // No match gives (false, false).
    for (const engine::Ref<HotbarSlotUI>& cell : ui->BottomPanelWindow->hotBarCells_)
        if (cell && cell->slotModel.get() == &checkSlot) return {true, cell->IsSelected()};
    return {};
}

bool BottomPanelWindow::UpdateBlocker() {
    const Player* player = Player::Instance();
    // The manager's block counts even without a player; eating can only be asked of an existing
    // one.
    const bool blocked = IsSwitchBlocked() || (player && IsEating(*player));
    if (hotBarBlocker) hotBarBlocker->SetActive(blocked);
    return blocked;
}

bool BottomPanelWindow::CanSelectSlots() {
    const Player* player = Player::Instance();
    // Called before the player is tested, so the blocker is brought up to date even when the
    // answer is no. Moving it into the condition below would let short-circuiting skip it.
    const bool blocked = UpdateBlocker();
    return player && !blocked && !InBuildMode(*player) && KeysMaySelect(*player);
}

void BottomPanelWindow::Update() {
    const Player* player = Player::Instance();
    // The order matters: without a player the blocker is left alone, while in build mode it is
    // still refreshed before the keys are ignored.
    if (!player || UpdateBlocker() || InBuildMode(*player)) return;
    const InputController* hub = InputController::Instance();
    const Torvane::GameManager* manager = Torvane::GameManager::Instance();
    if (!hub || !manager) return;
    const InputControllerModel& in = hub->Input();
    // While the game is blocked only a gamepad gets further, and then just for the rotate keys.
    // KeysMaySelect refuses in a blocked game, so the next line asks it only when the game is not
    // blocked.
    if (manager->IsBlockedGame() && !hub->IsGamepadInput()) return;
    if (!manager->IsBlockedGame() && !KeysMaySelect(*player)) return;
    // If both rotate keys go down in one frame, the step back wins.
    if (in.rotateLeftDown)
        PrevSlot();
    else if (in.rotateRightDown)
        NextSlot();
    // Quick keys stay off in a blocked game, even with a gamepad. In a frame with both kinds of
    // input the quick key acts last and so decides the cell.
    if (!manager->IsBlockedGame()) SelectQuickKey();
}

// Needs an existing InputController, which Update checks before calling. The first pressed key in
// table order wins: 3 and 0 together select cell 2. A key past the end of a shorter hotbar does
// nothing, because SelectSlot ignores the index.
void BottomPanelWindow::SelectQuickKey() {
    const InputControllerModel& in = InputController::Instance()->Input();
    for (size_t i = 0; i < kQuickKeys.size(); ++i)
        if (in.*kQuickKeys[i]) return SelectSlot(static_cast<int32_t>(i));
}

// Replaces the earlier action instead of adding to it, so one double click does not run two. The
// action belongs to the present views: after CreateHotBarSlots has made new ones it has to be set
// again.
void BottomPanelWindow::SetDoubleClickAction(std::function<void(HotbarSlotUI&)> doubleClickAction) {
    for (const engine::Ref<HotbarSlotUI>& cell : hotBarCells_) {
        if (!cell || !cell->toggle) continue;
        cell->toggle->onDoubleClick().Clear();
        // The handler holds its own copy of the reference and tests it on each click, as the view
        // may be gone by then.
        cell->toggle->onDoubleClick().Subscribe([doubleClickAction, view = cell] {
            if (view && doubleClickAction) doubleClickAction(*view);
        });
    }
}

void BottomPanelWindow::ClearDoubleClickActions() {
    for (const engine::Ref<HotbarSlotUI>& cell : hotBarCells_)
        if (cell && cell->toggle) cell->toggle->onDoubleClick().Clear();
}

void BottomPanelWindow::OnAddItemPvPWeapon(Torvane::ItemType itemType) {
    const Player* player = Player::Instance();
    if (!LobbyController::IsPvPRoom() || IsSwitchBlocked() || !player || IsEating(*player)) return;
    // The routine is started only while the panel is active in the scene.
    if (gameObject().activeInHierarchy()) StartRoutine(SelectWhenOnHotbar(itemType));
}

// Looks at once, then again every frame until a cell holds the item, because the item may reach
// the hotbar after this call. Cells are read afresh by index on each pass and no iterator is kept
// across the wait, so the views may be rebuilt in between.
engine::Routine BottomPanelWindow::SelectWhenOnHotbar(Torvane::ItemType itemType) {
    while (true) {
        for (size_t i = 0; i < hotBarCells_.size(); ++i) {
            const engine::Ref<HotbarSlotUI>& cell = hotBarCells_[i];
            if (cell && cell->slotModel && cell->slotModel->IsItemType(itemType)) {
                SelectSlot(static_cast<int32_t>(i));
                co_return;
            }
        }
        co_await engine::WaitForNextFrame();
    }
}
