/*
 * Checks a craft panel against a real inventory: how many crafts it offers, what a press takes and
 * gives, and which message explains a refusal. Each test builds a recipe, lays out the cells,
 * creates a panel and presses its buttons, then compares item counts, toasts, statistics and
 * experience. Counts of crafts and counts of units are kept apart throughout, since one craft can
 * yield several units. The later tests cover recipes that can be paid for by watching ads.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/text/Localization.hpp"
#include "game/building/EntitiesManager.hpp"
#include "game/modules/StatsManager.hpp"
#include "game/monetization/z_AdManager.hpp"
#include "game/monetization/z_RecipeAdsManagers.hpp"
#include "game/player/stats/CharacterStats.hpp"
#include "game/player/stats/PlayerLevels.hpp"
#include "game/ui/TopMessagingInfoController.hpp"
#include "game/ui/slots/CraftSlotInfoUI.hpp"
#include "tests/game/ui/SlotTestWorld.hpp"
#include "tests/support/DroppedItems.hpp"
#include "tests/support/TestAds.hpp"

namespace ui_test {
namespace {

using Torvane::UI::Database::CraftReceipt;
using Torvane::UI::Slots::CraftSlotInfoUI;
using enum Torvane::ItemType;

// A craft panel over a recipe of one plank (and optionally a rope) into one output, for a level-3
// player whose crafts give 5 experience each.
class CraftingPanelTest : public SlotTestWorld {
protected:
    // Each level needs 1000 experience, far more than the 5 a craft gives, so no craft here raises
    // the level and currentExp can be read directly. Level 3 is the value the recipes' minimum
    // levels are measured against: 1 is open, 5 and 9 are locked.
    CraftingPanelTest() {
        levels->expForAction = {{AddExpType::CraftItem, 5}};
        levels->levelsExpNeed = std::vector<int32_t>(30, 1000);
        // The unique_ptr in the fixture stays the owner; the player's stats only get a reference
        // to the same object.
        player->Stats->playerLevelsData = engine::Ref<PlayerLevels>(*levels);
        player->Stats->expToLvl = 1000.0f;
        player->Stats->SetPlayerLevel(3, false);
        engine::SceneObject::Create("Entities").AddComponent<Torvane::EntitiesManager>();
    }
    // The output is defined before MakeDatabase runs, so it is among the definitions by then. The
    // inputs are evaluated by the caller before this body starts, so Needs looks them up in the
    // database as it was before this call. The id is built from the output's name, for example
    // "recipe-Snails", which the ad test uses as a key.
    std::shared_ptr<CraftReceipt> Recipe(ItemType output, int32_t outputStack,
                                         std::vector<Torvane::InputItem> inputs) {
        auto recipe = std::make_shared<CraftReceipt>();
        recipe->id = z_Id(std::string("recipe-") + engine::EnumName(output));
        recipe->output = Define(output, outputStack);
        recipe->inputs = std::move(inputs);
        recipe->minLevelRequired = 1;
        MakeDatabase();
        return recipe;
    }
    // An item the database does not know becomes a null definition with its count kept, not an
    // error.
    Torvane::InputItem Needs(ItemType item, int32_t count) {
        return {database->GetBaseItem(item) ? Item(item) : nullptr, count};
    }
    // Returns the first match, so with two definitions of one type the earlier one wins, and null
    // if there is none.
    std::shared_ptr<const Torvane::UI::Database::BaseItem> Item(ItemType item) {
        for (const auto& definition : definitions)
            if (definition->itemType == item) return definition;
        return nullptr;
    }
    // UpdateView follows Init so that the craft count is worked out for the inventory as it stands
    // now; cells must therefore be filled before this call. Tests that need a label build the
    // panel by hand, because the label has to be assigned before UpdateView writes to it.
    CraftSlotInfoUI& Panel(std::shared_ptr<const CraftReceipt> recipe) {
        CraftSlotInfoUI& panel = engine::ui::CreateUiObject("Panel").AddComponent<CraftSlotInfoUI>();
        panel.Init(std::move(recipe));
        panel.UpdateView();
        return panel;
    }
    std::string LastToast() { return toasts.lastMessage(); }

    std::unique_ptr<PlayerLevels> levels = std::make_unique<PlayerLevels>();
    TopMessagingInfoController& toasts =
        engine::SceneObject::Create("Toasts").AddComponent<TopMessagingInfoController>();
};

// Four planks at one a craft make 4 crafts, and arrows come ten to a craft, so 40 units arrive.
// The event fires once with the units, the statistic rises by the 4 crafts, and experience is paid
// once: 5, not 20.
TEST_F(CraftingPanelTest, CraftAllMakesEveryCraftAtOnceWithOneCraftsExperience) {
    auto recipe = Recipe(BowArrow_Poison, 50, {Needs(Planks, 1)});
    Put(*inventory().hotBar[1], Planks, 4, 20);
    CraftSlotInfoUI& panel = Panel(recipe);
    ASSERT_EQ(panel.totalCountCraft, 4);
    std::vector<int32_t> crafted;
    CraftSlotInfoUI::ItemCrafted().Subscribe([&](const auto& item, int32_t units) {
        EXPECT_EQ(item.itemType, BowArrow_Poison);
        crafted.push_back(units);
    });
    // The statistic is compared as a difference, so whatever it held before the crafting does not
    // matter.
    const int32_t createdBefore = StatsManager::GetValue(StatisticsId::ItemCreated);
    panel.Button_CraftAll();
    EXPECT_EQ(Count(BowArrow_Poison), 40);
    EXPECT_EQ(Count(Planks), 0);
    // Searching backwards from position 0 can only match at the very start, so this checks the
    // prefix and ignores the item name after it.
    EXPECT_EQ(LastToast().rfind("+40 ", 0), 0u) << LastToast();
    EXPECT_EQ(crafted, std::vector<int32_t>{40});
    EXPECT_EQ(StatsManager::GetValue(StatisticsId::ItemCreated) - createdBefore, 4);
    EXPECT_FLOAT_EQ(player->Stats->currentExp, 5.0f);
    EXPECT_FALSE(panel.CanCraft());
}

TEST_F(CraftingPanelTest, CraftAllCountsWholeCraftsThatFitAndLabelsTheUnits) {
    // The placeholder receives units, not crafts, and the panel shows the text in capitals: 2
    // crafts of 3 snails read "CRAFT ALL 6".
    engine::Localization::Current().AddLanguage({"en", "English"}, {{"CraftAll.Button", "Craft all {0}"}});
    engine::Localization::Current().SetLanguage("en");
    struct Case {
        ItemType output;
        int32_t freeCells;  // empty main cells; the others hold full stacks of stone
        int32_t crafts;
        const char* label;
    };
    // Seven planks at 2 a craft would allow 3 crafts, but two ropes at 1 a craft allow only 2, so
    // the rope sets the limit. In the third case two crafts would use up both ropes and empty
    // their cell, yet 1 is expected: room is judged by the cells as they are before inputs are
    // taken.
    const Case cases[] = {
        {Snails, 24, 2, "CRAFT ALL 6"},            // 7 planks and 2 ropes: 2 crafts of 3 snails
        {BowArrow_Poison, 24, 2, "CRAFT ALL 20"},  // ten arrows a craft
        {Snails, 1, 1, "CRAFT ALL 3"},             // one cell left: room for one craft only
        {Snails, 0, 0, "CRAFT ALL 0"},             // no room at all
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(engine::EnumName(c.output) + " with free cells " + std::to_string(c.freeCells));
        auto recipe = Recipe(c.output, 3, {Needs(Planks, 2), Needs(Rope, 1)});
        for (const auto& cell : inventory().AllInventoryCells()) cell->ResetSlotAt(0);
        const auto& cells = inventory().AllInventoryCells();
        for (size_t i = static_cast<size_t>(c.freeCells); i < cells.size(); ++i)
            Put(*cells[i], Stone, 10, 10);
        // With fewer than two free cells the inputs replace stone at the far end; placed at the
        // front they would use up the very cells the case counts as free.
        if (c.freeCells < 2) {
            Put(*cells[cells.size() - 1], Planks, 7, 20);
            Put(*cells[cells.size() - 2], Rope, 2, 20);
        } else {
            Put(*cells[0], Planks, 7, 20);
            Put(*cells[1], Rope, 2, 20);
        }
        CraftSlotInfoUI& panel = engine::ui::CreateUiObject("Panel").AddComponent<CraftSlotInfoUI>();
        panel.craftAllButtonText = engine::Ref<engine::ui::Text>(
            engine::ui::CreateUiObject("Label").AddComponent<engine::ui::Text>());
        panel.Init(recipe);
        panel.UpdateView();
        EXPECT_EQ(panel.totalCountCraft, c.crafts);
        EXPECT_EQ(panel.craftAllButtonText->text(), c.label);
    }
}

TEST_F(CraftingPanelTest, RefusalsTellWhyNothingWasCrafted) {
    struct Case {
        const char* name;
        int32_t minLevel;
        int32_t planks;
        bool fullInventory;
        const char* toast;
    };
    // Each case fails for one reason only. The locked recipe has its planks and room, and the last
    // case has level and planks but no free cell.
    const Case cases[] = {
        {"locked", 5, 3, false, "Messaging/ItemLocked"},
        {"no inputs", 1, 0, false, "Messaging/NotEnoughResources"},
        {"no room", 1, 3, true, "Messaging/NotEnoughSpace"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto recipe = Recipe(Snails, 3, {Needs(Planks, 1)});
        recipe->minLevelRequired = c.minLevel;
        for (const auto& cell : inventory().AllInventoryCells()) cell->ResetSlotAt(0);
        if (c.fullInventory) FillInventory();
        // The planks go in after the filling and take over one cell. A craft would use one of the
        // three, so that cell would not become free for the snails.
        if (c.planks > 0) Put(*inventory().hotBar[0], Planks, c.planks, 20);
        CraftSlotInfoUI& panel = Panel(recipe);
        panel.Button_Craft();
        EXPECT_EQ(LastToast(), c.toast);
        EXPECT_EQ(Count(Snails), 0);
        EXPECT_EQ(Count(Planks), c.planks);
    }
}

TEST_F(CraftingPanelTest, ACraftForAdsWithAFullInventoryDropsTheProductsAtThePlayer) {
    auto recipe = Recipe(Snails, 3, {Needs(Planks, 1)});
    recipe->canCraftForAds = true;
    recipe->craftForAdsCount = 2;
    recipe->craftForAdsResultCount = 2;
    FillInventory();
    std::vector<std::string> placements;
    bool rewarded = false;
    testing_support::ScriptedAdProvider& ads = testing_support::MakeReadyAds().provider;
    // The callback reads rewarded each time an ad runs, so flipping the flag between ads turns a
    // skipped ad into a completed one. It notes the placement either way, hence three names for
    // two counted ads.
    ads.watch = [&] {
        placements.push_back(z_AdManager::Instance()->lastUsedPlacement->name);
        return rewarded;
    };
    CraftSlotInfoUI& panel = Panel(recipe);
    panel.adPlacement = testing_support::RewardedPlacement("CraftForAds");
    ASSERT_TRUE(panel.IsAdCraft());
    const auto watchAd = [&] {
        panel.Button_CraftForAds();
        testing_support::StepWhileAdShows(app());
    };

    watchAd();  // skipped: nothing counts
    rewarded = true;
    watchAd();  // one of two
    EXPECT_EQ(z_CraftItemForAdsManager::Instance()->GetWatchedAdsCount("recipe-Snails"), 1);
    EXPECT_TRUE(testing_support::DroppedItems().empty());
    watchAd();
    EXPECT_EQ(placements, (std::vector<std::string>{"CraftForAds", "CraftForAds", "CraftForAds"}));
    // The second counted ad reaches craftForAdsCount, and the progress goes back to 0 for the next
    // round.
    EXPECT_EQ(z_CraftItemForAdsManager::Instance()->GetWatchedAdsCount("recipe-Snails"), 0);
    const auto drops = testing_support::DroppedItems();
    ASSERT_EQ(drops.size(), 1u);
    EXPECT_EQ(drops[0].record.propID, static_cast<int32_t>(Snails));
    // Two crafts of 3 snails give 6, dropped as one stack because no cell can take them.
    EXPECT_EQ(drops[0].record.quantity, 6);
    EXPECT_EQ(LastToast(), "Messaging/InventoryFull");
}

TEST_F(CraftingPanelTest, OnlyAnOpenRecipeThatCannotBeCraftedBecomesAnAdButton) {
    struct Case {
        const char* name;
        int32_t minLevel;
        int32_t planks;
        bool ad;
    };
    // The ad flag is on in all three cases. It takes effect only for the recipe that is open but
    // lacks planks; a level of 9 against the player's 3 keeps the locked one an ordinary button.
    const Case cases[] = {
        {"craftable", 1, 2, false}, {"missing inputs", 1, 0, true}, {"locked", 9, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto recipe = Recipe(Snails, 3, {Needs(Planks, 1)});
        recipe->canCraftForAds = true;
        recipe->minLevelRequired = c.minLevel;
        for (const auto& cell : inventory().AllInventoryCells()) cell->ResetSlotAt(0);
        if (c.planks > 0) Put(*inventory().hotBar[0], Planks, c.planks, 20);
        CraftSlotInfoUI& panel = engine::ui::CreateUiObject("Panel").AddComponent<CraftSlotInfoUI>();
        panel.craftButtonText = engine::Ref<engine::ui::Text>(
            engine::ui::CreateUiObject("Label").AddComponent<engine::ui::Text>());
        panel.Init(recipe);
        panel.UpdateView();
        EXPECT_EQ(panel.IsAdCraft(), c.ad);
        EXPECT_EQ(panel.craftButtonText->text(),
                  c.ad ? "Craft.Button <sprite=\"Icon_SeeAdsIcon\" index=0 tint=1>" : "Craft.Button");
    }
}

}  // namespace
}  // namespace ui_test
