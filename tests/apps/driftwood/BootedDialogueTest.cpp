#include <gtest/gtest.h>

#include "engine/core/Transform.hpp"
#include "game/items/PlayerInventory.hpp"
#include "game/items/SlotModel.hpp"
#include "game/monetization/MoneyManager.hpp"
#include "game/player/Player.hpp"
#include "game/trade/TradeDovoSchedule.hpp"
#include "game/trade/TradeShipDovo.hpp"
#include "game/trade/TraderOnDovo.hpp"
#include "game/trade/panels/CaptainInteractionObject.hpp"
#include "game/world/TransportManager.hpp"
#include "tests/apps/driftwood/BootedGameTest.hpp"

namespace {

using Torvane::ItemType;

class BootedDialogueTest : public booted_test::BootedInGameTest {
protected:
    static int32_t Held(ItemType item) {
        int32_t held = 0;
        for (const auto& cell : Player::Instance()->Inventory->AllInventoryCells())
            if (cell->IsItemType(item)) held += cell->GetCount();
        return held;
    }
};

TEST_F(BootedDialogueTest, TalkingTwiceToTheTradersCaptainWelcomesSellsTheFlyerAndLetsTheRaftLeave) {
    TransportManager* transports = TransportManager::Instance();
    ASSERT_TRUE(transports && transports->tradeDovoSchedule && transports->tradeDovoSchedule->tradeShipDovo);
    TradeShipDovo& raft = *transports->tradeDovoSchedule->tradeShipDovo;
    ASSERT_TRUE(raft.TraderOnDovo);
    Player& player = *Player::Instance();
    MoneyManager::Instance()->model().MoneyTrade = 150;

    auto* captain = raft.GetComponentInChildren<Torvane::Interaction::CaptainInteractionObject>(true);
    ASSERT_NE(captain, nullptr) << "the captain's use point on the raft";
    EXPECT_EQ(captain->TraderOnDovo.get(), raft.TraderOnDovo.get());
    captain->Interact(player, true);
    EXPECT_EQ(Held(ItemType::IslandScannerRoutePageSmall), 1);
    EXPECT_FALSE(raft.sayGoodbayLater);
    captain->Interact(player, true);
    app().Step();

    EXPECT_EQ(Held(ItemType::Flyer), 1);
    EXPECT_EQ(MoneyManager::Instance()->GetMoneyShell(), 50);
    EXPECT_TRUE(raft.sayGoodbayLater);
    EXPECT_EQ(Errors(), "");
}

}  // namespace
