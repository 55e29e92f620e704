/*
 * Checks what an island chest gives, when it opens and when it lets go of the player, in a game
 * with one player. The planning function is tested alone as a table; the other tests build an
 * island, interact with its chests and read the cells, the currency and the windows. What a chest
 * pays depends on whether other chests on the island are still locked, so the order in which a
 * test opens or unlocks them decides the expected amounts. A chest keeps its first roll, and
 * opening it again shows what is left.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/SceneObject.hpp"
#include "game/core/GameManager.hpp"
#include "game/devices/storage/ChestPuzzleGameInteractionObject.hpp"
#include "game/devices/storage/QuestLockChestInteractionObject.hpp"
#include "game/devices/storage/QuestLockKeyChestInteractionObject.hpp"
#include "game/guided/GuidedWindows.hpp"
#include "game/items/PlayerInventory.hpp"
#include "game/player/Interactions.hpp"
#include "game/player/PlayerDraftController.hpp"
#include "game/world/rewards/TreasureChestRoll.hpp"
#include "tests/game/world/IslandChestSetUp.hpp"

namespace islands_test {
namespace {

using Size = IslandRouteListData::IslandSize;
using Type = IslandRouteListData::IslandType;
using Torvane::GameState;
using Torvane::Island::TreasureChestRoll;

// One game alone on an island, its local player entered.
class IslandChestTest : public testing::Test {
protected:
    IslandChestTest() { peer.Enter(); }

    IslandData& Arrive(Type type) { return ArriveWithChests(peer, type); }
    int32_t ShellPearls() { return MoneyManager::Instance()->GetMoneyShell(); }
    // Writes straight into the last inventory cell, so a second call replaces what the first one
    // put there.
    void Give(ItemType item, int32_t count) {
        peer.player().Inventory->AllInventoryCells().back()->SetSlotModelAt(0, static_cast<int32_t>(item), 0,
                                                                            20, count, "");
    }
    bool TreasureShown() { return peer.ui().TreasureChestInventoryWindow->IsOpenWindow(); }
    // The chest's window closes and the player turns away.
    void Close() {
        peer.ui().TreasureChestInventoryWindow->Button_Close();
        peer.app().Step();
    }

    Peer peer{nullptr, "alone", true};
};

// True for an empty list, so callers check the number of items before they use it.
bool AllOf(const std::vector<ItemType>& items, std::initializer_list<ItemType> tier) {
    return std::ranges::all_of(items,
                               [&](ItemType item) { return std::ranges::find(tier, item) != tier.end(); });
}

// Compares the plan field by field, so a failure names the share that differs. No island or player
// is needed, as the plan follows from the three arguments.
TEST(TreasureChestRollTest, SizesKindsAndTheLastChestGiveTheirShares) {
    struct Case {
        Size size;
        bool christmas;
        bool last;
        TreasureChestRoll roll;
    };
    // A roll reads tier one, tier two, blueprints, two flags and shell pearls. The last Large
    // chest, for example, plans three items of tier one, one of tier two, one blueprint and 200
    // pearls. A chest of a known size that is not the last plans 0 pearls, while the size cast
    // from 7 yields no pearl value at all.
    const Case cases[] = {
        {Size::Small, false, false, {1, 0, 0, false, false, 0}},
        {Size::Small, false, true, {1, 0, 0, false, false, 100}},
        {Size::Medium, false, false, {2, 1, 0, false, false, 0}},
        {Size::Medium, false, true, {2, 1, 0, false, false, 150}},
        {Size::Large, false, false, {3, 1, 0, false, false, 0}},
        {Size::Large, false, true, {3, 1, 1, false, false, 200}},
        {Size::Medium, true, false, {2, 1, 0, false, false, 0}},
        {Size::Medium, true, true, {3, 1, 1, true, true, 300}},
        {static_cast<Size>(7), false, true, {0, 0, 0, false, false, std::nullopt}},
    };
    for (const Case& c : cases) {
        const TreasureChestRoll roll = Torvane::Island::PlanTreasureChestRoll(c.size, c.christmas, c.last);
        SCOPED_TRACE(testing::Message() << "size " << static_cast<int>(c.size) << " christmas " << c.christmas
                                        << " last " << c.last);
        EXPECT_EQ(roll.tierOne, c.roll.tierOne);
        EXPECT_EQ(roll.tierTwo, c.roll.tierTwo);
        EXPECT_EQ(roll.blueprints, c.roll.blueprints);
        EXPECT_EQ(roll.christmasTree, c.roll.christmasTree);
        EXPECT_EQ(roll.customization, c.roll.customization);
        EXPECT_EQ(roll.shellPearls, c.roll.shellPearls);
    }
}

TEST_F(IslandChestTest, OnASmallIslandOnlyTheLastLockedChestAddsItsShellPearls) {
    IslandData& island = Arrive(Type::Island1);
    auto* key = ChestOf<QuestLockKeyChestInteractionObject>(island);
    auto* puzzle = ChestOf<ChestPuzzleGameInteractionObject>(island);
    ASSERT_TRUE(key && puzzle);
    // With exactly two chests, opening the key chest leaves the puzzle chest as the last locked
    // one.
    ASSERT_EQ(island.islandChests.size(), 2u);
    Give(key->needItemPlayerInventory, 1);

    key->Interact(peer.player(), true);
    ASSERT_TRUE(TreasureShown());
    EXPECT_EQ(peer.game().gameState(), GameState::ChestTreasureInventory);
    EXPECT_FALSE(key->isLocked);
    EXPECT_EQ(peer.player().Inventory->GetCountAtInventory(ItemType::KeyDoor1), 0) << "the key is used up";
    const std::vector<ItemType> first = Loot(*key);
    ASSERT_EQ(first.size(), 1u);
    EXPECT_TRUE(AllOf(first, {ItemType::Planks, ItemType::Rope, ItemType::Scrap}));
    EXPECT_EQ(ShellPearls(), 0) << "another chest is still locked";
    Close();

    // The puzzle chest, solved: now no other chest is locked.
    BarelyBreakPuzzleWindow& window = content::AddWindowObject<BarelyBreakPuzzleWindow>(
        engine::ui::RectOf(engine::ui::CreateUiObject("PuzzleCanvas")), "Puzzle");
    // The window is handed to the UI and the puzzle type chosen before the interaction, which
    // opens the window that belongs to the type.
    peer.ui().UnlockChestBarelyBreakWindow = engine::Ref<BarelyBreakPuzzleWindow>(window);
    puzzle->chestPuzzleType = ChestPuzzleType::BarelyBreak;
    puzzle->Interact(peer.player(), true);
    ASSERT_TRUE(window.IsOpenWindow());
    EXPECT_EQ(peer.game().gameState(), GameState::ChestPuzzle);
    EXPECT_TRUE(Loot(*puzzle).empty()) << "nothing is rolled before it opens";
    window.Button_Solve();
    ASSERT_TRUE(TreasureShown());
    // Kept to compare with the contents after the chest is opened a second time.
    const std::vector<ItemType> last = Loot(*puzzle);
    ASSERT_EQ(last.size(), 1u);
    EXPECT_TRUE(AllOf(last, {ItemType::Planks, ItemType::Rope, ItemType::Scrap}));
    EXPECT_EQ(ShellPearls(), 100);
    Close();

    // Opened again: the remaining contents, no second roll and no more currency.
    puzzle->Interact(peer.player(), true);
    EXPECT_TRUE(TreasureShown());
    EXPECT_EQ(Loot(*puzzle), last);
    // A new roll could repeat the same item by chance, but a second payout would show 200 here.
    EXPECT_EQ(ShellPearls(), 100);
}

// The first case knows both drafts, so nothing can be taught. The second knows only the first
// draft, so the blueprint has to be the other one whatever the random pick.
TEST_F(IslandChestTest, TheLastLargeChestTeachesOnlyBlueprintsThePlayerLacks) {
    const ItemType tierThree[] = {ItemType::DraftIslandScanner, ItemType::DraftCabanCarpet};
    auto& table = peer.islands().treasureChestContent.tierThirdReward;
    // The table is emptied and refilled with two drafts, so the test knows everything the
    // blueprint roll can choose from.
    table.clear();
    for (ItemType draft : tierThree) {
        auto item = std::make_shared<Torvane::UI::Database::BaseItem>();
        item->itemType = draft;
        Torvane::Island::ItemRandomReward reward;
        reward.item = item;
        table.push_back(reward);
    }
    int32_t learned = 0;
    PlayerDraftController::NewDraftItemAdded().Subscribe([&learned] { ++learned; }, this);
    struct Case {
        const char* name;
        bool knowsBoth;
        int32_t learned;
    };
    for (const Case& c : {Case{"knows all of tier three", true, 0}, Case{"knows one of them", false, 1}}) {
        SCOPED_TRACE(c.name);
        PlayerDraftController& drafts = *PlayerDraftController::Local();
        drafts.ClearLearnedDrafts();
        drafts.TryLearnDraft(tierThree[0]);
        if (c.knowsBoth) drafts.TryLearnDraft(tierThree[1]);
        // Cleared after the setup has taught its own drafts, so that only the chest's lesson is
        // counted.
        learned = 0;
        IslandData& island = Arrive(Type::Island7);
        IslandChestInteractionObject& last = *island.islandChests.front();
        // Unlocking the others by hand makes the front chest the last locked one without playing
        // through the rest.
        for (const auto& chest : island.islandChests)
            if (chest.get() != &last) chest->isLocked = false;
        const int32_t before = ShellPearls();
        // OpenTreasureChest is called directly, so the links between player and chest are set here
        // first, on both sides.
        last.Chest->ActiveUser = engine::Ref<Player>(peer.player());
        peer.player().Interactions->OpenedChest = last.Chest;
        last.OpenTreasureChest();
        EXPECT_EQ(learned, c.learned);
        EXPECT_TRUE(drafts.IsAlreadyLearned(tierThree[1]));
        const std::vector<ItemType> loot = Loot(last);
        EXPECT_EQ(loot.size(), 4u) << "3 of tier one and 1 of tier two; a blueprint fills no cell";
        EXPECT_TRUE(std::ranges::none_of(
            loot, [&](ItemType item) { return item == tierThree[0] || item == tierThree[1]; }));
        // The balance carries over from the first case to the second, so the gain is measured and
        // not the total.
        EXPECT_EQ(ShellPearls() - before, 200);
        Close();
    }
    // The handler holds a reference to the local counter, so it has to be removed before that
    // variable goes out of scope.
    PlayerDraftController::NewDraftItemAdded().UnsubscribeOwner(this);
}

TEST_F(IslandChestTest, AKeyChestNeedingNoKeyOpensLikeAnUnlockedOne) {
    IslandData& island = Arrive(Type::Island1);
    auto* key = ChestOf<QuestLockKeyChestInteractionObject>(island);
    ASSERT_NE(key, nullptr);
    // None as the needed item means that no key is asked for, and the inventory is left as it is.
    key->needItemPlayerInventory = ItemType::None;
    key->Interact(peer.player(), true);
    EXPECT_FALSE(key->isLocked);
    EXPECT_TRUE(key->generatedLoot);
    EXPECT_TRUE(TreasureShown());
    EXPECT_EQ(Loot(*key).size(), 1u);
    EXPECT_EQ(peer.player().Interactions->OpenedChest.get(), key->Chest.get());
}

// The refused attempt still makes the player the chest's active user for a while. Both links must
// be released afterwards, or the chest would stay occupied by someone who never opened it.
TEST_F(IslandChestTest, WithoutItsKeyAChestStaysLockedAndLetsGoOfThePlayerASecondLater) {
    IslandData& island = Arrive(Type::Island1);
    auto* key = ChestOf<QuestLockKeyChestInteractionObject>(island);
    ASSERT_NE(key, nullptr);
    key->Interact(peer.player(), true);
    EXPECT_TRUE(key->isLocked);
    EXPECT_FALSE(TreasureShown());
    EXPECT_TRUE(Loot(*key).empty());
    EXPECT_EQ(key->Chest->ActiveUser.get(), &peer.player());
    // Twelve frames carry the game past the delay after which the chest releases the player.
    for (int frame = 0; frame < 12; ++frame) peer.app().Step();
    EXPECT_EQ(key->Chest->ActiveUser.get(), nullptr);
    EXPECT_EQ(peer.player().Interactions->OpenedChest.get(), nullptr);
}

}  // namespace
}  // namespace islands_test
