/*
 * Drives the building and crafting windows from recipe cells through to build mode, unlocks,
 * badges and toasts. Each fixture makes its cells by hand and sets the player to level 3, so that
 * the level-9 recipe is out of reach. In the building window, opening picks a cell from the
 * tutorial's type, the last type built, the last cell or the badges, in that order of precedence.
 * In the crafting window, level changes take effect when the test calls the window's own update
 * methods. Tests step the app after opening or closing a window, before they look at the
 * selection.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/ui/ToggleGroup.hpp"
#include "game/core/GameManager.hpp"
#include "game/guided/TutorialManager.hpp"
#include "game/items/BuildingReceipt.hpp"
#include "game/player/Interactions.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "game/ui/TopMessagingInfoController.hpp"
#include "game/ui/info/InfoPanelController.hpp"
#include "game/ui/notifications/BuildingNotificationController.hpp"
#include "game/ui/notifications/CraftNotificationController.hpp"
#include "game/ui/slots/BuildSlotInfoUI.hpp"
#include "tests/game/ui/SlotTestWorld.hpp"

namespace ui_test {
namespace {

using BuildItemId = Torvane::Building::Enums::BuildItemId;
using Torvane::Database::BuildingReceipt;
using Torvane::UI::BuildingNotificationController;
using Torvane::UI::CraftNotificationController;
using Torvane::UI::Slots::BuildSlotInfoUI;
using Torvane::UI::Slots::BuildSlotUI;
using Torvane::UI::Slots::CraftSlotUI;
using enum Torvane::ItemType;

// A building window with three cells, each with its panel: a floor of 2 planks, a wall of 3 planks
// and a level-9 ladder, for a level-3 player.
class BuildingWindowTest : public SlotTestWorld {
protected:
    BuildingWindowTest() {
        ui.canBuilding = engine::Ref<engine::SceneObject>(engine::SceneObject::Create("CanBuild"));
        ui.canNotBuilding = engine::Ref<engine::SceneObject>(engine::SceneObject::Create("CanNotBuild"));
        ui.canBuilding->SetActive(false);
        ui.canNotBuilding->SetActive(false);
        ui.BuildingWindow = engine::Ref<BuildingWindow>(window);
        panels.building = engine::Ref<InfoPanelController>(
            engine::ui::CreateUiObject("Building").AddComponent<InfoPanelController>());
        window.ToggleGroup = engine::Ref<engine::ui::ToggleGroup>(group);
        // The group must be allowed to have no cell switched on, because an opening with a type
        // that no cell builds is expected to leave them all off.
        group.SetAllowSwitchOff(true);
        player->Stats->SetPlayerLevel(3, false);
        Cell(Floor, BuildItemId::Floor, 2, 1);
        Cell(Wall, BuildItemId::Wall, 3, 1);
        Cell(Ladder, BuildItemId::Ladder, 1, 9);
        app().Step();
    }
    // Makes one recipe and everything that shows it: a toggle in the shared group, a cell in the
    // window and an info panel. The same recipe object goes to the cell and to the panel's body,
    // so both judge the same inputs and level.
    void Cell(ItemType output, BuildItemId type, int32_t planks, int32_t level) {
        auto recipe = std::make_shared<BuildingReceipt>();
        recipe->output = {Define(output, 1), type};
        recipe->inputs = {{definitions.front(), planks}};
        recipe->minLevelRequired = level;
        engine::SceneObject& object = engine::ui::CreateUiObject(engine::EnumName(output));
        auto& toggle = object.AddComponent<BaseSlotToggle>();
        toggle.SetGroup(&group);
        auto& slot = object.AddComponent<BuildSlotUI>();
        slot.toggle = engine::Ref<BaseSlotToggle>(toggle);
        slot.receipt = recipe;
        window.buildSlots.emplace_back(slot);
        auto& panel = Window<BuildingInfoWindow>(engine::EnumName(output) + "Panel");
        // Body() looks the panel up by the output type of a cell, so this must be the type the
        // recipe produces.
        panel.itemType = output;
        auto& body = panel.gameObject().AddComponent<BuildSlotInfoUI>();
        body.Init(recipe);
        panel.SlotInfoUi = engine::Ref<Torvane::UI::Slots::BaseSlotInfoUI>(body);
        panels.building->panels.emplace_back(panel);
    }
    BuildSlotUI& Slot(size_t i) { return *window.buildSlots.at(i); }
    // Goes from a cell to its output type, to the panel registered for that type, and to the body
    // inside it. The cast is dereferenced directly, so the panel must exist and hold a
    // BuildSlotInfoUI, as Cell() arranges.
    BuildSlotInfoUI& Body(size_t i) {
        return *dynamic_cast<BuildSlotInfoUI*>(
            panels.building->GetInfoWindow<BuildingInfoWindow>(Slot(i).GetOutputItemType())
                ->SlotInfoUi.get());
    }
    std::vector<bool> SelectedCells() {
        std::vector<bool> on;
        for (const auto& slot : window.buildSlots) on.push_back(slot->IsToggleOn());
        return on;
    }
    // Also used as a first opening by tests that have not opened the window before.
    void Reopen() {
        window.CloseWindow();
        app().Step();
        window.OpenWindow();
        app().Step();
    }

    Torvane::GameManager& manager =
        engine::SceneObject::Create("GameManager").AddComponent<Torvane::GameManager>();
    BaseUIManager& ui = engine::SceneObject::Create("UI").AddComponent<BaseUIManager>();
    ItemInfoPanelManager& panels = engine::SceneObject::Create("Panels").AddComponent<ItemInfoPanelManager>();
    BuildingWindow& window = Window<BuildingWindow>("BuildingWindow");
    // Members are initialised in the order they are declared, so the group has to stay below the
    // window whose object it is added to.
    engine::ui::ToggleGroup& group = window.gameObject().AddComponent<engine::ui::ToggleGroup>();
};

TEST_F(BuildingWindowTest, ABuildEntersBuildModeClosesTheWindowAndShowsTheMarkers) {
    Put(*inventory().hotBar[0], Planks, 5, 20);
    std::vector<BuildItemId> chosen;
    // Subscribed before the window opens, so the single Wall expected below also shows that
    // preselecting a cell on opening announced nothing.
    window.onBuildItemIdChanged.Subscribe([&](BuildItemId id) { chosen.push_back(id); });
    window.OpenWindow();
    app().Step();
    // The body is refreshed after the planks were put in, before CanBuild is asked; 5 planks cover
    // the wall's 3.
    Body(1).UpdateView();
    ASSERT_TRUE(Body(1).CanBuild());
    window.TryBuildSelected(Slot(1));
    EXPECT_EQ(chosen, std::vector<BuildItemId>{BuildItemId::Wall});
    EXPECT_EQ(window.LastBuildItemId(), BuildItemId::Wall);
    EXPECT_TRUE(player->Interactions->buildMode);
    EXPECT_EQ(player->Interactions->buildItemId, BuildItemId::Wall);
    EXPECT_FALSE(window.isOpen());
    EXPECT_TRUE(ui.canBuilding->activeSelf());
    EXPECT_TRUE(ui.canNotBuilding->activeSelf());
    EXPECT_EQ(Count(Planks), 5) << "the inputs are spent when the piece is placed";

    window.OpenWindow();
    app().Step();
    EXPECT_EQ(SelectedCells(), (std::vector<bool>{false, true, false}))
        << "the last type built is preselected";
}

TEST_F(BuildingWindowTest, LockedOrUnaffordableRecipesAreNotBuiltAndShowNoToast) {
    TopMessagingInfoController& toasts =
        engine::SceneObject::Create("Toasts").AddComponent<TopMessagingInfoController>();
    // Two planks make each refusal have one cause: the wall lacks a third plank, while the ladder
    // has its one plank but needs level 9.
    Put(*inventory().hotBar[0], Planks, 2, 20);
    window.OpenWindow();
    app().Step();
    for (size_t i : {size_t{1}, size_t{2}}) {
        SCOPED_TRACE(i);
        Body(i).UpdateView();
        EXPECT_FALSE(Body(i).CanBuild());
        window.TryBuildSelected(Slot(i));
        EXPECT_TRUE(window.isOpen());
        EXPECT_FALSE(player->Interactions->buildMode);
    }
    EXPECT_TRUE(toasts.lastMessage().empty());
    EXPECT_TRUE(Slot(2).isLocked);
    EXPECT_FALSE(Slot(1).isLocked);
}

TEST_F(BuildingWindowTest, OpeningPreselectsTheLastTypeTheLastCellOrTheFirstNewCell) {
    auto& badges = engine::SceneObject::Create("Badges").AddComponent<BuildingNotificationController>();
    window.OpenWindow();
    app().Step();
    EXPECT_EQ(SelectedCells(), (std::vector<bool>{true, false, false})) << "nothing new: the first cell";

    // A remembered cell would win over the badges, so it is cleared to let the new-cell rule
    // decide.
    window.lastSelectedSlot = {};
    badges.Register(Wall);
    Reopen();
    EXPECT_EQ(SelectedCells(), (std::vector<bool>{false, true, false})) << "the first new cell";
    EXPECT_FALSE(badges.HasNotification(Wall)) << "selecting it marks it seen";

    // The ladder cell is locked for a level-3 player, yet it is still preselected when it was the
    // last one selected.
    window.lastSelectedSlot = engine::Ref<BuildSlotUI>(Slot(2));
    Reopen();
    EXPECT_EQ(SelectedCells(), (std::vector<bool>{false, false, true})) << "the last selected cell";

    // A last type takes precedence over the last cell: nothing builds Stairs, and the window does
    // not fall back on the ladder cell remembered above.
    window.SetLastBuildItemId(BuildItemId::Stairs);
    Reopen();
    EXPECT_EQ(SelectedCells(), (std::vector<bool>{false, false, false}))
        << "a type no cell builds selects nothing";
}

TEST_F(BuildingWindowTest, TheTutorialsBuildingTypeIsPreselectedOnEveryOpening) {
    auto& tutorial = engine::SceneObject::Create("Tutorial").AddComponent<TutorialManager>();
    tutorial.SetTutorialStage(2);
    tutorial.tutorialBuild = BuildItemId::Wall;
    std::vector<BuildItemId> announced;
    window.onBuildItemIdChanged.Subscribe([&announced](BuildItemId id) { announced.push_back(id); });
    // The last type is set to differ from the tutorial's, so selecting the wall shows that the
    // tutorial wins.
    window.SetLastBuildItemId(BuildItemId::Ladder);
    // Drops whatever the setter announced, leaving only the openings to be counted: one Wall for
    // each.
    announced.clear();
    Reopen();
    EXPECT_EQ(SelectedCells(), (std::vector<bool>{false, true, false}));
    Reopen();
    EXPECT_EQ(announced, (std::vector<BuildItemId>{BuildItemId::Wall, BuildItemId::Wall}));

    // The tutorial's type remains Wall after the skip, so the Floor cell can be chosen only if the
    // ended tutorial is disregarded.
    tutorial.TutorSkip();
    window.SetLastBuildItemId(BuildItemId::Floor);
    Reopen();
    EXPECT_EQ(SelectedCells(), (std::vector<bool>{true, false, false}))
        << "after the tutorial the last type holds";
}

// A crafting window with a level-1, a level-3 and a level-9 recipe cell, for a level-3 player.
class CraftingWindowTest : public SlotTestWorld {
protected:
    CraftingWindowTest() {
        player->Stats->SetPlayerLevel(3, false);
        ui.CraftingWindow = engine::Ref<CraftingWindow>(window);
        for (auto [output, level] : {std::pair{Hook, 1}, std::pair{Axe, 3}, std::pair{Spear, 9}}) {
            auto recipe = std::make_shared<Torvane::UI::Database::CraftReceipt>();
            recipe->output = Define(output, 1);
            recipe->minLevelRequired = level;
            auto& slot = engine::ui::CreateUiObject(engine::EnumName(output)).AddComponent<CraftSlotUI>();
            slot.receipt = recipe;
            // All cells start locked, so a cell found open later was opened by a call in the test.
            slot.Lock();
            window.craftSlots.emplace_back(slot);
        }
        app().Step();
    }
    std::vector<bool> Unlocked() {
        std::vector<bool> unlocked;
        for (const auto& slot : window.craftSlots) unlocked.push_back(slot->IsUnlocked());
        return unlocked;
    }

    TopMessagingInfoController& toasts =
        engine::SceneObject::Create("Toasts").AddComponent<TopMessagingInfoController>();
    CraftNotificationController& badges =
        engine::SceneObject::Create("Badges").AddComponent<CraftNotificationController>();
    BaseUIManager& ui = engine::SceneObject::Create("UI").AddComponent<BaseUIManager>();
    CraftingWindow& window = Window<CraftingWindow>("CraftingWindow");
};

TEST_F(CraftingWindowTest, LevelChangesOpenRecipesAnnounceThemOnceAndMarkThemNew) {
    window.SyncLevelPlayerDependency();
    // The axe needs level 3 and opens at level 3, so the limit is inclusive; the spear's 9 stays
    // out of reach.
    EXPECT_EQ(Unlocked(), (std::vector<bool>{true, true, false}));
    EXPECT_TRUE(toasts.lastMessage().empty());
    EXPECT_EQ(badges.GetCount(), 0) << "what the synchronisation opens is known, not new";

    player->Stats->SetPlayerLevel(9, false);
    // Only the spear changes from locked to open here. The hook and the axe were open already,
    // which is why the badge count is 1 and not 3.
    window.UpdateCraftingReceipt();
    EXPECT_EQ(Unlocked(), (std::vector<bool>{true, true, true}));
    EXPECT_EQ(toasts.lastMessage(), "TopMessages/UnlockedReceipt");
    EXPECT_TRUE(badges.HasNotification(Spear));
    EXPECT_EQ(badges.GetCount(), 1);

    // Level 2 is below the axe's 3 and the spear's 9, so both lock again and only the level-1 hook
    // stays open.
    player->Stats->SetPlayerLevel(2, false);
    window.UpdateCraftingReceipt();
    EXPECT_EQ(Unlocked(), (std::vector<bool>{true, false, false}));
    EXPECT_FALSE(badges.HasNotification(Spear)) << "a recipe locked again is forgotten";
}

TEST_F(CraftingWindowTest, DuringTheTutorialOpeningSelectsTheCellOfTheTutorialsItem) {
    auto& tutorial = engine::SceneObject::Create("Tutorial").AddComponent<TutorialManager>();
    struct Case {
        int32_t stage;
        ItemType item;
        size_t selected;
    };
    // An item with a cell selects that cell, and one without, such as Planks, falls back on the
    // first. The two Spear cases differ only in the stage: at -1 the tutorial's item is ignored,
    // at 3 it selects cell 2 although its recipe needs level 9.
    for (const Case& c : {Case{3, Axe, 1}, Case{3, Planks, 0}, Case{-1, Spear, 0}, Case{3, Spear, 2}}) {
        tutorial.SetTutorialStage(c.stage);
        tutorial.tutorialItem = c.item;
        window.OpenWindow();
        app().Step();
        EXPECT_EQ(engine::ui::EventSystem::current()->currentSelectedGameObject(),
                  &window.craftSlots[c.selected]->gameObject())
            << engine::EnumName(c.item) << " at stage " << c.stage;
        window.CloseWindow();
        app().Step();
    }
}

TEST_F(CraftingWindowTest, UnlockingARecipeWithoutACellIsLoggedAndChangesNothing) {
    Torvane::UI::Database::CraftReceipt stray;
    stray.id = z_Id(std::string("stray"));
    // Both flags are set, yet neither a toast nor an open cell may result, so the search for the
    // cell has to fail before anything else happens.
    window.UnlockReceipt(stray, true, true);
    EXPECT_TRUE(log().Contains("Can't find craft slot for receipt stray", engine::LogLevel::Error));
    EXPECT_EQ(Unlocked(), (std::vector<bool>{false, false, false}));
    EXPECT_TRUE(toasts.lastMessage().empty());

    // The recipe needs level 9 and the player has 3: UnlockReceipt opens the cell it is told to
    // and leaves the level check to its callers.
    window.UnlockReceipt(*window.craftSlots[2]->receipt, false, true);
    EXPECT_EQ(Unlocked(), (std::vector<bool>{false, false, true}));
    EXPECT_TRUE(badges.HasNotification(Spear));
}

}  // namespace
}  // namespace ui_test
