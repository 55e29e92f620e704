/*
 * Plays the hotbar frame by frame against a real player inventory and checks which cell ends up
 * selected. Input enters in two ways: number keys as flags written into the input snapshot, and
 * rotation as virtual buttons. The hotbar turns these into a selection that shows in three places,
 * the views, the window's own index and the inventory's active slot, and the tests compare them.
 * Other tests call the window directly to cover the search for filled cells, resetting and double
 * clicks.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/scenes/HotbarLayout.hpp"
#include "engine/input/VirtualInput.hpp"
#include "game/core/GameManager.hpp"
#include "game/core/input/InputController.hpp"
#include "game/items/PlayerInventory.hpp"
#include "game/player/ActiveItem.hpp"
#include "game/player/ArmsAnimator.hpp"
#include "game/player/FirstPersonController.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "tests/game/ui/UiTestWorld.hpp"

namespace ui_test {
namespace {

using Torvane::GameState;
using Torvane::ItemType;

using Torvane::InputSystem::InputControllerModel;
using Torvane::UI::Slots::HotbarSlotUI;

// Sets one quick-bar flag of the snapshot for a frame after the hub read it, as a keyboard reader
// would; updates run in creation order, so it sits between the hub and the hotbar.
class QuickKeyPresser : public engine::Behaviour {
public:
    // The flag to raise on the next update, null for none. Update consumes it, so one assignment
    // gives one press.
    bool InputControllerModel::*pressed = nullptr;

protected:
    void Update() override {
        // Input() gives out the snapshot as const; the cast writes the press into the very object
        // that its readers see.
        auto& input =
            const_cast<InputControllerModel&>(Torvane::InputSystem::InputController::Instance()->Input());
        // The previous flag is cleared before the new one is raised. In the opposite order, the
        // same key pressed in two successive frames would be lost in the second.
        if (released_) input.*released_ = false;
        released_ = pressed;
        if (pressed) input.*pressed = true;
        pressed = nullptr;
    }

private:
    // The flag raised by the last update, kept so that the next one can lower it.
    bool InputControllerModel::*released_ = nullptr;
};

// The raft's hotbar in play for the local player's ten cells.
class HotbarTest : public UiTestWorld {
protected:
    // Order matters here. The input hub, the key presser and the bottom panel are created in the
    // order in which they must update, and the panel has to be stored in ui before hotbar() can
    // dereference it.
    HotbarTest() {
        engine::SceneObject::Create("Input").AddComponent<Torvane::InputSystem::InputController>();
        presser = &engine::SceneObject::Create("Keys").AddComponent<QuickKeyPresser>();
        ui.BottomPanelWindow = Window<BottomPanelWindow>("BottomPanelWindow");
        content::AddHotbarLayout(hotbar());
        // This is the one filled cell at the start; the search for the next filled cell counts on
        // the others being empty.
        player.Inventory->hotBar[0]->AddToModel(0, ItemType::Hammer, 1);
        hotbar().CreateHotBarSlots(&player);
        // The body stands below the water line of an empty world: keep it from starting to swim.
        player.GetComponentInChildren<FirstPersonController>(true)->SetEnabled(false);
        manager.ChangeState(GameState::InGame);
        app().Step();
    }
    BottomPanelWindow& hotbar() { return *ui.BottomPanelWindow; }
    // Reads the selection from the views, whereas InHand reads it from the inventory, so a change
    // that reaches just one side shows up as a mismatch.
    int32_t Selected() { return BottomPanelWindow::GetActiveCell(hotbar().HotBarCells()); }
    int32_t InHand() { return player.Inventory->activeSlot->IndexSlot(); }
    // The first frame raises the flag and the second lowers it, so a press that was refused cannot
    // take effect later.
    void PressQuickKey(bool InputControllerModel::*key) {
        presser->pressed = key;
        app().Step(2);
    }
    // The frame after the release lets the button come up, so that a following call counts as a
    // new press.
    void Rotate(const char* button) {
        engine::VirtualInput::Current().PressButton(button);
        app().Step();
        engine::VirtualInput::Current().ReleaseButton(button);
        app().Step();
    }

    QuickKeyPresser* presser = nullptr;
    Torvane::GameManager& manager =
        engine::SceneObject::Create("GameManager").AddComponent<Torvane::GameManager>();
    BaseUIManager& ui = engine::SceneObject::Create("UI").AddComponent<BaseUIManager>();
    Player& player = SpawnLocalPlayer();
};

TEST_F(HotbarTest, OneViewPerCellWithTheFirstSelectedAndInHand) {
    ASSERT_EQ(hotbar().HotBarCells().size(), static_cast<size_t>(PlayerInventory::HOTBAR_CELLS));
    EXPECT_EQ(Selected(), 0);
    EXPECT_EQ(hotbar().SelectedHotbarCell(), hotbar().HotBarCells().front().get());
    EXPECT_EQ(InHand(), 0);
    const SlotHotbarInfo first = BottomPanelWindow::GetHotbarSlotInfo(*player.Inventory->hotBar[0]);
    const SlotHotbarInfo second = BottomPanelWindow::GetHotbarSlotInfo(*player.Inventory->hotBar[1]);
    // A cell outside the hotbar must report neither flag, even though it belongs to the same
    // inventory.
    const SlotHotbarInfo other =
        BottomPanelWindow::GetHotbarSlotInfo(*player.Inventory->onlyInventoryCells[0]);
    EXPECT_TRUE(first.isHotbarSlot && first.isSelectedNow);
    EXPECT_TRUE(second.isHotbarSlot && !second.isSelectedNow);
    EXPECT_FALSE(other.isHotbarSlot || other.isSelectedNow);
}

TEST_F(HotbarTest, KeysSelectCellsAndTheRotationWrapsAtBothEnds) {
    // The steps build on each other, starting from cell 0. Left from 0 wraps to 9 and right from 9
    // wraps to 0. Key n selects index n - 1, so key 3 gives 2, while key 0 stands for the tenth
    // cell, index 9.
    const struct {
        const char* rotate;  // null: the key
        bool InputControllerModel::*key;
        int32_t selected;
    } steps[] = {{"RotateLeft", {}, 9},
                 {"RotateRight", {}, 0},
                 {nullptr, &InputControllerModel::quickBar0, 9},
                 {"RotateRight", {}, 0},
                 {nullptr, &InputControllerModel::quickBar3, 2},
                 {"RotateLeft", {}, 1}};
    for (const auto& step : steps) {
        if (step.rotate)
            Rotate(step.rotate);
        else
            PressQuickKey(step.key);
        EXPECT_EQ(Selected(), step.selected) << (step.rotate ? step.rotate : "key");
        EXPECT_EQ(InHand(), step.selected);
        EXPECT_EQ(hotbar().selectedCell, step.selected);
    }
}

TEST_F(HotbarTest, NothingSwitchesWhileThePlayerEatsOrAWindowIsOpen) {
    // Eating blocks both kinds of input and also shows the blocker over the bar.
    player.armsAnimator->EatAnimNow = true;
    PressQuickKey(&InputControllerModel::quickBar5);
    Rotate("RotateRight");
    EXPECT_EQ(Selected(), 0);
    EXPECT_TRUE(hotbar().hotBarBlocker->activeSelf());
    EXPECT_FALSE(hotbar().CanSelectSlots());

    player.armsAnimator->EatAnimNow = false;
    // An open window refuses the same input with the blocker hidden, so the blocker alone does not
    // tell whether switching is possible; CanSelectSlots has to be asked.
    manager.SetGameState(GameState::InventoryMenu);
    PressQuickKey(&InputControllerModel::quickBar5);
    Rotate("RotateRight");
    EXPECT_EQ(Selected(), 0) << "in a window only a gamepad's rotation switches";
    EXPECT_FALSE(hotbar().hotBarBlocker->activeSelf());

    manager.SetGameState(GameState::InGame);
    EXPECT_TRUE(hotbar().CanSelectSlots());
    // The key refused twice above now works, which shows that the state held it back and not the
    // way it was pressed.
    PressQuickKey(&InputControllerModel::quickBar5);
    EXPECT_EQ(Selected(), 4);
}

TEST_F(HotbarTest, TheNextFilledCellWrapsAndFallsBackToTheActiveOne) {
    // Cells 4 to 9 are empty, so the search from 3 runs past the end and starts again at 0.
    hotbar().SelectSlot(3);
    hotbar().NextFilledSlot();
    EXPECT_EQ(Selected(), 0) << "past the end, cell 0 holds the hammer";
    hotbar().NextFilledSlot();
    EXPECT_EQ(Selected(), 0) << "only the active cell is filled";
    player.Inventory->hotBar[6]->AddToModel(0, ItemType::Planks, 3);
    hotbar().NextFilledSlot();
    EXPECT_EQ(Selected(), 6);
    // Valid indices run from 0 to HOTBAR_CELLS - 1, so these two calls are the nearest misses on
    // either side.
    hotbar().SelectSlot(PlayerInventory::HOTBAR_CELLS);
    hotbar().SelectSlot(-1);
    EXPECT_EQ(Selected(), 6) << "an index out of range is ignored";

    // Resetting moves the selection back to the first cell in the views and in the inventory
    // alike, although cell 6 is still filled.
    hotbar().Reset();
    EXPECT_EQ(Selected(), 0);
    EXPECT_EQ(InHand(), 0);
}

// A click on a cell's toggle, counted as the `clickCount`th in a row, at the current time.
void ClickCell(HotbarSlotUI& cell, int clickCount) {
    engine::ui::PointerEventData click;
    click.clickCount = clickCount;
    click.clickTime = engine::CurrentTime().unscaledTime();
    cell.toggle->OnPointerClick(click);
}

TEST_F(HotbarTest, ADoubleClickRunsTheWindowsActionWithItsCellUntilTheActionsAreCleared) {
    std::vector<std::string> calls;
    // Both actions write to the same list, so an earlier action that still ran would leave "old"
    // in it.
    hotbar().SetDoubleClickAction([&calls](HotbarSlotUI&) { calls.push_back("old"); });
    hotbar().SetDoubleClickAction(
        [&calls](HotbarSlotUI& cell) { calls.push_back("cell " + std::to_string(cell.IndexSlot())); });
    HotbarSlotUI& fourth = *hotbar().HotBarCells()[3];
    hotbar().OpenWindow();  // the cells take clicks while the hotbar shows
    ClickCell(fourth, 1);
    // Half a second separates this lone click from the pair below, so that it cannot count as the
    // first half of a double click.
    StepSeconds(0.5f);
    EXPECT_TRUE(calls.empty()) << "a single click is no double click";
    // A double click arrives as two events with counts 1 and 2. The exact comparison below also
    // proves that the pair runs the action once, not once per click.
    ClickCell(fourth, 1);
    ClickCell(fourth, 2);
    StepSeconds(0.5f);
    EXPECT_EQ(calls, std::vector<std::string>{"cell 3"}) << "setting an action replaces the earlier one";

    // The actions hold a reference to the local list, so they must not run after this test body
    // ends; clearing them here also leaves the count at one.
    hotbar().ClearDoubleClickActions();
    ClickCell(fourth, 1);
    ClickCell(fourth, 2);
    StepSeconds(0.5f);
    EXPECT_EQ(calls.size(), 1u);
}

}  // namespace
}  // namespace ui_test
