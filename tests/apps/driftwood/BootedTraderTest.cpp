/*
 * Moors the trader's raft by setting its state directly, saves its schedule, and checks what comes
 * back after a restart and after a change of save slot. The schedule belongs to the slot that is
 * current when it is saved, so the order of choosing a slot, saving and moving the raft matters.
 * Objects are fetched through Schedule() again after each load.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "game/core/GameManager.hpp"
#include "game/saveload/SaveLoadManager.hpp"
#include "game/trade/DummyTrade.hpp"
#include "game/trade/TradeDovoSchedule.hpp"
#include "game/trade/TradeItemModel.hpp"
#include "game/trade/TradeShipDovo.hpp"
#include "game/trade/TraderOnDovo.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "game/ui/menu/MainMenuWindow.hpp"
#include "game/ui/menu/PauseWindow.hpp"
#include "game/ui/menu/SelectSlotWindow.hpp"
#include "game/world/TransportManager.hpp"
#include "tests/apps/driftwood/BootedGameTest.hpp"

namespace booted_test {
namespace {

using BootedTraderTest = BootedInGameTest;

TradeDovoSchedule& Schedule() {
    TransportManager* transports = TransportManager::Instance();
    // A missing schedule ends the test with a readable message where a null dereference would end
    // the whole run.
    if (!transports || !transports->tradeDovoSchedule) throw std::logic_error("no trader's schedule");
    return *transports->tradeDovoSchedule;
}

TEST_F(BootedTraderTest, AMooredRaftWithItsMannequinItemComesBackWithItsGoodsAfterARestart) {
    TradeShipDovo& raft = *Schedule().tradeShipDovo;
    raft.StartMovement();
    raft.ChangeState(TradeShipDovoState::StopOnDovo);
    const DummyTrade& dummies = *raft.TraderOnDovo->DummyTrade;
    // The goods are read only once a mannequin wears something, so its item is among what is saved
    // and compared.
    ASSERT_TRUE(StepUntil([&] { return dummies.GetCurrentTradeItem() != nullptr; }, 100))
        << "a mannequin wears an item: " << Errors();
    // A copy, because the raft it comes from does not outlive the restart.
    const std::vector<TradeItemModel> goods = raft.TraderOnDovo->GetTradeItems();
    ASSERT_FALSE(goods.empty());
    Schedule().Save();

    Restart();
    TradeShipDovo& loaded = *Schedule().tradeShipDovo;
    ASSERT_TRUE(StepUntil([&] { return loaded.currentState == TradeShipDovoState::StopOnDovo; }, 100))
        << Errors();
    const std::vector<TradeItemModel> restored = loaded.TraderOnDovo->GetTradeItems();
    // Must stop the test when the sizes differ, as the loop below indexes both lists with one
    // counter.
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

TEST_F(BootedTraderTest, ContinuingAnotherSlotShowsThatSlotsTraderAndNotTheLastOne) {
    SaveLoadManager& save = *SaveLoadManager::Instance();
    SaveLoadManager::SetSlotSave(1);
    // Has to come before the raft moves, or slot 1 would hold the moored trader too.
    save.SaveAll(false, false);  // slot 1: a saved world that the trader never visited
    SaveLoadManager::SetSlotSave(0);
    TradeShipDovo& raft = *Schedule().tradeShipDovo;
    raft.StartMovement();
    raft.ChangeState(TradeShipDovoState::StopOnDovo);
    Schedule().Save();

    // Goes from play through the pause window and main menu into the given slot. Its ASSERTs
    // return from the lambda only, which is why each call is followed by a check for a fatal
    // failure.
    const auto continueSlot = [&](int32_t slot) {
        Torvane::GameManager::Instance()->PauseGame();
        app().Step();
        Ui().PauseWindow->Button_MainMenu();
        ASSERT_TRUE(StepUntil([] { return IsOpen(Ui().MainMenuWindow); }, 600)) << Errors();
        Ui().MainMenuWindow->Button_PlayGame();
        ASSERT_TRUE(StepUntil([] { return IsOpen(Ui().SelectSlotWindow); }, 600)) << Errors();
        // The loading is started and not awaited. The frames stepped by the wait below carry it to
        // its end.
        Ui().SelectSlotWindow->ContinueButtonAction(slot).Forget();
        ASSERT_TRUE(StepUntil(
            [&] {
                // The state alone would not do: the slot number shows that the world in play is
                // the requested one.
                return State() == Torvane::GameState::InGame && SaveLoadManager::CurrentSaveSlot() == slot;
            },
            4000))
            << Errors();
        app().Step();
    };
    continueSlot(1);
    if (HasFatalFailure()) return;
    EXPECT_NE(Schedule().tradeShipDovo->currentState, TradeShipDovoState::StopOnDovo)
        << "slot 0's trader stays behind";
    continueSlot(0);
    if (HasFatalFailure()) return;
    EXPECT_TRUE(StepUntil(
        [] { return Schedule().tradeShipDovo->currentState == TradeShipDovoState::StopOnDovo; }, 100))
        << "slot 0's trader is moored again";
    EXPECT_EQ(Errors(), "");
}

}  // namespace
}  // namespace booted_test
