/*
 * Checks the item database: lookups with their fallbacks, the fixed lists, cooking pairs, tool
 * wear and the choice of trader goods. Tests that need other definitions add them with Define and
 * then call MakeDatabase before they look anything up. Wear depends on the save's option and on
 * the hub or PvP state, so those are set before the wear is read or applied.
 */
#include <gtest/gtest.h>

#include "engine/core/SceneObject.hpp"
#include "game/network/LobbyController.hpp"
#include "game/network/z_MultiplayerHubScene.hpp"
#include "game/player/Interactions.hpp"
#include "game/player/PlayerDraftController.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "tests/game/items/ItemsTest.hpp"

// A namespace of its own, so that the item names used bare stay in this file.
namespace items_test::database_item_test {
namespace {

using enum ItemType;

using DatabaseItemTest = ItemsTest;

TEST_F(DatabaseItemTest, AnIdWithoutDefinitionNeverFails) {
    EXPECT_EQ(database().GetBaseItem(Pearl), nullptr);
    EXPECT_EQ(database().GetIcon(Pearl), nullptr);
    EXPECT_FALSE(database().GetLocalizedName(Pearl).has_value());
    // The fallback stack size is 1 rather than 0, while the other lookups answer with null,
    // nothing, None or zero.
    EXPECT_EQ(database().GetMaxStack(Pearl), 1);
    EXPECT_EQ(database().GetMaxStack(None), 1);
    EXPECT_EQ(DatabaseItem::GetCockedType(Planks), None);
    EXPECT_EQ(DatabaseItem::GetTimeCock(Planks), 0.0f);
}

TEST_F(DatabaseItemTest, TheFirstDefinitionOfAnIdWins) {
    // Planks already have a definition with a stack of 20. The new one with 7 joins the list, but
    // the lookup must keep the earlier one.
    Define(Planks, 7);
    MakeDatabase();
    EXPECT_EQ(database().GetMaxStack(Planks), 20);
}

TEST_F(DatabaseItemTest, AnEmptyKeyNamesTheItemByItsEnumerationName) {
    BaseItem item;
    item.itemType = HookWithRope;
    EXPECT_EQ(item.GetLocalizedName(), "HookWithRope");
    EXPECT_EQ(item.note(), "");
}

TEST_F(DatabaseItemTest, FixedListsHoldTheirIds) {
    EXPECT_TRUE(DatabaseItem::IsDraftItem(DraftIslandScanner));
    EXPECT_TRUE(DatabaseItem::IsDraftItem(AnchorMetal));
    EXPECT_TRUE(DatabaseItem::IsDraftItem(DraftCeilLogTriangle));
    EXPECT_FALSE(DatabaseItem::IsDraftItem(HammerDurable));
    EXPECT_TRUE(DatabaseItem::IsTool(HammerDurable));
    EXPECT_FALSE(DatabaseItem::IsTool(ThrowingAxe));
    EXPECT_FALSE(DatabaseItem::IsTool(Extinguisher));
    // Membership alone would not notice a reordered list, so two positions are pinned as well.
    EXPECT_EQ(DatabaseItem::draftItems[66], DraftBarrel);
    EXPECT_EQ(DatabaseItem::draftItems[103], AnchorMetal);
}

TEST_F(DatabaseItemTest, CookingTablesAreInversesOfEachOther) {
    // Going there and back also shows that no two raw foods share a cooked type: the way back
    // could name only one of them, and the check would fail for the other.
    for (ItemType raw : database().rawFoods) {
        const ItemType cooked = DatabaseItem::GetCockedType(raw);
        EXPECT_NE(cooked, None) << engine::EnumName(raw);
        EXPECT_EQ(DatabaseItem::GetRawFoodType(cooked), raw);
        EXPECT_TRUE(database().IsCookedFoodType(cooked));
    }
    EXPECT_EQ(DatabaseItem::GetTimeCock(RawShark), 120.0f);
    EXPECT_EQ(DatabaseItem::GetTimeCock(Dough), 90.0f);
}

struct WearCase {
    ::DamageItemType option;
    ItemType tool;
    int32_t wear;
};

// GoogleTest finds this function by argument-dependent lookup, so it has to stay in the namespace
// of WearCase. It makes a failing case print in words instead of raw bytes.
void PrintTo(const WearCase& c, std::ostream* os) {
    *os << engine::EnumName(c.option) << " " << engine::EnumName(c.tool) << " wears " << c.wear;
}

class ToolWearTest : public ItemsTest, public ::testing::WithParamInterface<WearCase> {};

TEST_P(ToolWearTest, WearIsTheFlooredMultipleOfTheFlatWear) {
    // GetDamageForItem takes only the item, so the option has to be in the save before the call.
    save().GameConfig.DamageItemType = GetParam().option;
    EXPECT_EQ(database().GetDamageForItem(GetParam().tool), GetParam().wear);
}

// The cup shows the scale: 0 at None, 13 at Normal and 26 at Strong.
INSTANTIATE_TEST_SUITE_P(Table, ToolWearTest,
                         ::testing::Values(WearCase{::DamageItemType::None, CupFull, 0},
                                           WearCase{::DamageItemType::Weak, HookWithRope, 1},
                                           WearCase{::DamageItemType::Weak, HookWithRopeDurable, 0},
                                           WearCase{::DamageItemType::Normal, CupFull, 13},
                                           WearCase{::DamageItemType::Normal, Axe, 6},
                                           WearCase{::DamageItemType::Normal, Knukle, 0},
                                           WearCase{::DamageItemType::Strong, CupFull, 26},
                                           WearCase{::DamageItemType::Strong, Bow, 20},
                                           WearCase{::DamageItemType::Strong, MetalFishingRod, 6}));

TEST_F(DatabaseItemTest, TheHubChangesAxeAndDurableHammerWear) {
    // The wear function gets no hint of the scene from its arguments, so the hub state must be set
    // first.
    z_MultiplayerHubScene::SetInHub(true);
    EXPECT_EQ(DatabaseItem::GetFlatDamageItem(Axe), 18);
    EXPECT_EQ(DatabaseItem::GetFlatDamageItem(HammerDurable), 0);
}

TEST_F(DatabaseItemTest, NothingWearsInAPvPRoom) {
    EnterPvPRoom();
    EXPECT_EQ(DatabaseItem::GetFlatDamageItem(CupFull), 0);
}

TEST_F(DatabaseItemTest, ACupOfWaterAtStrongWearBreaksOnItsFourthUse) {
    save().GameConfig.DamageItemType = ::DamageItemType::Strong;
    SlotModel& cup = Inv(3);
    Put(cup, CupFull, 1, 1, 100);
    std::vector<int32_t> conditions;
    // Each use takes 26 from the condition: 100, 74, 48, 22. The fourth would lead to -4, so the
    // tool breaks and its cell is emptied.
    for (int use = 0; use < 3; ++use) {
        database().DamageItem(cup);
        conditions.push_back(cup.propCond[0]);
    }
    EXPECT_EQ(conditions, (std::vector<int32_t>{74, 48, 22}));
    database().DamageItem(cup);
    EXPECT_TRUE(cup.IsEmpty());
    EXPECT_EQ(cup.GetCount(), 0);
}

TEST_F(DatabaseItemTest, ABrokenToolEndsBuildModeAndHidesTheBuildPlanEvenWhenNotHeld) {
    auto& interactions = player_->gameObject().AddComponent<Interactions>();
    player_->Interactions = interactions;
    interactions.buildMode = true;
    auto& ui = engine::SceneObject::Create("UI").AddComponent<BaseUIManager>();
    ui.buildingPlan = engine::SceneObject::Create("Plan");
    // The hammer lies in an inventory cell, not on the hotbar, and its condition of 3 is low
    // enough to break on one use.
    SlotModel& hammer = Inv(5);
    Put(hammer, Hammer, 1, 1, 3);
    database().DamageItem(hammer);
    EXPECT_TRUE(hammer.IsEmpty());
    EXPECT_FALSE(interactions.buildMode);
    EXPECT_FALSE(ui.buildingPlan->activeSelf());
}

TEST_F(DatabaseItemTest, TraderCandidatesSkipExcludedUntradeableAndLearnedBlueprints) {
    auto tradeable = [&](ItemType type) {
        // Define hands back a pointer to const. The cast still shares the same definition, so
        // flags set through it reach the database made afterwards.
        auto item = std::const_pointer_cast<BaseItem>(Define(type, 1));
        item->canBuyTradeDovo = true;
        return item;
    };
    // Each item but the sofa fails for one reason: the bath is already learned, the compass entry
    // has includeBuild off, and Leyka is on the excluded list.
    tradeable(DraftSofa);
    tradeable(DraftBath);
    tradeable(Compas)->includeBuild = false;
    tradeable(Leyka);
    MakeDatabase();
    player_->Stats->learnedDrafts = std::make_shared<std::vector<ItemType>>(std::vector<ItemType>{DraftBath});
    const ItemType excluded[] = {Leyka};
    std::vector<ItemType> offered;
    for (const auto& item : database().GetTradeDovoItems(excluded)) offered.push_back(item->itemType);
    EXPECT_EQ(offered, std::vector<ItemType>{DraftSofa});
}

}  // namespace
}  // namespace items_test::database_item_test
