/*
 * Plays one trade from end to end in a booted game: five planks go from the player's inventory
 * through the bin's window into shell currency, and then the ads board is opened. The bin and the
 * board are used by calling Interact on them directly, while the results are read from the game
 * state, the money manager and the windows. The board's turn comes only after the bin's window has
 * closed and play should be back.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Find.hpp"
#include "engine/core/SceneObject.hpp"
#include "game/items/PlayerInventory.hpp"
#include "game/monetization/MoneyManager.hpp"
#include "game/player/Player.hpp"
#include "game/trade/TradeShipDovo.hpp"
#include "game/trade/TraderOnDovo.hpp"
#include "game/trade/panels/AdsBoardInteractionObject.hpp"
#include "game/trade/panels/TradeTrasherInteractionObject.hpp"
#include "game/ui/trade/AdsBoardWindow.hpp"
#include "game/ui/trade/TrasherSlotUI.hpp"
#include "game/ui/windows/TrasherInventoryWindow.hpp"
#include "tests/apps/driftwood/BootedGameTest.hpp"

namespace {

using Torvane::GameState;
using enum Torvane::ItemType;

// The booted game in a new survival world with the trader's raft on a visit.
class TradeBinBootedTest : public booted_test::BootedInGameTest {};

TEST_F(TradeBinBootedTest, PlanksSoldThroughTheTradersBinPayShellPearlsAndTheBoardShows) {
    const std::vector<TradeShipDovo*> rafts = engine::FindObjectsOfType<TradeShipDovo>();
    ASSERT_FALSE(rafts.empty()) << "the raft scene has the trader's raft";
    TradeShipDovo& raft = *rafts.front();
    raft.StartMovement();
    app().Step();
    auto* bin =
        raft.gameObject().GetComponentInChildren<Torvane::Interaction::TradeTrasherInteractionObject>();
    auto* board = raft.gameObject().GetComponentInChildren<Torvane::Interaction::AdsBoardInteractionObject>();
    ASSERT_NE(bin, nullptr);
    ASSERT_NE(board, nullptr);

    Player& player = *Player::Instance();
    ASSERT_EQ(player.Inventory->AddItem(Planks, 5, false), 0);
    bin->Interact(player, true);
    ASSERT_TRUE(StepUntil([] { return State() == GameState::TradeTrasher; }, 200));
    TrasherInventoryWindow& window = *Ui().TrasherInventoryWindow;
    ASSERT_TRUE(window.IsOpenWindow());
    ASSERT_EQ(window.trasherSlots.size(), 20u);
    // Raising the double click on each plank slot offers all five planks, however the inventory
    // has spread them over its slots.
    for (TrasherInventoryWindow::BaseSlotUI* view : window.inventorySlots)
        if (view->slotModel->GetItemType() == Planks) view->toggle->onDoubleClick().Raise();
    // The expected price comes from the trader, not from a number written here. The lower bound of
    // 5, one shell per plank, keeps a price of zero from passing as 0 == 0.
    const int32_t value = raft.TraderOnDovo->GetPealShellFor(Planks, 5);
    EXPECT_GE(value, 5);
    EXPECT_EQ(window.countResourceGained, value);
    window.Button_ExchangeResource();
    // This compares the whole balance and not a gain, so it relies on the new world starting with
    // no shell money.
    EXPECT_EQ(MoneyManager::Instance()->GetMoneyShell(), value);
    window.Button_Close();
    app().Step();
    EXPECT_EQ(State(), GameState::InGame);
    EXPECT_EQ(player.Inventory->GetCountAtInventory(Planks), 0) << "sold planks are gone";

    board->Interact(player, false);
    app().Step();
    ASSERT_NE(AdsBoardWindow::Instance(), nullptr);
    EXPECT_TRUE(AdsBoardWindow::Instance()->gameObject().activeSelf());
    EXPECT_GT(AdsBoardWindow::Instance()->Alpha(), 0.0f);
    EXPECT_EQ(Errors(), "");
}

}  // namespace
