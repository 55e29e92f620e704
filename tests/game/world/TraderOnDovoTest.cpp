/*
 * Covers the trader's own logic: which goods are liked, what sold items earn, what is put up for
 * sale, and how saved goods are restored. Draws depend on generateSeed, so a test sets it and then
 * compares counts, order or a repeated draw. Inputs are written straight into
 * tradeDovoMentionItems, the item database or the player's inventory, and the results come back
 * from the trader's getters or, for rejected and listed goods, from the captured log.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "content/trade/TradeContent.hpp"
#include "engine/core/SceneObject.hpp"
#include "game/items/BaseItem.hpp"
#include "game/items/DatabaseItem.hpp"
#include "game/items/PlayerInventory.hpp"
#include "game/items/SlotModel.hpp"
#include "game/player/PlayerDraftController.hpp"
#include "game/trade/TradeItemInteractionObject.hpp"
#include "game/trade/TradeShipDovo.hpp"
#include "game/trade/TraderDovoContent.hpp"
#include "game/trade/TraderOnDovo.hpp"
#include "tests/game/world/SharkWorld.hpp"

namespace trader_test {

using enum Torvane::ItemType;
using Torvane::ItemType;

// The trader's raft from its template, with a local player.
class TraderOnDovoTest : public shark_test::SharkWorldTest {
protected:
    TraderOnDovoTest() {
        engine::App& app = world_->app();
        content::RegisterTrade(app);
        player = world_->Swimmer({0.0f, 0.0f, 0.0f}, true);
        trader = app.templates().Instantiate(content::kTradeShipDovoTemplate)->GetComponent<TraderOnDovo>();
    }

    engine::Ref<Player> player;
    engine::Ref<TraderOnDovo> trader;
};

TEST_F(TraderOnDovoTest, TheFirstThreeShuffledMentionEntriesAreLikedAndTheRestUpToSixDisliked) {
    struct Case {
        size_t entries;
        size_t liked;
        size_t disliked;
    };
    const ItemType pool[] = {Planks, Scrap, Rope, Stone, Seaweed, RawFish, Rags, Coconut_Closed};
    // Two entries are all liked, four split into three and one, and of eight the last two in
    // shuffled order are left out of both lists.
    for (const Case& c : {Case{2, 2, 0}, Case{4, 3, 1}, Case{8, 3, 3}}) {
        // The same trader serves all rows, so the entries of the previous row have to go first.
        trader->tradeDovoMentionItems.clear();
        for (size_t i = 0; i < c.entries; ++i) trader->tradeDovoMentionItems.push_back({pool[i], 1, 1, 1});
        const TradeMentionData mention = trader->GetRandomMentionItem(7);
        EXPECT_EQ(mention.positiveTradeItems.size(), c.liked) << c.entries;
        EXPECT_EQ(mention.negativeTradeItems.size(), c.disliked) << c.entries;
    }
}

TEST_F(TraderOnDovoTest, TheFlyersRecordBecomesTheNextVisitsLikes) {
    trader->generateSeed = 11;
    // Starts from no records, so the first generation has to make the next visit's record itself.
    trader->ClearMentionItems();
    trader->GenerateMentionForItems();
    ASSERT_TRUE(trader->nextMention);
    // Held as a copy, so that the second generation cannot change what it is compared with.
    const TradeMentionData printed = *trader->nextMention;
    // A different seed rules out that the same likes are merely drawn again: they can match only
    // by being carried over.
    trader->generateSeed = 12;
    trader->GenerateMentionForItems();
    ASSERT_TRUE(trader->currentMention);
    EXPECT_EQ(trader->currentMention->positiveTradeItems, printed.positiveTradeItems);
    EXPECT_EQ(trader->currentMention->negativeTradeItems, printed.negativeTradeItems);
}

TEST_F(TraderOnDovoTest, SoldItemsArePricedByTheTradersMood) {
    // The numbers after the type are the prices per piece when the mood is neutral, bad and good.
    // Five liked Rope pay 5 x 3 = 15, five disliked Stone 5 x 1 = 5 and five Planks 5 x 2 = 10.
    // Scrap has no entry and pays one per piece, and without a record the neutral price holds even
    // for Rope.
    trader->tradeDovoMentionItems = {{Rope, 2, 1, 3}, {Stone, 2, 1, 3}, {Planks, 2, 1, 3}};
    struct Case {
        const char* name;
        bool withMention;
        ItemType item;
        int32_t count;
        int32_t paid;
    };
    const Case cases[] = {
        {"liked", true, Rope, 5, 15},
        {"disliked", true, Stone, 5, 5},
        {"neither", true, Planks, 5, 10},
        {"without an entry", true, Scrap, 5, 5},
        {"without a current record", false, Rope, 5, 10},
    };
    for (const Case& c : cases) {
        if (c.withMention)
            trader->currentMention = TradeMentionData{{Rope}, {Stone}};
        else
            trader->currentMention.reset();
        EXPECT_EQ(trader->GetPealShellFor(c.item, c.count), c.paid) << c.name;
    }
}

TEST_F(TraderOnDovoTest, SavedGoodsGoBackOnTheirPlacesAndUntrustedOnesAreSkipped) {
    // The fields are type, price, count, place and data. One row is good; the others have, in
    // turn, a place that does not exist, an unknown type, a negative count and a negative price.
    trader->LoadItems({
        {Rope, 40, 4, 2, "{\"kept\":1}"},
        {Planks, 10, 5, 9, ""},
        {static_cast<ItemType>(4242), 10, 5, 0, ""},
        {Stone, 10, -1, 1, ""},
        {Stone, -3, 2, 3, ""},
    });
    const std::vector<TradeItemModel> goods = trader->GetTradeItems();
    ASSERT_EQ(goods.size(), 1u);
    EXPECT_EQ(goods[0].itemType, Rope);
    EXPECT_EQ(goods[0].indexPlace, 2);
    EXPECT_EQ(goods[0].price, 40);
    EXPECT_EQ(goods[0].data, "{\"kept\":1}");
    // The item's id is tied to its place, the first static id plus the index, so goods on place 2
    // get the first id plus 2.
    EXPECT_EQ(static_cast<int32_t>(trader->tradePlaces[2]->currentItem->id),
              TraderOnDovo::kFirstStaticId + 2);
    // A rejected row is not dropped silently: an error naming its bad value must be in the log.
    for (const char* skipped : {"on place 9", "4242", "count -1", "price -3"})
        EXPECT_TRUE(world_->log().Contains(skipped, engine::LogLevel::Error)) << skipped;
}

TEST_F(TraderOnDovoTest, ANewVisitUsesUpOneFlyer) {
    const auto cells = player->Inventory->AllInventoryCells();
    // The cell holds two flyers. The first two visits take one each, and the third begins with
    // none and must cope with that.
    cells[0]->SetSlotModelAt(0, static_cast<int32_t>(Flyer), 0, 5, 2, {});
    trader->Init(3);
    EXPECT_EQ(cells[0]->GetCount(), 1);
    trader->Init(4);
    trader->Init(5);
    EXPECT_FALSE(player->Inventory->HasItemForPlayer(Flyer));
}

TEST_F(TraderOnDovoTest, TheScannerBlueprintAndTwoOrThreeMissingPartsComeBeforeTheShuffledGoods) {
    const ItemType goods[] = {Planks, Scrap, Rope, Stone};
    auto& database = *Torvane::Database::DatabaseItem::Instance();
    const auto add = [&](ItemType type, bool sold) {
        auto item = std::make_shared<Torvane::UI::Database::BaseItem>();
        item->itemType = type;
        item->canBuyTradeDovo = sold;
        database.items.push_back(item);
    };
    for (ItemType item : goods) add(item, true);
    // The parts are not marked as sold by the trader, so they can enter the sale only through the
    // rule for the scanner.
    for (ItemType part : trader->islandScannerItems) add(part, false);
    add(DraftIslandScanner, false);
    const auto isGoods = [&](ItemType item) { return std::ranges::find(goods, item) != std::end(goods); };
    const auto isPart = [&](ItemType item) {
        return std::ranges::find(trader->islandScannerItems, item) != trader->islandScannerItems.end();
    };

    for (int32_t seed = 1; seed <= 6; ++seed) {
        trader->generateSeed = seed;
        const auto sale = trader->GetItemsSale();
        // Seven is the least a sale may have: the blueprint, two parts and four goods. It also
        // keeps the unsigned subtraction below from wrapping.
        ASSERT_GE(sale.size(), 7u) << seed;
        EXPECT_EQ(sale[0]->itemType, DraftIslandScanner) << seed;
        // What is left after the blueprint and the four goods: 7 entries mean 2 parts, 8 mean 3.
        const size_t parts = sale.size() - 1 - std::size(goods);
        EXPECT_TRUE(parts == 2 || parts == 3) << seed;
        // With 2 parts, positions 1 and 2 must hold parts and 3 to 6 goods, so a part mixed in
        // among the goods fails here.
        for (size_t i = 1; i < sale.size(); ++i)
            EXPECT_EQ(isPart(sale[i]->itemType), i <= parts) << seed << " at " << i;
    }

    const auto cells = player->Inventory->AllInventoryCells();
    // With all parts in the inventory and the blueprint learned, nothing of the scanner is missing
    // and the sale shrinks to the four goods.
    for (size_t i = 0; i < trader->islandScannerItems.size(); ++i)
        cells[i]->SetSlotModelAt(0, static_cast<int32_t>(trader->islandScannerItems[i]), 100, 1, 1, {});
    ASSERT_TRUE(PlayerDraftController::Local()->TryLearnDraft(DraftIslandScanner));
    trader->generateSeed = 3;
    const auto sale = trader->GetItemsSale();
    ASSERT_EQ(sale.size(), std::size(goods));
    for (const auto& item : sale) EXPECT_TRUE(isGoods(item->itemType)) << engine::EnumName(item->itemType);
}

TEST_F(TraderOnDovoTest, TheSaleTestLogsTheTypesOfTheGoodsThatFindAPlace) {
    auto& database = *Torvane::Database::DatabaseItem::Instance();
    const auto cells = player->Inventory->AllInventoryCells();
    for (size_t i = 0; i < trader->islandScannerItems.size(); ++i)
        cells[i]->SetSlotModelAt(0, static_cast<int32_t>(trader->islandScannerItems[i]), 100, 1, 1, {});
    // Owning the parts and knowing the blueprint keeps the scanner out of the sale, so the
    // expected lines come from the twelve goods alone.
    ASSERT_TRUE(PlayerDraftController::Local()->TryLearnDraft(DraftIslandScanner));
    const ItemType goods[] = {Planks, Scrap,  Rope, Dirt, Seaweed, PalmSeeds,
                              Bucket, Hammer, Axe,  Coal, Glass,   Carpet};
    ASSERT_LT(trader->tradePlaces.size(), std::size(goods)) << "more goods than places";
    for (ItemType type : goods) {
        auto item = std::make_shared<Torvane::UI::Database::BaseItem>();
        item->itemType = type;
        item->canBuyTradeDovo = true;
        database.items.push_back(item);
    }
    trader->generateSeed = 5;
    // Drawn with the seed that TestSaleItems will use as well, which makes the two orders
    // comparable.
    const auto sale = trader->GetItemsSale();
    // Cleared after the draw above, so the capture holds just the lines of TestSaleItems.
    world_->log().ClearCapture();
    trader->TestSaleItems();
    const auto& lines = world_->log().captured();
    // One line per place: goods beyond the number of places are not logged.
    ASSERT_EQ(lines.size(), trader->tradePlaces.size());
    for (size_t i = 0; i < lines.size(); ++i)
        EXPECT_EQ(lines[i].message, engine::EnumName(sale[i]->itemType));
}

TEST_F(TraderOnDovoTest, TheGoodsTablesItemListNamesEachRowsTypeOnItsOwnLine) {
    const auto item = [](ItemType type) {
        auto made = std::make_shared<Torvane::UI::Database::BaseItem>();
        made->itemType = type;
        return made;
    };
    // The middle row has no item and must be skipped without leaving a blank line; the list is one
    // log message, with a line break after the last name too.
    const Torvane::AI::Traders::TraderDovoContent content{
        {{item(Planks)}, {nullptr}, {item(Rope), 2, 5, 10}}};
    world_->log().ClearCapture();
    content.GetTextOfItems();
    ASSERT_EQ(world_->log().captured().size(), 1u);
    EXPECT_EQ(world_->log().captured()[0].message, "Planks\r\nRope\r\n");
}

}  // namespace trader_test
