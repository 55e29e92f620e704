/*
 * Checks the currency store and the save slots it sells, first on the store alone and then through
 * the slot list window. CurrencyTest points the file system at a player folder, so a record
 * written by hand or by one MoneyManager is what the next one loads. SaveSlotPurchaseTest adds the
 * menu windows on top: a press on a locked row opens the unlock offer, the answer decides whether
 * pearls are charged, and the row and the synced record show the result. Files that a case needs
 * on disk are written before its store is made.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/scenes/MenuWindows.hpp"
#include "content/scenes/PopupWindows.hpp"
#include "engine/storage/Files.hpp"
#include "game/core/GameManager.hpp"
#include "game/monetization/MoneyManager.hpp"
#include "game/saveload/SaveLoadManager.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "game/utils/files/z_FileSystemManager.hpp"
#include "tests/game/ui/UiTestWorld.hpp"

namespace ui_test {
namespace {

namespace files = engine::files;
using Torvane::GameState;

// The currency store in the player's synced folder.
class CurrencyTest : public UiTestWorld {
protected:
    // The folder is chosen in the constructor so that it stands before a store is made, including
    // the one a derived fixture builds as a member.
    CurrencyTest() { z_FileSystemManager::Instance()->SetPlayerFolder("Player1"); }

    MoneyManager& MakeStore() { return engine::SceneObject::Create("Money").AddComponent<MoneyManager>(); }
    files::Path Synced() const { return data_.path() / "Game/Player1/Synced/Money.json"; }
    // An ASSERT that fails leaves just this helper, so the test body would carry on without the
    // record.
    void WriteRecord(const std::string& text) const {
        ASSERT_TRUE(files::CreateDirectories(Synced().parent_path()));
        ASSERT_TRUE(files::WriteAllText(Synced(), text));
    }
    static void SaveWorldSummary(int32_t slot) {
        SaveLoadManager::WriteFile(std::to_string(slot) + "/saveDataMeta.json", R"({"playedTime":5})", false,
                                   false);
    }
};

TEST_F(CurrencyTest, AFreshRecordOpensOnlyTheFirstSlotAndEachCurrencyKeepsItsOwnFloor) {
    MoneyManager& money = MakeStore();
    EXPECT_FALSE(money.IsBlockedSlot(0));
    EXPECT_TRUE(money.IsBlockedSlot(1));
    std::vector<int32_t> pearls;
    MoneyManager::PearlChanged().Subscribe([&pearls](int32_t balance) { pearls.push_back(balance); });
    // Both balances go through +30 and then -50: pearls stop at 0, shells run on to -20. The one
    // recorded event comes from the pearl claim, whose last argument is true, and carries the
    // balance after the floor; the add with false raised none.
    money.AddMoneyPearl(30, false);
    money.ClaimMoneyPearl(50, true);
    money.AddMoneyShell(30, false);
    money.ClaimMoneyShell(50, false);
    EXPECT_EQ(money.GetMoneyPearl(), 0);
    EXPECT_EQ(pearls, std::vector<int32_t>{0});
    EXPECT_EQ(money.GetMoneyShell(), -20);

    // Shells stand at -20 here, so a price of 5 can pass only through the doubloons, and a shell
    // price of 1 must fail.
    money.AddMoneyPvPDoubloon(5, false);
    EXPECT_TRUE(money.HasMoneyCommon(5, true, true)) << "PvP prices test doubloons, not shells";
    EXPECT_FALSE(money.HasMoneyCommon(1, true, false));
    money.ClaimMoneyCommon(5, true, true, false);
    EXPECT_EQ(money.GetMoneyPvPDoubloon(), 0);
    EXPECT_EQ(money.GetMoneyShell(), -20);
}

TEST_F(CurrencyTest, PricesFollowTheSlotIndexAndTheCellsAlreadyBought) {
    MoneyManager& money = MakeStore();
    struct Case {
        int32_t slot;
        int32_t price;
    };
    // The price is the slot index times 100, so slot 0 is free and slot 29 costs 2900.
    for (const Case& c : {Case{0, 0}, Case{1, 100}, Case{2, 200}, Case{29, 2900}})
        EXPECT_EQ(money.GetGameSaveSlotPrice(c.slot), c.price) << "slot " << c.slot;
    EXPECT_EQ(money.GetInventorySlotUnlockPrice(), 320);
    // The count is set on the model without a purchase, and the next price follows it at once: 320
    // with no cell bought, 800 with three.
    money.model().BoughtAdditionalSlots = 3;
    EXPECT_EQ(money.GetInventorySlotUnlockPrice(), 800);
}

TEST_F(CurrencyTest, ASlotIsPaidOnceAndTheNextUnlockFollowsTheHighestSlot) {
    MoneyManager& money = MakeStore();
    money.AddMoneyPearl(250, false);
    // The price passed in is what gets charged, not one worked out from the slot index: 250 - 100
    // = 150.
    money.OnBoughtSaveSlot(4, 100);
    money.OnBoughtSaveSlot(4, 100);
    EXPECT_EQ(money.GetMoneyPearl(), 150) << "a bought slot costs nothing again";
    EXPECT_FALSE(money.IsBlockedSlot(4));
    // Takes the highest open slot plus one, 4 + 1 = 5, and leaves the gap from 1 to 3 closed.
    money.model().UnlockNextGameSaveSlot();
    EXPECT_EQ(money.model().boughtSaveSlots, (std::vector<int32_t>{0, 4, 5}));
    money.OnBoughtSignalPack(2);
    money.OnBoughtSignalPack(2);
    EXPECT_TRUE(money.IsBoughtSignalPack(2));
    money.Save();
    // The whole text is compared, so key names and their order are part of the saved format. The
    // pack bought twice stands in its list once.
    EXPECT_EQ(files::ReadAllText(Synced()).value_or(""),
              R"({"Money":150,"BoughtAdditionalSlots":0,"MoneyTrade":0,"MoneyPvPDoubloon":0,)"
              R"("boughtSaveSlots":[0,4,5],"boughtSignalPistolPacks":[2]})");
}

TEST_F(CurrencyTest, AnOlderNestedRecordKeepsItsPearlsAndTheSlotsThatHoldWorlds) {
    // The nested form has no slot list, so the list is built from slot 0 and the slots with a
    // world on disk. The summary in slot 3 gives {0, 3}; slot 1 has none and stays blocked.
    WriteRecord(R"({"BoughtGame":{"Money":420,"BoughtAdditionalSlots":2}})");
    SaveWorldSummary(3);
    MoneyManager& money = MakeStore();
    EXPECT_EQ(money.GetMoneyPearl(), 420);
    EXPECT_EQ(money.model().BoughtAdditionalSlots, 2);
    EXPECT_EQ(money.model().boughtSaveSlots, (std::vector<int32_t>{0, 3}));
    EXPECT_TRUE(money.IsBlockedSlot(1));
    // Adding 0 keeps the balance at 420, and the file is read back afterwards without a call to
    // Save.
    money.AddMoneyPearl(0, false);
    EXPECT_EQ(files::ReadAllText(Synced()).value_or("").find("\"BoughtGame\""), std::string::npos)
        << "the record is written flat from then on";
    EXPECT_EQ(MakeStore().GetMoneyPearl(), 420);
}

TEST_F(CurrencyTest, AFlatRecordWithItsSlotListOpensNoFurtherSlots) {
    // Here the list is present and decides alone: the world in slot 3 does not open that slot,
    // while slot 2 is open without a world.
    WriteRecord(R"({"Money":7,"boughtSaveSlots":[0,2]})");
    SaveWorldSummary(3);
    MoneyManager& money = MakeStore();
    EXPECT_EQ(money.GetMoneyPearl(), 7);
    EXPECT_TRUE(money.IsBlockedSlot(3));
    EXPECT_FALSE(money.IsBlockedSlot(2));
}

// The slot list of the content with its unlock offer.
class SaveSlotPurchaseTest : public CurrencyTest {
protected:
    // Members are built before this body runs, so ui, manager and the store already exist. The
    // window references are set first, so the content calls get a ui that has them in place.
    SaveSlotPurchaseTest() {
        content::RegisterMenuTemplates(app());
        ui.MainMenuWindow = Window<MainMenuWindow>("MainMenuWindow");
        ui.SelectSlotWindow = Window<SelectSlotWindow>("SelectSlotWindow");
        ui.newGameConfigWindow = Window<NewGameConfigWindow>("NewGameConfigWindow");
        ui.PauseWindow = Window<PauseWindow>("PauseWindow");
        ui.SendBugReportWindow = Window<SendBugReportWindow>("SendBugReportWindow");
        content::AddMenuWindowContent(ui);
        content::AddPopupWindows(ui, canvas());
        SaveWorldSummary(0);  // a saved slot keeps the list from starting a game by itself
        // The list opens after a first step and gets two more; Row depends on allSaveList being
        // filled by then.
        app().Step();
        ui.SelectSlotWindow->OpenWindow();
        app().Step(2);
    }
    Torvane::UI::SaveSlotUI& Row(int32_t slot) { return *ui.SelectSlotWindow->allSaveList.at(slot); }
    // Presses the row's buy button and answers the offer.
    void Buy(int32_t slot, bool yes) {
        Row(slot).Button_BuySlot();
        // If the offer did not open, the answer is skipped, but just this helper returns and the
        // calling loop goes on.
        ASSERT_TRUE(ui.UnlockSaveSlotWindow->isOpen());
        if (yes)
            ui.UnlockSaveSlotWindow->Button_Yes();
        else
            ui.UnlockSaveSlotWindow->Button_No();
        app().Step(2);
    }

    // Declaration order is creation order: manager, interface, then the store, which relies on the
    // player folder set by the base constructor.
    Torvane::GameManager& manager =
        engine::SceneObject::Create("GameManager").AddComponent<Torvane::GameManager>();
    BaseUIManager& ui = engine::SceneObject::Create("UI").AddComponent<BaseUIManager>();
    MoneyManager& money = MakeStore();
};

TEST_F(SaveSlotPurchaseTest, ALockedRowShowsItsPriceAndBlocksBothButtons) {
    Torvane::UI::SaveSlotUI& locked = Row(2);
    ASSERT_TRUE(locked.IsBlocked());
    EXPECT_TRUE(locked.lockSlotContainer->activeSelf());
    EXPECT_FALSE(locked.newGameContainer->activeSelf());
    EXPECT_EQ(locked.priceUnlockSlotText->text(), "200");
    // Selecting the locked row has to switch off both buttons, or a game could be started in a
    // slot that is not paid for.
    ui.SelectSlotWindow->ClickSlotAction(2);
    EXPECT_FALSE(ui.SelectSlotWindow->newGameButton->interactable());
    EXPECT_FALSE(ui.SelectSlotWindow->continueButton->interactable());
    EXPECT_FALSE(Row(0).IsBlocked());
}

TEST_F(SaveSlotPurchaseTest, EnoughPearlsBuyTheSlotAndTooFewOrNoBuyNothing) {
    struct Case {
        int32_t pearls;
        bool yes;
        bool bought;
        int32_t left;
    };
    // Slot 1 costs 100: 99 is one short, 300 is enough but declined, and 100 is spent to exactly
    // 0. The purchase comes last because the slot stays open for the rest of the test.
    for (const Case& c :
         {Case{99, true, false, 99}, Case{300, false, false, 300}, Case{100, true, true, 0}}) {
        // Overwrites the balance, so each case starts from its own amount.
        money.model().Money = c.pearls;
        Buy(1, c.yes);
        EXPECT_EQ(Row(1).IsBlocked(), !c.bought) << c.pearls << " pearls";
        EXPECT_EQ(Row(1).newGameContainer->activeSelf(), c.bought);
        EXPECT_EQ(money.GetMoneyPearl(), c.left);
        EXPECT_EQ(manager.gameState(), GameState::SelectSlotSave) << "back to the list after the offer";
    }
    EXPECT_FALSE(MakeStore().IsBlockedSlot(1)) << "the purchase is saved";
}

}  // namespace
}  // namespace ui_test
