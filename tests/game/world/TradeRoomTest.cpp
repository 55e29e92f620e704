/*
 * Checks that the trader's raft, its goods and the players' balances agree between two peers in
 * one room. State set on the owning peer travels by stream, while a guest's flare call and a
 * purchase travel as calls, so the tests act on one peer, step both, and read the other. Calling
 * app() on a peer makes it the current one, and lookups such as NetworkRaft, Player::Instance and
 * MoneyManager::Instance answer for that peer. The switch therefore has to come before each group
 * of reads or writes.
 */
#include <gtest/gtest.h>

#include <utility>

#include "content/transport/TransportContent.hpp"
#include "engine/core/Find.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/net/NetworkView.hpp"
#include "engine/net/RoomService.hpp"
#include "game/items/PlayerInventory.hpp"
#include "game/monetization/MoneyManager.hpp"
#include "game/monetization/MoneyManagerNetView.hpp"
#include "game/player/PlayerSpawner.hpp"
#include "game/trade/TradeItemInteractionObject.hpp"
#include "game/trade/TradeShipDovo.hpp"
#include "game/trade/TraderOnDovo.hpp"
#include "tests/game/world/SharkWorld.hpp"

namespace trade_room_test {

using shark_test::BuildItemId;
using shark_test::SharkPeer;

// The trader's raft made over the network (view id above 0), on the current peer.
TradeShipDovo* NetworkRaft() {
    // Skips a raft with no network id, which is not shared between the peers. Gives null when the
    // current peer has no shared raft yet, so the result is checked before its first use in a
    // test.
    for (TradeShipDovo* found : engine::FindObjectsOfType<TradeShipDovo>())
        if (found->NetViewId() > 0) return found;
    return nullptr;
}

// A master and a guest in one room, each with the raft scene's transports and two floor pieces.
class TradeRoomTest : public shark_test::SharkRoomTest {
protected:
    void SetUp() override {
        SharkRoomTest::SetUp();
        // A fatal assertion in the base SetUp returns from that function alone; without this check
        // the code below would go on with peers that may not exist.
        if (HasFatalFailure()) return;
        for (SharkPeer* peer : {host_.get(), guest_.get()}) {
            engine::App& app = peer->app();
            content::RegisterTransports(app);
            engine::SceneObject::Create("PlayerSpawner").AddComponent<PlayerSpawner>().NetTransportTemplates =
                content::NetTransportTemplates();
            peer->Swimmer({0.0f, 0.0f, 0.0f}, true);
            content::AddTransportManager(engine::SceneObject::Create("Transports"));
            // One piece on each side of the raft, so a call has something to moor beside whichever
            // side the trader passes.
            peer->Built(BuildItemId::Floor, {0.0f, 0.0f, 8.0f});
            peer->Built(BuildItemId::Floor, {0.0f, 0.0f, -8.0f});
        }
        StepBoth(5);
    }

    // The host's player, holding that many shell pearls, buys the last stack on stand 1 (30 shells)
    // and its use is replayed on the guest; answers whether the stand is empty on host and guest.
    std::pair<bool, bool> BuyLastStack(int32_t shells) {
        for (SharkPeer* peer : {host_.get(), guest_.get()}) {
            peer->app();
            if (!NetworkRaft()) {
                ADD_FAILURE() << "no network raft";
                return {};
            }
            NetworkRaft()->TraderOnDovo->LoadItems({{Torvane::ItemType::Rope, 30, 4, 1, ""}});
        }
        host_->app();
        engine::SceneObject::Create("Money").AddComponent<MoneyManager>().model().MoneyTrade = shells;
        // Made through the room service with the host current, so the guest gets its own copy of
        // the buyer. The steps after it give the copy and the buyer's balance time to arrive,
        // because the guest judges the replayed use by that balance.
        Player& buyer = *engine::RoomService::Get()
                             .Instantiate(PlayerSpawner::kPlayerNetTemplate, engine::vec3::zero,
                                          engine::kIdentityRotation)
                             ->GetComponent<Player>();
        Player::SetInstance(&buyer);
        StepBoth(5);
        host_->app();
        TradeItemInteractionObject& goods = *NetworkRaft()->TraderOnDovo->tradePlaces[1]->currentItem;
        // Taken before the purchase, since buying the last stack removes the goods and the
        // reference must not be read afterwards.
        const int32_t goodsId = goods.id;
        const int32_t childIndex = goods.ChildIndex();
        goods.Interact(buyer, true);
        // The host has already run the use directly, so the call goes to the others alone; sent to
        // everyone, it would repeat the purchase on the host. It is sent even when the host
        // refused the sale.
        buyer.GetComponent<engine::NetworkView>()->RPC("RPC_InteractWithObject", engine::RpcTarget::Others,
                                                       goodsId, childIndex, 0, 0, 0, 0, std::string());
        StepBoth(5);
        std::pair<bool, bool> empty;
        for (SharkPeer* peer : {host_.get(), guest_.get()}) {
            peer->app();
            const TraderOnDovo& trader = *NetworkRaft()->TraderOnDovo;
            // Both views must agree: the stand no longer points at goods and the trader's own list
            // is empty.
            const bool gone = !trader.tradePlaces[1]->currentItem && trader.GetTradeItems().empty();
            (peer == host_.get() ? empty.first : empty.second) = gone;
        }
        return empty;
    }
};

TEST_F(TradeRoomTest, AGuestsCallReachesTheOwnerWhoseRaftHeadsForTheRaftOnBothPeers) {
    host_->app();
    TradeShipDovo* raft = NetworkRaft();
    ASSERT_NE(raft, nullptr);
    raft->StartMovement();
    guest_->app();
    TradeShipDovo* copy = NetworkRaft();
    ASSERT_NE(copy, nullptr);
    ASSERT_TRUE(StepUntil([&] { return copy->canMoveToDovo; }, 40)) << "the stream brings the call flag";
    host_->app();
    // Measured on the owner's raft, as the owner decides whether the shooter is ahead, then handed
    // to the guest's copy as the place of the flare.
    const engine::Vector3 ahead = raft->transform().position() + raft->transform().forward() * 20.0f;
    guest_->app();
    copy->CheckInteract(ahead);
    EXPECT_TRUE(StepUntil([&] { return copy->currentState == TradeShipDovoState::MoveToDovo; }, 40));
    host_->app();
    EXPECT_EQ(raft->currentState, TradeShipDovoState::MoveToDovo);
    // The accepted call uses up the flag, so a second flare cannot call the raft again.
    EXPECT_FALSE(raft->canMoveToDovo);
}

TEST_F(TradeRoomTest, AGuestGeneratesTheMastersLikesAndMannequinSexFromTheStreamedSeed) {
    StepBoth(20);  // past the first second: a seed of 0 would shuffle by the clock
    host_->app();
    // The two peers get different sexes, so a guest that dressed the mannequin after its own
    // player would end up with Male and fail the last check.
    Player::Instance()->SexPlayerType = SexPlayerType::Female;
    TradeShipDovo* raft = NetworkRaft();
    ASSERT_NE(raft, nullptr);
    raft->StartMovement();
    const TraderOnDovo& master = *raft->TraderOnDovo;
    ASSERT_TRUE(master.currentMention && master.nextMention);
    guest_->app();
    Player::Instance()->SexPlayerType = SexPlayerType::Male;
    const TraderOnDovo& copy = *NetworkRaft()->TraderOnDovo;
    // The lists are compared once the seeds match; before that the guest may still hold lists
    // shuffled from another seed.
    ASSERT_TRUE(StepUntil([&] { return copy.generateSeed == master.generateSeed; }, 40));
    ASSERT_TRUE(copy.currentMention && copy.nextMention);
    EXPECT_EQ(copy.currentMention->positiveTradeItems, master.currentMention->positiveTradeItems);
    EXPECT_EQ(copy.currentMention->negativeTradeItems, master.currentMention->negativeTradeItems);
    EXPECT_EQ(copy.nextMention->positiveTradeItems, master.nextMention->positiveTradeItems);
    EXPECT_EQ(copy.customizationSexType, static_cast<uint8_t>(SexPlayerType::Female)) << "the host's sex";
}

TEST_F(TradeRoomTest, BuyingTheLastStackOnAStandRemovesItOnBothPeers) {
    EXPECT_EQ(BuyLastStack(30), std::make_pair(true, true));
    // BuyLastStack leaves the guest current. The host's balance is 30 - 30 = 0.
    host_->app();
    EXPECT_EQ(MoneyManager::Instance()->GetMoneyShell(), 0);
}

TEST_F(TradeRoomTest, AReplayedPurchaseTheBuyersStreamedShellsDoNotCoverLeavesTheGoods) {
    // One shell short of the price of 30: the host refuses the direct use, and the guest, which
    // still receives the replay, refuses it by the streamed 29.
    EXPECT_EQ(BuyLastStack(29), std::make_pair(false, false));
}

TEST_F(TradeRoomTest, AGuestKnowsThePlayersStreamedBalancesAndExtraCells) {
    host_->app();
    MoneyManager& money = engine::SceneObject::Create("Money").AddComponent<MoneyManager>();
    // Three different values, so a balance streamed into the wrong field would show.
    money.model().Money = 120;
    money.model().MoneyTrade = 45;
    money.model().BoughtAdditionalSlots = 3;
    Player& owner =
        *engine::RoomService::Get()
             .Instantiate(PlayerSpawner::kPlayerNetTemplate, engine::vec3::zero, engine::kIdentityRotation)
             ->GetComponent<Player>();
    Player::SetInstance(&owner);
    // The view id is the same on both peers while the objects are not, so it is what finds the
    // guest's copy of this player.
    const int32_t viewId = owner.GetComponent<engine::NetworkView>()->viewId();
    StepBoth(5);
    guest_->app();
    Player* copy = nullptr;
    for (engine::NetworkView* view : engine::FindObjectsOfType<engine::NetworkView>())
        if (view->viewId() == viewId) copy = view->GetComponent<Player>();
    ASSERT_NE(copy, nullptr);
    const MoneyManagerNetView* remote = MoneyManagerNetView::Of(*copy);
    ASSERT_NE(remote, nullptr);
    EXPECT_EQ(remote->Money, 120);
    EXPECT_EQ(remote->MoneyTrade, 45);
    ASSERT_NE(copy->Inventory, nullptr);
    EXPECT_EQ(copy->Inventory->GetBoughtAdditionalSlots(), 3);
}

}  // namespace trade_room_test
