#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "game/trade/DummyTrade.hpp"
#include "game/trade/TradeDovoSchedule.hpp"
#include "game/trade/TradeItemModel.hpp"
#include "game/trade/TradeShipDovo.hpp"
#include "game/trade/TraderOnDovo.hpp"
#include "game/world/TransportManager.hpp"
#include "tests/apps/driftwood/BootedGameTest.hpp"

namespace booted_test {
namespace {

using BootedTraderTest = BootedInGameTest;

TradeDovoSchedule& Schedule() {
    TransportManager* transports = TransportManager::Instance();
    if (!transports || !transports->tradeDovoSchedule) throw std::logic_error("no trader's schedule");
    return *transports->tradeDovoSchedule;
}

TEST_F(BootedTraderTest, AMooredRaftWithItsMannequinItemComesBackWithItsGoodsAfterARestart) {
    TradeShipDovo& raft = *Schedule().tradeShipDovo;
    raft.StartMovement();
    raft.ChangeState(TradeShipDovoState::StopOnDovo);
    const DummyTrade& dummies = *raft.TraderOnDovo->DummyTrade;
    ASSERT_TRUE(StepUntil([&] { return dummies.GetCurrentTradeItem() != nullptr; }, 100))
        << "a mannequin wears an item: " << Errors();
    const std::vector<TradeItemModel> goods = raft.TraderOnDovo->GetTradeItems();
    ASSERT_FALSE(goods.empty());
    Schedule().Save();

    Restart();
    TradeShipDovo& loaded = *Schedule().tradeShipDovo;
    ASSERT_TRUE(StepUntil([&] { return loaded.currentState == TradeShipDovoState::StopOnDovo; }, 100))
        << Errors();
    const std::vector<TradeItemModel> restored = loaded.TraderOnDovo->GetTradeItems();
    ASSERT_EQ(restored.size(), goods.size());
    for (size_t i = 0; i < goods.size(); ++i) {
        EXPECT_EQ(restored[i].itemType, goods[i].itemType) << i;
        EXPECT_EQ(restored[i].indexPlace, goods[i].indexPlace) << i;
        EXPECT_EQ(restored[i].count, goods[i].count) << i;
        EXPECT_EQ(restored[i].price, goods[i].price) << i;
        EXPECT_EQ(restored[i].data, goods[i].data) << i;
    }
    EXPECT_EQ(Errors(), "");
}

}  // namespace
}  // namespace booted_test
