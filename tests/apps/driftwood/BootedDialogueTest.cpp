#include <gtest/gtest.h>

#include "engine/core/Transform.hpp"
#include "game/guided/DialogManagerUtils.hpp"
#include "game/items/PlayerInventory.hpp"
#include "game/items/SlotModel.hpp"
#include "game/monetization/MoneyManager.hpp"
#include "game/player/Player.hpp"
#include "game/trade/TradeDovoSchedule.hpp"
#include "game/trade/TradeShipDovo.hpp"
#include "game/trade/TraderOnDovo.hpp"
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
    TraderOnDovo& trader = *raft.TraderOnDovo;
    Player& player = *Player::Instance();
    MoneyManager::Instance()->model().MoneyTrade = 150;

    // The trader's own object stands in for his captain.
    ASSERT_TRUE(Torvane::DialogSystem::StartTraderConversation(player, trader, trader.transform()))
        << Errors();
    EXPECT_EQ(Held(ItemType::IslandScannerRoutePageSmall), 1);
    EXPECT_FALSE(raft.sayGoodbayLater);
    ASSERT_TRUE(Torvane::DialogSystem::StartTraderConversation(player, trader, trader.transform()));
    app().Step();

    EXPECT_EQ(Held(ItemType::Flyer), 1);
    EXPECT_EQ(MoneyManager::Instance()->GetMoneyShell(), 50);
    EXPECT_TRUE(raft.sayGoodbayLater);
    EXPECT_EQ(Errors(), "");
}

}  // namespace
