/*
 * Checks that a goodbye said to the trader's captain reaches the raft on the room's master, and
 * that a misdirected one changes nothing. The set-up gives each peer its own dialogue manager and
 * its own raft, so a flag set on one peer has to travel over the network to show on the other. One
 * test goes through the dialogue functions on the guest, the other raises the same remote call by
 * hand and looks for a warning in the receiver's log.
 */
#include <gtest/gtest.h>

#include "content/guided/SailmanDialogue.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/net/NetworkView.hpp"
#include "game/guided/DialogManagerUtils.hpp"
#include "game/trade/TradeShipDovo.hpp"
#include "game/world/TransportManager.hpp"
#include "tests/game/devices/DevicesRoom.hpp"

namespace devices_test {

// Host and guest, each with its own copy of the trader's raft behind its transport manager and the
// captain's dialogue functions.
class DialogueGoodbyeRoomTest : public DevicesRoomTest {
protected:
    void SetUp() override {
        DevicesRoomTest::SetUp();
        // A fatal assertion leaves only the function it stands in, so without this check the loop
        // would go on with peers that may not exist.
        if (HasFatalFailure()) return;
        for (Peer* peer : {host_.get(), guest_.get()}) {
            peer->app();
            content::AddDialogManager();
            auto& raft = engine::SceneObject::Create("TradeRaft").AddComponent<TradeShipDovo>();
            engine::SceneObject::Create("Transports")
                .AddComponent<TransportManager>()
                .allTransport.push_back({TransportType::TradeDovo, engine::Ref<BaseTransport>(&raft), 0});
        }
        StepBoth(2);
    }

    bool SaidGoodbye(Peer& peer) {
        peer.app();
        auto* manager = TransportManager::Instance();
        return static_cast<TradeShipDovo*>(manager->GetTransport(TransportType::TradeDovo))->sayGoodbayLater;
    }
};

TEST_F(DialogueGoodbyeRoomTest, AGuestsGoodbyeLetsTheMastersRaftLeave) {
    guest_->app();
    Torvane::DialogSystem::DialogManagerUtils::Instance()->SayGoodbayTradeDovo();
    EXPECT_TRUE(SaidGoodbye(*guest_)) << "the guest's own copy is marked at once";
    EXPECT_FALSE(SaidGoodbye(*host_));
    // The call needs some frames to arrive, so the host is polled for up to 20 of them.
    EXPECT_TRUE(StepUntil([&] { return SaidGoodbye(*host_); }, 20));
}

TEST_F(DialogueGoodbyeRoomTest, AGoodbyeFromAChannelItsSenderDoesNotOwnOrToAGuestIsDropped) {
    struct Case {
        const char* name;
        Peer* sender;
        Peer* channelOwner;
        engine::RpcTarget target;
        Peer* receiver;
        const char* warning;
    };
    // Each row breaks one condition: in the first the sender does not own the player it sends
    // through, in the second it does, but the target `Others` brings the call to a peer that is
    // not the master.
    const Case cases[] = {
        {"the guest on the host's channel", guest_.get(), host_.get(), engine::RpcTarget::MasterClient,
         host_.get(), "Dropped remote call 'RPC_SayGoodbayTradeDovo'"},
        {"the host to the guest", host_.get(), host_.get(), engine::RpcTarget::Others, guest_.get(),
         "RPC_SayGoodbayTradeDovo reached a peer that is not the room's master"},
    };
    for (const Case& c : cases) {
        // The sender's own copy of the owner's player: for the first row, the host's player as it
        // stands in the guest's app.
        Player& channel = c.sender->CopyOf(c.channelOwner->player());
        // The send itself must succeed, so that the refusal checked below is the receiver's doing.
        ASSERT_TRUE(channel.GetComponent<engine::NetworkView>()->RPC("RPC_SayGoodbayTradeDovo", c.target))
            << c.name;
        StepBoth(10);
        EXPECT_FALSE(SaidGoodbye(*c.receiver)) << c.name;
        EXPECT_TRUE(c.receiver->log().Contains(c.warning, engine::LogLevel::Warning)) << c.name;
    }
}

}  // namespace devices_test
