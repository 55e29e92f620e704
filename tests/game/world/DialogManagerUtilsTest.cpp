/*
 * Plays the captain's conversation offline and checks what it does to the player, the trader and
 * the raft. StartTraderConversation records who is talking, fills the dialogue variables and runs
 * the dialogue, whose steps call functions on DialogManagerUtils by name. Those functions hand out
 * the route page, sell the flyer for 100 shell pearls and change the trader's flags, which in turn
 * decide the path of the next talk. The tests therefore depend on the number of talks so far: the
 * first welcomes, and later ones can sell. Some tests skip the conversation and call the functions
 * directly.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/guided/SailmanDialogue.hpp"
#include "engine/core/Find.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/dialogue/DialogueSystem.hpp"
#include "engine/serial/Record.hpp"
#include "game/guided/DialogManagerUtils.hpp"
#include "game/items/DropItemPickable.hpp"
#include "game/items/SlotModel.hpp"
#include "game/monetization/MoneyManager.hpp"
#include "game/trade/TradeDovoSchedule.hpp"
#include "game/trade/TradeShipDovo.hpp"
#include "game/trade/TraderOnDovo.hpp"
#include "game/ui/TopMessagingInfoController.hpp"
#include "game/world/IslandRouteListData.hpp"
#include "game/world/TransportManager.hpp"
#include "game/world/ai/NPC.hpp"
#include "tests/game/world/SharkWorld.hpp"

namespace dialog_manager_test {

using engine::DialogueSystem;
using shark_test::SharkPeer;
using Torvane::ItemType;
using Torvane::DialogSystem::DialogManagerUtils;
using Torvane::DialogSystem::StartTraderConversation;

// One offline game with the captain's conversation: a local player with shell pearls, the trader
// with next visit's likes, his captain, the trade raft with its schedule and the toasts.
struct CaptainWorld {
    explicit CaptainWorld(SharkPeer& peer) : peer(peer) {
        content::RegisterDialogues(peer.app());
        content::AddDialogManager();
        money = engine::SceneObject::Create("Money").AddComponent<MoneyManager>();
        toasts = engine::SceneObject::Create("Toasts").AddComponent<TopMessagingInfoController>();
        player = peer.Swimmer({0.0f, 0.0f, 0.0f}, true);
        trader = engine::SceneObject::Create("Trader").AddComponent<TraderOnDovo>();
        // These lists are what a sold flyer must carry, so the purchase test reads them back from
        // the flyer's data text.
        trader->nextMention = TradeMentionData{{ItemType::Rope, ItemType::Stone}, {ItemType::Planks}};
        captain = engine::SceneObject::Create("Captain").AddComponent<NPC>();
        raft = engine::SceneObject::Create("TradeRaft").AddComponent<TradeShipDovo>();
        // As in the raft scene: the passing-transport table leaves the raft to its schedule.
        engine::SceneObject& transports = engine::SceneObject::Create("Transports");
        TradeDovoSchedule& schedule = transports.AddComponent<TradeDovoSchedule>();
        schedule.tradeShipDovo = raft;
        transports.AddComponent<TransportManager>().tradeDovoSchedule = schedule;
        // One frame runs before any talk, so the objects made above have been through a step when
        // the test begins.
        peer.app().Step();
    }

    bool Talk() { return StartTraderConversation(*player, *trader, *captain); }
    std::vector<std::string> SaidLines() const {
        std::vector<std::string> said;
        for (const auto& step : DialogueSystem::Current().runs().back().steps) said.push_back(step.text);
        return said;
    }
    // Reads the latest run, so at least one conversation must have taken place. The names keep the
    // order of the steps, and steps that call nothing are left out.
    std::vector<std::string> CalledFunctions() const {
        std::vector<std::string> called;
        for (const auto& step : DialogueSystem::Current().runs().back().steps)
            if (!step.function.empty()) called.push_back(step.function);
        return called;
    }
    // The data texts of the cells holding the item.
    std::vector<std::string> Held(ItemType item) const {
        // There is one text per cell, not per item, so the size of the result counts cells. A cell
        // without data gives an empty string and is still counted.
        std::vector<std::string> data;
        for (const auto& cell : player->Inventory->AllInventoryCells())
            if (cell->IsItemType(item)) data.push_back(cell->data[0].value_or(""));
        return data;
    }
    // Each cell gets one stone with a stack limit of one, so there is neither a free cell nor a
    // stack with room left.
    void FillInventory() {
        for (const auto& cell : player->Inventory->AllInventoryCells())
            cell->SetSlotModelAt(0, static_cast<int32_t>(ItemType::Stone), 0, 1, 1, {});
    }

    // This is a reference, so the peer has to outlive this object; Restart relies on that order.
    SharkPeer& peer;
    engine::Ref<MoneyManager> money;
    engine::Ref<TopMessagingInfoController> toasts;
    engine::Ref<Player> player;
    engine::Ref<TraderOnDovo> trader;
    engine::Ref<NPC> captain;
    engine::Ref<TradeShipDovo> raft;
};

class DialogManagerUtilsTest : public shark_test::SharkWorldTest {
protected:
    // The base class has made world_ by the time this initializer uses it.
    DialogManagerUtilsTest() : world(std::make_unique<CaptainWorld>(*world_)) {}
    // A fresh game with its captain.
    void Restart() {
        // The order matters: the captain's world refers to the old peer and goes first, then the
        // peer is replaced, and the new captain's world is built on the new peer.
        world.reset();
        world_ = std::make_unique<SharkPeer>();
        world = std::make_unique<CaptainWorld>(*world_);
    }
    // The instance is looked up on each call and not stored, so after Restart this gives the new
    // game's manager.
    DialogManagerUtils& utils() { return *DialogManagerUtils::Instance(); }

    std::unique_ptr<CaptainWorld> world;
};

TEST_F(DialogManagerUtilsTest, TheFirstTalkOfAVisitWelcomesWithAFreeRoutePageAndRecordsWhoTalks) {
    world->money->model().MoneyTrade = 250;
    ASSERT_TRUE(world->Talk());

    DialogueSystem& dialogue = DialogueSystem::Current();
    EXPECT_EQ(dialogue.GetInt("TradeMoney"), 250);
    EXPECT_EQ(dialogue.GetInt("FlayerPrice"), 100);
    // The variable keeps the value the talk began with. The trader's own flag has already changed,
    // as checked below, and it is the one that counts for the next talk.
    EXPECT_EQ(dialogue.GetBool("WelcomeDialog"), true);
    EXPECT_EQ(dialogue.GetBool("CanBuyFlayer"), true);
    const engine::DialogueRun& run = dialogue.runs().back();
    EXPECT_EQ(run.title, "Sailman Dialogue");
    EXPECT_EQ(run.actor.get(), &world->player->transform());
    EXPECT_EQ(run.conversant.get(), &world->captain->transform());
    EXPECT_EQ(world->CalledFunctions(), (std::vector<std::string>{"TakeIslandList", "DisableWelcomeDialog"}));

    EXPECT_TRUE(world->trader->welcomeDialogSpoken);
    EXPECT_EQ(TraderOnDovo::LastInteraction().get(), world->trader.get());
    EXPECT_EQ(utils().instigator.get(), world->player.get());
    EXPECT_EQ(utils().GetCurrentNPC(), world->captain.get());
    const std::vector<std::string> pages = world->Held(ItemType::IslandScannerRoutePageSmall);
    ASSERT_EQ(pages.size(), 1u);
    IslandRouteListData route;
    // The page's cell holds its route as a serialized record, so the text must decode before the
    // island can be checked.
    ASSERT_TRUE(engine::DeserializeRecord(pages[0], route)) << pages[0];
    EXPECT_EQ(route.islandType, IslandRouteListData::IslandType::Island1);
    EXPECT_EQ(world->money->GetMoneyShell(), 250) << "the welcome costs nothing";
    EXPECT_FALSE(world->raft->sayGoodbayLater);
}

TEST_F(DialogManagerUtilsTest, ALaterTalkSellsTheFlyerOnceWhenThePlayerCanPayAndSaysGoodbye) {
    struct Case {
        const char* name;
        int32_t shells;
        bool sold;
    };
    const Case cases[] = {{"exactly the price", 100, true}, {"one shell pearl short", 99, false}};
    const std::vector<std::string> goodbyeOnly{"SayGoodbayTradeDovo"};
    const std::vector<std::string> sale{"BuyFlayer", "SayGoodbayTradeDovo"};
    for (const Case& c : cases) {
        // The welcome flag, the sale and the balance would otherwise carry over from the previous
        // case.
        Restart();
        world->money->model().MoneyTrade = c.shells;
        // The first talk uses up the welcome, so the second is the one that can offer the flyer.
        ASSERT_TRUE(world->Talk()) << c.name;
        ASSERT_TRUE(world->Talk()) << c.name;
        EXPECT_EQ(world->CalledFunctions(), c.sold ? sale : goodbyeOnly) << c.name;
        EXPECT_TRUE(world->raft->sayGoodbayLater) << c.name;
        EXPECT_EQ(world->money->GetMoneyShell(), c.sold ? 0 : c.shells) << c.name;
        EXPECT_EQ(world->Held(ItemType::Flyer).size(), c.sold ? 1u : 0u) << c.name;
        EXPECT_EQ(world->trader->canBuyFlayer, !c.sold) << c.name;

        // The flyer is sold once a visit.
        world->money->model().MoneyTrade = 500;
        ASSERT_TRUE(world->Talk()) << c.name;
        EXPECT_EQ(world->CalledFunctions(), c.sold ? goodbyeOnly : sale) << c.name;
        EXPECT_EQ(world->Held(ItemType::Flyer).size(), 1u) << c.name;
        EXPECT_EQ(world->Held(ItemType::IslandScannerRoutePageSmall).size(), 1u)
            << "the free page comes with the welcome only: " << c.name;
    }
}

TEST_F(DialogManagerUtilsTest, BuyingTheFlyerPaysOnlyWithRoomAndEnoughShellPearls) {
    struct Case {
        const char* name;
        int32_t shells;
        bool room;
        int32_t shellsLeft;
        const char* toast;  // the refusal shown, none for a sale
    };
    // In the last case both reasons to refuse apply and the full inventory is the one reported, so
    // the missing room takes precedence over the missing shell pearls.
    const Case cases[] = {
        {"exactly the price", 100, true, 0, nullptr},
        {"one shell pearl short", 99, true, 99, "TopMessages/NotEnoughShells"},
        {"no room", 100, false, 100, "Messaging/InventoryFull"},
        {"no room and short", 99, false, 99, "Messaging/InventoryFull"},
    };
    for (const Case& c : cases) {
        Restart();
        world->money->model().MoneyTrade = c.shells;
        if (!c.room) world->FillInventory();
        // BuyFlayer is called without a conversation, so the player and trader must be recorded
        // first. It also means that the refusals come from the function itself and not from the
        // dialogue's conditions.
        utils().WriteInstigator(*world->player, *world->trader, *world->captain);
        utils().BuyFlayer();
        // A sale shows in the expected balance: 100 falling to 0 means sold, while 99 staying 99
        // means refused.
        const bool sold = c.shellsLeft != c.shells;
        EXPECT_EQ(world->money->GetMoneyShell(), c.shellsLeft) << c.name;
        EXPECT_EQ(world->trader->canBuyFlayer, !sold) << c.name;
        if (c.toast) {
            EXPECT_EQ(world->toasts->lastMessage(), c.toast) << c.name;
        }
        const std::vector<std::string> flyers = world->Held(ItemType::Flyer);
        ASSERT_EQ(flyers.size(), sold ? 1u : 0u) << c.name;
        if (!sold) continue;
        // The purchase also updates the dialogue variables, so a conversation still under way sees
        // the new balance, 100 - 100 = 0, and no further offer.
        EXPECT_EQ(DialogueSystem::Current().GetInt("TradeMoney"), 0) << c.name;
        EXPECT_EQ(DialogueSystem::Current().GetBool("CanBuyFlayer"), false) << c.name;
        TradeMentionData printed;
        ASSERT_TRUE(engine::DeserializeRecord(flyers[0], printed)) << flyers[0];
        EXPECT_EQ(printed.positiveTradeItems, world->trader->nextMention->positiveTradeItems) << c.name;
        EXPECT_EQ(printed.negativeTradeItems, world->trader->nextMention->negativeTradeItems) << c.name;
    }
}

TEST_F(DialogManagerUtilsTest, TheQueriesAnswerFromTheLastTraderTheBalanceAndThePlayersTutorialFlag) {
    EXPECT_EQ(utils().instigator.get(), nullptr);
    EXPECT_TRUE(utils().NeedTutorial()) << "before any conversation";
    // LastInteraction gives access to shared static state, so it is emptied here to be sure there
    // is no trader. The 500 shell pearls rule out a lack of money as the reason for the answer.
    TraderOnDovo::LastInteraction() = {};
    world->money->model().MoneyTrade = 500;
    EXPECT_FALSE(utils().CanBuyFlayerCaptain()) << "no trader";
    EXPECT_FALSE(utils().SpokenWelcomeDialog()) << "no trader";

    struct Case {
        const char* name;
        int32_t shells;
        bool offered;
        bool canBuy;
    };
    // The price itself is enough and one less is not; in the third row 500 would be plenty, but
    // the trader has stopped offering.
    const Case cases[] = {{"99 shell pearls", 99, true, false},
                          {"100 shell pearls", 100, true, true},
                          {"sold already", 500, false, false}};
    // From here on the queries answer for this trader, so changing its flags in the loop changes
    // the results.
    utils().WriteInstigator(*world->player, *world->trader, *world->captain);
    for (const Case& c : cases) {
        world->money->model().MoneyTrade = c.shells;
        world->trader->canBuyFlayer = c.offered;
        EXPECT_EQ(utils().CanBuyFlayerCaptain(), c.canBuy) << c.name;
    }
    world->trader->welcomeDialogSpoken = true;
    EXPECT_TRUE(utils().SpokenWelcomeDialog());

    EXPECT_TRUE(utils().NeedTutorial());
    utils().SetTutorialTradeComplete();
    EXPECT_FALSE(utils().NeedTutorial());
    EXPECT_TRUE(world->player->Stats->completeTutorialSailman);
    // The flag must reach the saved record too, which is found by the player's key, and not just
    // the live stats.
    const auto saved = world_->saves().playerRecords.find(world->player->GetSaveData().playerKey);
    ASSERT_NE(saved, world_->saves().playerRecords.end()) << "the player's record is updated";
    EXPECT_TRUE(saved->second.playerStats.completeTutorialSailman);
}

TEST_F(DialogManagerUtilsTest, AfterAPurchaseTheBalanceDropsByThePriceAndTheFlyerIsOfferedNoMoreThatVisit) {
    world->money->model().MoneyTrade = 150;
    // The first talk is the free welcome and the second makes the purchase, leaving 150 - 100 =
    // 50.
    ASSERT_TRUE(world->Talk());
    ASSERT_TRUE(world->Talk());
    EXPECT_EQ(DialogueSystem::Current().GetInt("TradeMoney"), 50);
    EXPECT_FALSE(utils().CanBuyFlayerCaptain());
    world->money->model().MoneyTrade = 1000;
    EXPECT_FALSE(utils().CanBuyFlayerCaptain()) << "whatever the balance";
}

TEST_F(DialogManagerUtilsTest, WithoutRoomTheFreeRoutePageLandsInFrontOfThePlayer) {
    // A full inventory must not stop the conversation: Talk still succeeds, and the page goes into
    // the world as a pickable object.
    world->FillInventory();
    ASSERT_TRUE(world->Talk());
    world_->app().Step();
    EXPECT_TRUE(world->Held(ItemType::IslandScannerRoutePageSmall).empty());
    EXPECT_EQ(world->toasts->lastMessage(), "Messaging/InventoryFull");
    EXPECT_FALSE(engine::FindObjectsOfType<DropItemPickable>().empty()) << "the page is dropped, not lost";
}

TEST_F(DialogManagerUtilsTest, ASecondDialogManagerGoesAwayAndLeavesTheFunctionsRegistered) {
    // The functions are registered by name, so removing the extra manager must not take away the
    // first one's registrations. The talk below would then fail to set the welcome flag.
    content::AddDialogManager();
    world_->app().Step();
    world_->app().Step();
    EXPECT_EQ(engine::FindObjectsOfType<DialogManagerUtils>().size(), 1u);
    EXPECT_TRUE(world->Talk());
    EXPECT_TRUE(world->trader->welcomeDialogSpoken);
}

TEST_F(DialogManagerUtilsTest, WithoutTheDialogManagerTheConversationDoesNotStart) {
    // The manager is destroyed immediately, so the very next call already finds none. The checks
    // after it show that a refused start leaves the trader and the inventory untouched.
    engine::DestroyImmediate(utils().gameObject());
    EXPECT_FALSE(world->Talk());
    EXPECT_TRUE(world_->log().Contains("no DialogManagerUtils", engine::LogLevel::Error));
    EXPECT_FALSE(world->trader->welcomeDialogSpoken);
    EXPECT_TRUE(world->Held(ItemType::IslandScannerRoutePageSmall).empty());
}

}  // namespace dialog_manager_test
