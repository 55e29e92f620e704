/*
 * Tests painting with the brush on two levels. The first test calls the static DoRepaint directly
 * and checks what one stroke costs in paint tins and brush wear. The others drive the held brush
 * by on-screen buttons: the action opens the colour window, accepting there puts the painter into
 * paint mode, and cancelling returns it to idle. The fixture has the brush already in hand when a
 * test starts.
 */
#include <gtest/gtest.h>

#include "content/ui/ColorBrushWindowContent.hpp"
#include "engine/input/VirtualInput.hpp"
#include "game/items/PlayerInventory.hpp"
#include "game/items/SlotModel.hpp"
#include "game/player/Interactions.hpp"
#include "game/ui/windows/ColorBrushPicker.hpp"
#include "game/weapons/repaint/BrushPainter.hpp"
#include "game/weapons/repaint/RepaintTrigger.hpp"
#include "tests/game/weapons/ToolsTestWorld.hpp"

namespace weapons_test {
namespace {

using Torvane::ItemType;
using Torvane::Interaction::RepaintTrigger;

constexpr engine::Color kRed{1.0f, 0.0f, 0.0f, 1.0f};

class BrushTest : public ToolsTestWorld {
protected:
    // The HUD objects and the window are put in place before the brush is held, and the 40 frames
    // then let the arms take it out. The members picker and part are declared further down but
    // already exist when this body runs.
    BrushTest() {
        for (auto field : {&BaseUIManager::paintingPlan, &BaseUIManager::repaintButton,
                           &BaseUIManager::canNotPainting, &BaseUIManager::cancelActionButton})
            ui.*field = engine::SceneObject::Create("Hud");
        content::AddColorBrushWindowLayout(picker);
        ui.ColorBrushWindow = engine::Ref<ColorBrushWindow>(picker);
        Hold(ItemType::Brush);
        app().Step(40);
    }
    BrushPainter& painter() { return *player.brush->GetComponent<BrushPainter>(); }
    // A press of the on-screen button for one frame, then its release.
    void Tap(const char* button) {
        engine::VirtualInput::Current().PressButton(button);
        app().Step();
        engine::VirtualInput::Current().ReleaseButton(button);
        app().Step();
    }
    int32_t Tins() { return player.Inventory->GetCountAtInventory(ItemType::BankPaint); }

    ColorBrushPicker& picker = Window<ColorBrushPicker>("ColorBrushWindow");
    RepaintTrigger& part = engine::SceneObject::Create("Part").AddComponent<RepaintTrigger>();
};

TEST_F(BrushTest, AStrokeTakesOneTinFromTheLastCellBackAndOnlyAPlayersStrokeSpendsAndWears) {
    struct Case {
        const char* name;
        bool byPlayer;
        bool infinite;
        int32_t tinsLeft;
        bool worn;
    };
    // Infinite paint saves the tin but not the brush, which still wears; a stroke without a player
    // costs neither.
    for (const Case& c :
         {Case{"own stroke", true, false, 1, true}, Case{"infinite paint", true, true, 2, true},
          Case{"received", false, false, 2, false}}) {
        SCOPED_TRACE(c.name);
        // Both tins and the brush's condition are set again for every case, so nothing spent by
        // one case reaches the next. One tin lies in the first inventory cell and one in the last
        // hot bar cell, which shows where the search begins.
        player.Inventory->onlyInventoryCells.front()->SetSlotModelAt(
            0, static_cast<int32_t>(ItemType::BankPaint), 0, 10, 1, "");
        player.Inventory->hotBar.back()->SetSlotModelAt(0, static_cast<int32_t>(ItemType::BankPaint), 0, 10,
                                                        1, "");
        cell().SetSlotModelAt(0, static_cast<int32_t>(ItemType::Brush), 100, 1, 1, "");
        // The part is shared by the cases, and without this the red of the previous one would
        // satisfy the colour check.
        part.ResetColor();
        save.GameConfig.StartingResources =
            c.infinite ? StartingResources::Infinity : StartingResources::Normal;

        BrushPainter::DoRepaint(part, kRed, c.byPlayer ? &player : nullptr);
        EXPECT_EQ(part.color(), kRed);
        EXPECT_EQ(Tins(), c.tinsLeft);
        EXPECT_EQ(player.Inventory->onlyInventoryCells.front()->GetCount(), 1)
            << "the first cell is searched last";
        EXPECT_EQ(cell().propCond[0] < 100, c.worn);
    }
}

TEST_F(BrushTest, TheActionOpensTheWindowAndAConfirmedColourStartsPaintModeUntilCancelled) {
    ASSERT_TRUE(player.brush->wasActivate);
    EXPECT_EQ(painter().state(), BrushState::Idle);
    EXPECT_TRUE(ui.paintingPlan->activeSelf());
    Tap("Action");
    ASSERT_TRUE(ui.ColorBrushWindow->isOpen());
    EXPECT_EQ(manager.gameState(), Torvane::GameState::RepaintMenu);

    // No colour is picked first, so accepting yields the first entry of brushColors.
    picker.Button_Accept();
    const engine::Color first = painter().brushColors->front().color;
    EXPECT_EQ(painter().state(), BrushState::PaintMode);
    EXPECT_EQ(painter().currentColor, first);
    EXPECT_TRUE(player.Interactions->paintingMode);
    app().Step();
    EXPECT_TRUE(ui.canNotPainting->activeSelf()) << "nothing paintable in reach";
    EXPECT_TRUE(ui.cancelActionButton->activeSelf());

    Tap("CancelAction");
    EXPECT_EQ(painter().state(), BrushState::Idle);
    // Cancelling leaves the mode but keeps the chosen colour.
    EXPECT_EQ(painter().currentColor, first);
    EXPECT_FALSE(player.Interactions->paintingMode);
    EXPECT_FALSE(ui.cancelActionButton->activeSelf());
}

TEST_F(BrushTest, OnAnIslandTheActionOpensNoWindow) {
    manager.IsIsland = true;
    Tap("Action");
    EXPECT_FALSE(ui.ColorBrushWindow->isOpen());
    EXPECT_EQ(manager.gameState(), Torvane::GameState::InGame);
}

}  // namespace
}  // namespace weapons_test
