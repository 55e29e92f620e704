/*
 * Checks the rules that open recipes, the salvage a building gives back, recipe lookups, lock
 * texts and blueprint offers. The unlock, text and offer tests set up a recipe on the stack and
 * ask it or DatabaseItem directly. The salvage and lookup tests first add recipes to the fixture's
 * database through Building, then query it by building type or item. Learned blueprints are the
 * player's state, which Learn replaces.
 */
#include <gtest/gtest.h>

#include "engine/text/Localization.hpp"
#include "game/player/PlayerDraftController.hpp"
#include "tests/game/items/ItemsTest.hpp"

namespace items_test {
namespace {

using enum ItemType;
using Torvane::InputItem;
using Torvane::Building::Enums::BuildItemId;
using Torvane::Database::BuildingReceipt;
using Torvane::UI::Database::CraftReceipt;
using Torvane::UI::Database::UnlockDescriptionMessageType;

class RecipesTest : public ItemsTest {
protected:
    // Appends to the database, so the order of calls is the order of the recipes. Returns the
    // shared recipe so that a test can compare addresses with what a lookup gives.
    std::shared_ptr<BuildingReceipt> Building(BuildItemId type, ItemType output,
                                              std::vector<InputItem> inputs) {
        auto receipt = std::make_shared<BuildingReceipt>();
        receipt->output = {Define(output, 1), type};
        receipt->inputs = std::move(inputs);
        database().buildingReceipts.push_back(receipt);
        return receipt;
    }
    // The 20 goes into the item's definition; `count` is what the recipe asks for.
    InputItem Input(ItemType type, int32_t count) { return InputItem{Define(type, 20), count}; }
    // Replaces the whole list, so drafts from an earlier call are forgotten.
    void Learn(std::vector<ItemType> drafts) {
        player_->Stats->learnedDrafts = std::make_shared<std::vector<ItemType>>(std::move(drafts));
    }
};

TEST_F(RecipesTest, AMinimumLevelOpensTheRecipeAtThatLevel) {
    CraftReceipt receipt;
    receipt.minLevelRequired = 5;
    EXPECT_FALSE(DatabaseItem::IsUnlockCraft(4, receipt));
    EXPECT_TRUE(DatabaseItem::IsUnlockCraft(5, receipt));
}

// Level 99 does not make up for the missing bath draft, and level 1 is enough once both are known.
// The drafts are learned in another order than the recipe lists them, so order must not matter.
TEST_F(RecipesTest, ARecipeNeedingTwoBlueprintsStaysClosedUntilBothAreLearned) {
    BuildingReceipt receipt;
    receipt.needBlueprint = true;
    receipt.drafts = {DraftSofa, DraftBath};
    Learn({DraftSofa});
    EXPECT_FALSE(DatabaseItem::IsUnlockBuild(99, receipt));
    Learn({DraftBath, DraftSofa});
    EXPECT_TRUE(DatabaseItem::IsUnlockBuild(1, receipt));
}

// Of 10 planks a quarter is 2.5, rounded down to 2, and just under half gives 4. Of 2 ropes the
// share stays below 1 and rounds to 0, so rope is left out and one entry remains. The draw is
// random, hence the 50 rounds.
TEST_F(RecipesTest, SalvageIsAQuarterToNearlyHalfOfEachInputRoundedDown) {
    Building(BuildItemId::Floor, Floor, {Input(Planks, 10), Input(Rope, 2)});
    for (int draw = 0; draw < 50; ++draw) {
        const auto salvage = database().GetRemovableResources(BuildItemId::Floor);
        ASSERT_EQ(salvage.size(), 1u);
        EXPECT_EQ(salvage[0].itemType(), Planks);
        EXPECT_GE(salvage[0].count, 2);
        EXPECT_LE(salvage[0].count, 4);
    }
}

TEST_F(RecipesTest, SalvageSumsEveryRecipeOfTheType) {
    Building(BuildItemId::Wall, Wall, {Input(Planks, 20)});
    Building(BuildItemId::Wall, WallLogs, {Input(Planks, 20)});
    // Both recipes use planks, yet two entries come back: each recipe adds its own and equal items
    // are not merged.
    EXPECT_EQ(database().GetRemovableResources(BuildItemId::Wall).size(), 2u);
}

TEST_F(RecipesTest, LookupsTakeTheFirstRecipeAndGiveNothingForAnUnknownType) {
    const auto first = Building(BuildItemId::Chest, Chest, {Input(Planks, 8)});
    Building(BuildItemId::Chest, Chest, {Input(Scrap, 1)});
    // Compares addresses, not contents: the lookup must return the first recipe's own input list,
    // not a copy or the later scrap recipe.
    EXPECT_EQ(&database().GetBuildInputs(BuildItemId::Chest), &first->inputs);
    EXPECT_EQ(database().GetBuildReceipt(Chest), first.get());
    EXPECT_TRUE(database().IsBuilding(Chest));
    // An unknown type gives an empty list to refer to, so callers can loop over it without a
    // check.
    EXPECT_TRUE(database().GetBuildInputs(BuildItemId::Sofa).empty());
    EXPECT_FALSE(database().IsBuilding(Sofa));
}

TEST_F(RecipesTest, LockTextsComeFromTheirKeysWithTheLevelFilledIn) {
    engine::Localization::Current().AddLanguage(
        engine::Language{"en", "English"}, {{"ItemDatabase/LockBuild/MinLevelRequired", "Level {0} needed"}});
    CraftReceipt receipt;
    // A recipe with no message type set has no lock text at all.
    EXPECT_EQ(receipt.GetLocalizedReceiptDescription(), "");
    receipt.descriptionMessageType = UnlockDescriptionMessageType::MinLevel;
    receipt.minLevelRequired = 7;
    EXPECT_EQ(receipt.GetLocalizedReceiptDescription(), "Level 7 needed");
}

// The two offer flags do nothing until needBlueprint is set. A price of 0 then withdraws the
// purchase, while the untouched default price allows it.
TEST_F(RecipesTest, OffersNeedABlueprintAndAPrice) {
    BuildingReceipt receipt;
    receipt.canBuyBlueprintMobile = true;
    receipt.canUnlockForAds = true;
    EXPECT_FALSE(receipt.CanBuyBlueprint());
    EXPECT_FALSE(receipt.CanUnlockForAds());
    receipt.needBlueprint = true;
    EXPECT_TRUE(receipt.CanBuyBlueprint());
    EXPECT_TRUE(receipt.CanUnlockForAds());
    receipt.priceUnlockedMobile = 0;
    EXPECT_FALSE(receipt.CanBuyBlueprint());
}

}  // namespace
}  // namespace items_test
