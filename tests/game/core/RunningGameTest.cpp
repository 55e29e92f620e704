/*
 * Exercises the booted game across scene loads: managers that outlive them, item stacking and
 * dropping, the new-game cutscenes and the translation tool. Inventory tests go through
 * ResumeWorld, which leaves the menu for play and hands back the local player's inventory.
 * Cutscene tests ask for a scene change, step time for it to settle, then step by the timeline's
 * own duration, so they don't depend on a fixed length.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/text/Localization.hpp"
#include "engine/timeline/PlayableDirector.hpp"
#include "engine/ui/Text.hpp"
#include "game/building/EntitiesManager.hpp"
#include "game/core/GameManager.hpp"
#include "game/core/localization/LocalizationManager.hpp"
#include "game/core/localization/TranslationToolManager.hpp"
#include "game/core/scenes/SceneController.hpp"
#include "game/guided/IntroCutscene.hpp"
#include "game/guided/IntroCutsceneManager.hpp"
#include "game/items/DatabaseItem.hpp"
#include "game/items/PlayerInventory.hpp"
#include "game/player/Player.hpp"
#include "tests/game/core/BootedGameTest.hpp"
#include "tests/support/DroppedItems.hpp"

namespace core_test {
namespace {

using Torvane::EntitiesManager;
using Torvane::GameManager;
using Torvane::GameState;
using Torvane::ItemType;
using Torvane::SceneController;
using Torvane::Database::DatabaseItem;
using Torvane::UI::PlayerInventory;

class RunningGameTest : public BootedGameTest {
protected:
    // Boots into the main menu and resumes the current slot's world.
    PlayerInventory& ResumeWorld() {
        Boot();
        GameManager::Instance()->ResumeGame();
        app().Step();
        // EXPECT rather than ASSERT, because a failing ASSERT returns without a value and so does
        // not compile in a function that returns a reference.
        EXPECT_EQ(GameManager::Instance()->gameState(), GameState::InGame);
        return *Player::Instance()->Inventory;
    }

    // Counts cells, not items: 25 planks split into 20 and 5 count as 2. A cell is matched by the
    // first entry of its propID.
    static int CellsHolding(PlayerInventory& inventory, ItemType item) {
        const auto& cells = inventory.AllInventoryCells();
        return static_cast<int>(std::count_if(cells.begin(), cells.end(), [item](const auto& cell) {
            return cell->propID[0] == static_cast<int32_t>(item);
        }));
    }
};

TEST_F(RunningGameTest, TheItemDatabaseAndTheEntitiesManagerStayAcrossTheSceneLoads) {
    Boot();
    ASSERT_NE(DatabaseItem::Instance(), nullptr);
    ASSERT_NE(EntitiesManager::Instance(), nullptr);
    // Scenes are compared by address: the two managers must share one scene, and it must not be
    // the active one.
    const engine::Scene& kept = DatabaseItem::Instance()->gameObject().scene();
    EXPECT_NE(&kept, &app().scenes().GetActiveScene()) << "kept apart from the raft scene";
    EXPECT_EQ(&EntitiesManager::Instance()->gameObject().scene(), &kept);
}

TEST_F(RunningGameTest, AddingToAResumedWorldStacksByTheDatabasesMaximum) {
    PlayerInventory& inventory = ResumeWorld();
    const int32_t maxStack = DatabaseItem::Instance()->GetMaxStack(ItemType::Planks);
    ASSERT_GT(maxStack, 1) << "planks stack";
    // Five over a full stack forces one split: with a maximum of 20, 25 planks fill one cell and
    // leave 5 in a second.
    const int32_t added = maxStack + 5;

    EXPECT_EQ(inventory.AddItem(ItemType::Planks, added, true), 0);
    // The total must equal what was added, so this relies on the resumed world holding no planks
    // of its own.
    EXPECT_EQ(inventory.GetCountAtInventory(ItemType::Planks), added);
    EXPECT_EQ(CellsHolding(inventory, ItemType::Planks), 2) << "one full stack and the rest";
}

TEST_F(RunningGameTest, HandingOutMoreThanFitsDropsTheRestThroughTheEntitiesManager) {
    PlayerInventory& inventory = ResumeWorld();
    const int32_t maxStack = DatabaseItem::Instance()->GetMaxStack(ItemType::Planks);
    // More than the inventory could take even when empty: 10 cells of 20 would hold 200, so 207
    // are given and at least 7 must drop.
    const int32_t given = maxStack * static_cast<int32_t>(inventory.AllInventoryCells().size()) + 7;

    ASSERT_NE(EntitiesManager::Instance(), nullptr);
    inventory.GiveItemPlayer(ItemType::Planks, given);

    const auto drops = testing_support::DroppedItems();
    ASSERT_EQ(drops.size(), 1u);
    EXPECT_EQ(drops[0].record.propID, static_cast<int32_t>(ItemType::Planks));
    EXPECT_EQ(drops[0].record.maxStack, maxStack);
    // At least 7 and not exactly 7, since cells taken by other items leave less room and make the
    // rest larger. The sum below settles the exact figure: kept plus dropped equals given.
    EXPECT_GE(drops[0].record.quantity, 7);
    EXPECT_EQ(inventory.GetCountAtInventory(ItemType::Planks) + drops[0].record.quantity, given)
        << "nothing is lost";
}

TEST_F(RunningGameTest, ANewSurvivalGameReachesPlayAtTheEndOfTheRaftIntro) {
    Boot();
    SceneController::Instance()->StartNewGameCutscene();
    // Gives the cutscene scene time to load before the next load is asked for.
    app().StepSeconds(2.0f);
    // Cuts the first cutscene short, so this test is about the raft intro; the next test lets the
    // first one run to its end.
    SceneController::Instance()->LoadSurvivalFromCutScene();
    app().StepSeconds(2.0f);
    ASSERT_EQ(GameManager::Instance()->gameState(), GameState::InGameCutscene);
    ASSERT_NE(GameManager::Instance()->introCutscene, nullptr);
    const engine::Ref<engine::PlayableDirector> intro = GameManager::Instance()->introCutscene->cutscene;
    ASSERT_TRUE(intro) << "the raft intro has its timeline";

    // The extra second carries the game past the end of the timeline, so that its end signal has
    // been handled before the checks.
    app().StepSeconds(static_cast<float>(intro->duration()) + 1.0f);

    EXPECT_EQ(GameManager::Instance()->gameState(), GameState::InGame);
    EXPECT_TRUE(GameManager::Instance()->WasInGame);
    EXPECT_FALSE(intro->gameObject().activeSelf()) << "the intro is put away";
    ASSERT_NE(Player::Instance(), nullptr);
    EXPECT_TRUE(Player::Instance()->fpsController->gameObject().activeSelf()) << "the controls are on";
}

TEST_F(RunningGameTest, TheNewGameCutsceneLeavesForTheRaftIntroAtItsEnd) {
    Boot();
    SceneController::Instance()->StartNewGameCutscene();
    app().StepSeconds(2.0f);
    ASSERT_EQ(ActiveScene(), SceneController::CutsceneName);
    ASSERT_NE(IntroCutsceneManager::Instance(), nullptr);
    const engine::Ref<engine::PlayableDirector> cutscene = IntroCutsceneManager::Instance()->cutsceneTimeline;
    ASSERT_TRUE(cutscene) << "the cutscene has its timeline";
    EXPECT_EQ(cutscene->state(), engine::PlayState::Playing);

    // Two seconds beyond the end, because the end of this timeline starts a scene load, and the
    // survival scene must be active before the checks.
    app().StepSeconds(static_cast<float>(cutscene->duration()) + 2.0f);

    EXPECT_EQ(ActiveScene(), SceneController::SurvivalSceneName);
    ASSERT_NE(GameManager::Instance(), nullptr);
    EXPECT_EQ(GameManager::Instance()->gameState(), GameState::InGameCutscene) << "the raft intro plays";
}

TEST_F(RunningGameTest, TheBootedGameKnowsTheTranslationProgressAndOffersTheTranslationTool) {
    Boot();
    ASSERT_NE(LocalizationManager::Instance(), nullptr);
    // One language at 100 and one below it show that the figure depends on the language and is not
    // a constant.
    EXPECT_EQ(LocalizationManager::Instance()->GetProgressTranslation("en"), 100.0f);
    EXPECT_LT(LocalizationManager::Instance()->GetProgressTranslation("de"), 100.0f);

    Torvane::TranslationToolManager* tool = Torvane::TranslationToolManager::Instance();
    ASSERT_NE(tool, nullptr);
    ASSERT_TRUE(tool->ToolsPanel);
    EXPECT_FALSE(tool->ToolsPanel->gameObject().activeSelf()) << "closed until asked for";
    tool->ToolsPanel->Open();
    // activeInHierarchy is stricter than activeSelf: a panel opened under an inactive parent would
    // still fail here.
    EXPECT_TRUE(tool->ToolsPanel->gameObject().activeInHierarchy());
    ASSERT_TRUE(tool->ToolsPanel->langCode);
    // Compared with the current language rather than a fixed code, so the check holds whichever
    // language the game boots in.
    EXPECT_EQ(tool->ToolsPanel->langCode->text(), engine::Localization::Current().currentLanguage());
}

}  // namespace
}  // namespace core_test
