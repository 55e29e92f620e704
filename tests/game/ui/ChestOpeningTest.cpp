/*
 * Follows a storage chest from the use point to its window and back. Interact links player and
 * chest in both directions, switches the game state and opens the window; dragging items then
 * changes the chest's cells, and GetDiff compares them with the snapshot from the opening. Closing
 * undoes the links and the state. Other tests cover refused uses, input while a chest is being
 * renamed, and cells that arrive by a network call.
 */
#include <gtest/gtest.h>

#include <vector>

#include "content/input/InputContent.hpp"
#include "content/scenes/InventoryLayout.hpp"
#include "engine/input/InputManager.hpp"
#include "engine/input/ScriptedInput.hpp"
#include "game/core/GameManager.hpp"
#include "game/devices/storage/Chest.hpp"
#include "game/devices/storage/ChestInteractionObject.hpp"
#include "game/devices/storage/IslandChestInteractionObject.hpp"
#include "game/network/AdditionalRPCs.hpp"
#include "game/player/Interactions.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "game/ui/inventory/ChestInventoryWindow.hpp"
#include "tests/game/ui/SlotTestWorld.hpp"

namespace ui_test {
namespace {

using Torvane::GameState;
using Torvane::UI::Slots::ChestSlotUI;
using enum Torvane::ItemType;

// A storage of 12 cells with its use point, the chest window of the game's layout and the game
// manager that opens it.
class ChestOpeningTest : public SlotTestWorld {
protected:
    ChestOpeningTest() {
        // The templates are registered before the layout is added, and the window is handed to the
        // UI manager before a test opens it.
        content::RegisterInventoryTemplates(app());
        content::AddChestInventoryLayout(chestWindow);
        ui.ChestInventoryWindow =
            engine::Ref<ChestInventoryWindow>(static_cast<ChestInventoryWindow&>(chestWindow));
        for (int32_t i = 0; i < 12; ++i) {
            auto& cell =
                engine::SceneObject::Create("Cell", &storageObject.transform()).AddComponent<SlotModel>();
            cell.Init(1);
            storage.slots.emplace_back(cell);
        }
        // Planks in cell 0 and rope in cell 3 are the known starting contents; the tests move or
        // replace them and use them to show what stayed untouched.
        Put(*storage.slots[0], Planks, 5, 20);
        Put(*storage.slots[3], Rope, 2, 20);
        use.Chest = engine::Ref<::Chest>(storage);
        app().Step();
    }
    ChestInventoryWindow& window() { return chestWindow; }
    Interactions& actions() { return *player->Interactions; }

    Torvane::GameManager& manager =
        engine::SceneObject::Create("GameManager").AddComponent<Torvane::GameManager>();
    BaseUIManager& ui = engine::SceneObject::Create("UI").AddComponent<BaseUIManager>();
    ChestInventoryWindow& chestWindow = Window<ChestInventoryWindow>("ChestInventoryWindow");
    // Declared before storage, whose initializer uses it; members are set up in the order of
    // declaration.
    engine::SceneObject& storageObject = engine::SceneObject::Create("Storage");
    ::Chest& storage = storageObject.AddComponent<::Chest>();
    ChestInteractionObject& use = engine::SceneObject::Create("Open").AddComponent<ChestInteractionObject>();
};

TEST_F(ChestOpeningTest, AUseOpensTheChestWindowAndClosingSendsOnlyTheMovedCells) {
    // The second argument is the press. Without it the call only means that the player aims at the
    // chest.
    use.Interact(*player, true);
    EXPECT_EQ(actions().OpenedChest.get(), &storage);
    EXPECT_EQ(storage.ActiveUser.get(), player);
    EXPECT_EQ(manager.gameState(), GameState::ChestInventory);
    ASSERT_TRUE(ui.ChestInventoryWindow->IsOpenWindow());
    ASSERT_EQ(window().chestSlots.size(), 12u);
    EXPECT_TRUE(storage.GetDiff().empty()) << "the snapshot is taken at the opening";

    // The planks dragged from cell 0 onto the empty cell 7.
    window().chestSlots[0]->SwapSlot(*window().chestSlots[7]);
    // A move changes two cells, the emptied source and the filled target, and they are listed by
    // index. The rope in cell 3 was not touched and is absent.
    const std::vector<::Chest::ChangedCell> changed = storage.GetDiff();
    ASSERT_EQ(changed.size(), 2u);
    EXPECT_EQ(changed[0].index, 0);
    EXPECT_EQ(changed[1].index, 7);
    EXPECT_EQ(changed[1].cell.propID, static_cast<int32_t>(Planks));

    window().Button_Close();
    // The links and the game state are read after one more frame, which gives the closing time to
    // take effect.
    app().Step();
    EXPECT_EQ(actions().OpenedChest.get(), nullptr);
    EXPECT_EQ(storage.ActiveUser.get(), nullptr);
    EXPECT_EQ(manager.gameState(), GameState::InGame);
}

TEST_F(ChestOpeningTest, RenamingSilencesOnlyTheGamepadsInventoryMapsWhileTyping) {
    content::RegisterInput(app());
    engine::InputManager& mapping = engine::InputManager::Current();
    const int32_t gamepad = engine::ScriptedInput::ConnectGamepad("Pad", content::kStandardGamepadGuid);
    // The frame lets the input manager notice the new gamepad before it is assigned to the player.
    app().Step();
    engine::InputPlayer& typing = *mapping.GetPlayer(0);
    mapping.AssignJoystick(typing, gamepad);
    // With all maps switched on first, a map found disabled later was switched off by the
    // renaming.
    typing.SetAllMapsEnabled(true);
    use.Interact(*player, true);
    window().Button_RenameChestName();
    bool sawInventoryPad = false;
    for (engine::ControllerMap* map : typing.maps()) {
        const bool silenced =
            map->controllerType() == engine::ControllerType::Joystick && map->categoryId() == 5;
        sawInventoryPad = sawInventoryPad || silenced;
        // Works in both directions: a gamepad map of this category must be off, and the rest, such
        // as keyboard maps of the same category, must still be on.
        EXPECT_NE(map->enabled(), silenced) << map->categoryId();
    }
    // Without such a map the loop would pass having shown nothing, so at least one must have been
    // seen.
    EXPECT_TRUE(sawInventoryPad) << "the gamepad has inventory maps to silence";
}

TEST_F(ChestOpeningTest, AChestInUseOrAUseWithoutThePressOpensNothing) {
    use.Interact(*player, false);  // aimed at, not pressed
    EXPECT_EQ(actions().OpenedChest.get(), nullptr);
    // The user is the same player who tries to open it, so a chest in use is refused even to its
    // own user.
    storage.ActiveUser = engine::Ref<Player>(*player);
    use.Interact(*player, true);
    EXPECT_EQ(actions().OpenedChest.get(), nullptr);
    EXPECT_FALSE(ui.ChestInventoryWindow->IsOpenWindow());
}

TEST_F(ChestOpeningTest, AQuestChestsCellsArriveThroughItsUsePointsId) {
    auto& quest = storageObject.AddComponent<IslandChestInteractionObject>();
    quest.Chest = engine::Ref<::Chest>(storage);
    quest.isStaticId = true;
    // The network call names the chest by this id and not by the storage object.
    quest.internalId = 4242;
    // Set beforehand to show that arriving cells also release the chest.
    storage.ActiveUser = engine::Ref<Player>(*player);
    auto& rpcs = engine::SceneObject::Create("Rpcs").AddComponent<AdditionalRPCs>();
    // The lists run in parallel, one entry per changed cell: here cell 3 gets 4 scrap in place of
    // its 2 rope.
    rpcs.RPC_UpdateQuestChest(4242, {3}, {static_cast<int16_t>(Scrap)}, {0}, {4}, {""});
    EXPECT_EQ(Cell(*storage.slots[3]).propID, static_cast<int32_t>(Scrap));
    EXPECT_EQ(Cell(*storage.slots[3]).quantity, 4);
    EXPECT_EQ(storage.ActiveUser.get(), nullptr);

    rpcs.RPC_UpdateQuestChest(77, {0}, {static_cast<int16_t>(Scrap)}, {0}, {1}, {""});  // no such chest
    // A call with an unknown id is ignored: cell 0 would hold scrap if it had reached this chest.
    EXPECT_EQ(Cell(*storage.slots[0]).propID, static_cast<int32_t>(Planks));
}

}  // namespace
}  // namespace ui_test
