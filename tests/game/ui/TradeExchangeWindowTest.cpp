/*
 * Drives the bin window in which items are sold for shells. Items go from inventory or hotbar
 * views into the sell cells, the window recounts their value from the trader's prices and mood,
 * and the exchange button pays it out with a sound and a toast. A test enters through the
 * TradeTrasher game state, then raises toggle events or calls the window's buttons as a player
 * would. The static TraderOnDovo::LastInteraction ties the window to its trader; closing the
 * window clears it, so it must be set again before another sale can be worth anything.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "content/audio/SoundProjectContent.hpp"
#include "content/scenes/HotbarLayout.hpp"
#include "content/scenes/InventoryLayout.hpp"
#include "content/scenes/TrasherWindowLayout.hpp"
#include "content/text/LocalizationContent.hpp"
#include "content/trade/TradePanelsContent.hpp"
#include "content/ui/ToastContent.hpp"
#include "engine/audio/SoundBackend.hpp"
#include "engine/audio/SoundSystem.hpp"
#include "engine/pool/ObjectPool.hpp"
#include "game/core/GameManager.hpp"
#include "game/core/settings/SettingsGameManager.hpp"
#include "game/core/sound/AudioManager.hpp"
#include "game/monetization/MoneyManager.hpp"
#include "game/trade/TraderOnDovo.hpp"
#include "game/trade/WelcomeDovoTrigger.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "game/ui/BottomPanelWindow.hpp"
#include "game/ui/TopMessagingInfoController.hpp"
#include "game/ui/messages/BaseMessageInfoUI.hpp"
#include "game/ui/trade/TrasherInventoryWindowGamepadSupport.hpp"
#include "game/ui/trade/TrasherSlotUI.hpp"
#include "game/ui/windows/TrasherInventoryWindow.hpp"
#include "tests/game/ui/SlotTestWorld.hpp"
#include "tests/support/DroppedItems.hpp"
#include "tests/support/PieceServices.hpp"

namespace ui_test {
namespace {

using Torvane::GameState;
using enum Torvane::ItemType;

// The game's bin window over the local player, a trader who pays 4 per plank unless he likes or
// dislikes them, the toasts and a recording sound service.
class TradeExchangeWindowTest : public SlotTestWorld {
protected:
    // Templates are registered before the windows, toasts and pool that are built from them. The
    // state becomes InGame at the end, which is the state that closing the bin window returns to.
    TradeExchangeWindowTest() {
        content::RegisterInventoryTemplates(app());
        content::RegisterTradePanelTemplates(app());
        content::RegisterLocalization(app());
        content::RegisterToastTemplates(app());
        content::RegisterSoundProject(app());
        // The test keeps its own shared pointer to the backend, so it can read and clear the list
        // of started voices while the sound system uses it.
        engine::SoundSystem::Get().SetBackend(sounds);
        engine::SceneObject& audio = engine::SceneObject::Create("Sound");
        audio.AddComponent<SettingsGameManager>();
        audio.AddComponent<AudioManager>();
        testing_support::MakePieceServices(app());
        // The lookup follows MakePieceServices so that a pool already in the scene is reused; a
        // new one is created just when none is found.
        engine::ObjectPool* pool = engine::FindObjectOfType<engine::ObjectPool>();
        if (!pool) pool = &engine::SceneObject::Create("ToastPool").AddComponent<engine::ObjectPool>();
        pool->SetItems(content::ToastPoolItems());
        pool->Initialize();
        content::AddToastContainers(toasts, canvas());
        content::AddTraderWindows(ui, canvas());
        // The first number after the item is the neutral price and the last the price while he
        // likes it. Planks are not mentioned below, so 7 of them bring 7 * 4 = 28; rope is liked,
        // so 2 bring 2 * 3 = 6. An item without an entry, such as scrap, counts 1 apiece.
        trader.tradeDovoMentionItems = {{Planks, 4, 1, 6}, {Rope, 2, 1, 3}};
        trader.currentMention = TradeMentionData{{Rope}, {Stone}};
        TraderOnDovo::LastInteraction() = engine::Ref<TraderOnDovo>(trader);
        manager.SetGameState(GameState::InGame);
        app().Step();
    }
    TrasherInventoryWindow& window() { return *ui.TrasherInventoryWindow; }
    // The window is open after the state change and one step. A failed ASSERT here leaves this
    // helper but not the calling test, which then runs on with a closed window.
    void Open() {
        manager.ChangeState(GameState::TradeTrasher);
        app().Step();
        ASSERT_TRUE(window().IsOpenWindow());
    }
    // The inventory view showing the item, double-clicked into the sell cells.
    void Sell(ItemType item) {
        // Moves the first matching view's stack, so an item spread over several cells needs
        // several calls. Returning right after the raise keeps the loop from going on over views
        // that the move has just changed.
        for (TrasherInventoryWindow::BaseSlotUI* view : window().inventorySlots)
            if (view->slotModel->GetItemType() == item) return view->toggle->onDoubleClick().Raise();
        ADD_FAILURE() << "no view holds the item";
    }
    // Counts exact path matches since the list was last cleared, so a test with several rounds has
    // to clear the list between them.
    int Started(std::string_view path) const {
        return static_cast<int>(
            std::count_if(sounds->started.begin(), sounds->started.end(),
                          [path](const engine::SoundVoice& voice) { return voice.name == path; }));
    }
    std::vector<std::string> Toasts() const {
        std::vector<std::string> texts;
        for (const auto& toast : toasts.registeredMessages)
            if (toast && toast->messageText) texts.push_back(toast->messageText->text());
        return texts;
    }
    // Falls back to the last view when nothing matches, because a reference must be returned. No
    // failure is recorded, so the item has to be in the inventory before the call.
    TrasherInventoryWindow::BaseSlotUI& ViewOf(ItemType item) {
        for (TrasherInventoryWindow::BaseSlotUI* view : window().inventorySlots)
            if (view->slotModel->GetItemType() == item) return *view;
        return *window().inventorySlots.back();
    }
    size_t FilledSellCells() {
        return static_cast<size_t>(std::count_if(window().trasherSlots.begin(), window().trasherSlots.end(),
                                                 [](const TrasherSlotUI* cell) { return !cell->IsEmpty(); }));
    }

    // Members are built in this order, after the base world and before the constructor body, which
    // relies on them being there.
    std::shared_ptr<engine::RecordingSoundBackend> sounds = std::make_shared<engine::RecordingSoundBackend>();
    Torvane::GameManager& manager =
        engine::SceneObject::Create("GameManager").AddComponent<Torvane::GameManager>();
    BaseUIManager& ui = engine::SceneObject::Create("UI").AddComponent<BaseUIManager>();
    MoneyManager& money = engine::SceneObject::Create("Money").AddComponent<MoneyManager>();
    TopMessagingInfoController& toasts =
        engine::SceneObject::Create("Toasts").AddComponent<TopMessagingInfoController>();
    TraderOnDovo& trader = engine::SceneObject::Create("Trader").AddComponent<TraderOnDovo>();
};

TEST_F(TradeExchangeWindowTest, TheSaleValueFollowsTheTradersMoodAndSellingPaysIt) {
    inventory().AddItem(Planks, 7, false);
    inventory().AddItem(Rope, 2, false);
    inventory().AddItem(Scrap, 3, false);
    Open();
    ASSERT_EQ(window().trasherSlots.size(), 20u);
    Sell(Planks);
    EXPECT_EQ(window().countResourceGained, 28) << "7 neutral planks at 4";
    Sell(Rope);
    Sell(Scrap);
    EXPECT_EQ(window().countResourceGained, 28 + 2 * 3 + 3) << "liked rope at 3, scrap without an entry at 1";
    EXPECT_EQ(window().countGetResourceText->text(), "You get 37 shells");
    EXPECT_EQ(Count(Planks), 0);

    // A sell cell's item goes back by double click and no longer counts.
    for (TrasherSlotUI* cell : window().trasherSlots)
        if (cell->slotModel->GetItemType() == Scrap) cell->toggle->onDoubleClick().Raise();
    EXPECT_EQ(window().countResourceGained, 34);
    EXPECT_EQ(Count(Scrap), 3);

    window().Button_ExchangeResource();
    EXPECT_EQ(money.GetMoneyShell(), 34);
    EXPECT_EQ(Started("event:/buy"), 1);
    EXPECT_EQ(Toasts(), std::vector<std::string>{"+34 shells"});
    EXPECT_EQ(FilledSellCells(), 0u) << "sold items are gone";
    EXPECT_EQ(window().countResourceGained, 0);
    // The counter's text reaches the new balance over time, so it is read after three seconds
    // instead of right after the sale.
    StepSeconds(3.0f);
    EXPECT_EQ(window().ShellPearCounterUi->counterText->text(), "34")
        << "the counter ends on the real balance";
}

TEST_F(TradeExchangeWindowTest, SellingNothingPlaysBuyToastsZeroAndChangesNoBalance) {
    struct Case {
        const char* name;
        bool withTrader;
        bool withItems;
    };
    for (const Case& c : {Case{"empty sell cells", true, false}, Case{"no trade partner", false, true}}) {
        SCOPED_TRACE(c.name);
        // Adding the difference puts the balance at exactly 5 whatever the round before left.
        // Toasts and started sounds are emptied too, so the counts of one below hold for this
        // round alone.
        money.AddMoneyShell(5 - money.GetMoneyShell(), false);
        toasts.registeredMessages.clear();
        sounds->started.clear();
        if (c.withItems) inventory().AddItem(Planks, 7, false);
        Open();
        // The partner is taken away after opening but before the sale, so the 7 planks are counted
        // without a trader and come to 0 instead of 28.
        if (!c.withTrader) TraderOnDovo::LastInteraction() = {};
        if (c.withItems) Sell(Planks);
        EXPECT_EQ(window().countResourceGained, 0);
        window().Button_ExchangeResource();
        EXPECT_EQ(Started("event:/buy"), 1);
        EXPECT_EQ(Toasts(), std::vector<std::string>{"+0 shells"});
        EXPECT_EQ(money.GetMoneyShell(), 5);
        // In the round with planks this shows that the exchange empties the sell cells even when
        // it pays nothing.
        EXPECT_EQ(FilledSellCells(), 0u);
        window().Button_Close();
        app().Step();
        // Closing has cleared the partner, so he is put back for the next round.
        TraderOnDovo::LastInteraction() = engine::Ref<TraderOnDovo>(trader);
    }
}

TEST_F(TradeExchangeWindowTest, ClosingReturnsTheItemsWithConditionAndDataAndDropsWhatNoLongerFits) {
    const std::string charge = R"({"charge":3})";
    // The 37 is the condition and the last argument the item's data; both must come through the
    // sell cell and back unchanged.
    inventory().AddItem(static_cast<int32_t>(Flashlight), 1, 37, false, true, charge);
    inventory().AddItem(Planks, 7, false);
    Open();
    Sell(Flashlight);
    Sell(Planks);
    window().Button_Close();
    app().Step();
    EXPECT_EQ(manager.gameState(), GameState::InGame);
    EXPECT_FALSE(TraderOnDovo::LastInteraction()) << "the trade partner is forgotten";
    EXPECT_EQ(Count(Planks), 7);
    // Without this flag the checks in the loop would pass silently if the flashlight had not come
    // back at all.
    bool found = false;
    for (const auto& cell : inventory().AllInventoryCells())
        if (cell && cell->GetItemType() == Flashlight) {
            found = true;
            EXPECT_EQ(Cell(*cell).propCond, 37);
            EXPECT_EQ(Cell(*cell).data, charge);
        }
    EXPECT_TRUE(found);

    // The cells fill up while the window is open: the returned item lands on the ground whole.
    TraderOnDovo::LastInteraction() = engine::Ref<TraderOnDovo>(trader);
    Open();
    EXPECT_EQ(FilledSellCells(), 0u) << "the sell cells start empty";
    Sell(Flashlight);
    // The order matters: selling frees the flashlight's cell, and filling up afterwards takes it
    // again. Filled before the sale, the inventory would still have that cell free on closing, and
    // nothing would drop.
    FillInventory();
    window().Button_Close();
    app().Step();
    const std::vector<testing_support::DroppedItem> dropped = testing_support::DroppedItems();
    ASSERT_EQ(dropped.size(), 1u);
    EXPECT_EQ(dropped[0].record.propID, static_cast<int32_t>(Flashlight));
    EXPECT_EQ(dropped[0].record.quantity, 1);
    EXPECT_EQ(dropped[0].record.propCond, 37);
    EXPECT_EQ(dropped[0].record.data, charge);
}

TEST_F(TradeExchangeWindowTest, SelectedCellsMoveAcrossAndEveryMoveRecountsAndMarks) {
    inventory().AddItem(Rope, 4, false);
    inventory().AddItem(Planks, 7, false);
    Open();
    auto& gamepad = *window().GetComponent<TrasherInventoryWindowGamepadSupport>();
    TrasherSlotUI& first = *window().trasherSlots[0];

    // SlotExchange acts on the selected view, so the toggle is switched on first. The whole stack
    // moves: 4 liked rope at 3 make 12.
    ViewOf(Rope).toggle->SetIsOn(true);
    window().SlotExchange();
    EXPECT_EQ(first.slotModel->GetItemType(), Rope);
    EXPECT_EQ(window().countResourceGained, 12);
    EXPECT_TRUE(first.positiveTradeItem->activeSelf()) << "the trader likes rope";
    EXPECT_FALSE(first.negativeTradeItem->activeSelf());

    // The gamepad picks the planks and places them on the second sell cell.
    TrasherSlotUI& second = *window().trasherSlots[1];
    // The first call picks a cell and the second names the target, so a move takes two calls. The
    // 7 neutral planks add 28, for 40 in all.
    gamepad.TryMoveItem(&ViewOf(Planks));
    gamepad.TryMoveItem(&second);
    EXPECT_EQ(second.slotModel->GetItemType(), Planks);
    EXPECT_EQ(window().countResourceGained, 12 + 28);
    EXPECT_FALSE(second.positiveTradeItem->activeSelf());
    // Picked and confirmed on the same cell, it is put down where it was.
    gamepad.TryMoveItem(&second);
    gamepad.TryMoveItem(&second);
    EXPECT_FALSE(gamepad._lastSelectedSlot);
    EXPECT_FALSE(second.Dragged());
    EXPECT_EQ(second.slotModel->GetItemType(), Planks);

    // Dropping a sell cell's item puts it on the ground and lowers the value.
    second.toggle->SetIsOn(true);
    // The stack leaves as one dropped record of 7, and the value falls from 40 back to the rope's
    // 12.
    window().Button_DropItem();
    EXPECT_TRUE(second.IsEmpty());
    EXPECT_EQ(window().countResourceGained, 12);
    ASSERT_EQ(testing_support::DroppedItems().size(), 1u);
    EXPECT_EQ(testing_support::DroppedItems()[0].record.quantity, 7);

    // A selected sell cell goes back to the inventory.
    first.toggle->SetIsOn(true);
    // The same call as before now moves the other way, because the selection is on a sell cell.
    window().SlotExchange();
    EXPECT_TRUE(first.IsEmpty());
    EXPECT_EQ(Count(Rope), 4);
    EXPECT_EQ(window().countResourceGained, 0);
}

TEST_F(TradeExchangeWindowTest, TheInGameShellCounterShowsWhileAnybodyIsAboardInPlay) {
    ShellCounterInGameWindow& counter = *ui.ShellCounterInGameWindow;
    WelcomeDovoTrigger::OnChangePlayersTradeDovo().Raise(2);
    EXPECT_TRUE(counter.IsOpenWindow());
    manager.ChangeState(GameState::Pause);
    EXPECT_FALSE(counter.IsOpenWindow()) << "not over the pause menu";
    // No new count is raised here, so the 2 from before has to outlast the pause for the counter
    // to come back.
    manager.ChangeState(GameState::InGame);
    EXPECT_TRUE(counter.IsOpenWindow());
    manager.ChangeState(GameState::TradeTrasher);
    EXPECT_FALSE(counter.IsOpenWindow()) << "the bin window shows its own counter";
    window().Button_Close();
    WelcomeDovoTrigger::OnChangePlayersTradeDovo().Raise(0);
    manager.ChangeState(GameState::CheatPanel);
    EXPECT_FALSE(counter.IsOpenWindow()) << "nobody aboard";
}

TEST_F(TradeExchangeWindowTest, AHotbarDoubleClickFillsTheSellCellsAndPutHotbarSwapsWithTheSelectedOne) {
    content::RegisterHotbarTemplates(app());
    // The fixture has no hotbar window, so this test builds one. The rope is put into the model
    // before the cell views are created, and the views exist before the bin window opens.
    ui.BottomPanelWindow = engine::Ref<BottomPanelWindow>(Window<BottomPanelWindow>("BottomPanelWindow"));
    content::AddHotbarLayout(*ui.BottomPanelWindow);
    ASSERT_FALSE(inventory().hotBar.empty());
    inventory().hotBar[0]->AddToModel(0, Rope, 3);
    ui.BottomPanelWindow->CreateHotBarSlots(player);
    Open();
    Torvane::UI::Slots::HotbarSlotUI& cell = *ui.BottomPanelWindow->HotBarCells().front();
    cell.toggle->onDoubleClick().Raise();
    TrasherSlotUI& first = *window().trasherSlots[0];
    EXPECT_EQ(first.slotModel->GetItemType(), Rope);
    EXPECT_TRUE(cell.IsEmpty());
    EXPECT_EQ(window().countResourceGained, 9) << "3 liked rope at 3";

    // The selected sell cell and the selected hotbar cell swap; the value follows.
    ui.BottomPanelWindow->SelectSlot(0);
    first.toggle->SetIsOn(true);
    window().PutHotbar();
    EXPECT_TRUE(first.IsEmpty());
    EXPECT_EQ(cell.slotModel->GetItemType(), Rope);
    EXPECT_EQ(window().countResourceGained, 0);

    // Closing takes the hotbar's double click away again.
    window().Button_Close();
    cell.toggle->onDoubleClick().Raise();
    EXPECT_EQ(cell.slotModel->GetItemType(), Rope);
}

}  // namespace
}  // namespace ui_test
