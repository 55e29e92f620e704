/*
 * Checks how the money store prices slots, limits and saves balances, repairs a loaded record and
 * merges remote pack texts into its packs. The fixture gives the store one pack of each kind and
 * has it build default texts from them. Remote texts are set through RemoteConfig and take effect
 * when LoadConfigFromRemoteServer runs. A second store over the same player's files shows what was
 * really written.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "engine/core/SceneObject.hpp"
#include "game/modules/RemoteConfig.hpp"
#include "game/monetization/MoneyManager.hpp"
#include "game/utils/files/z_FileSystemManager.hpp"
#include "tests/support/TestApp.hpp"

namespace monetization_test {
namespace {

constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();

// The currency store of one player, with one pack of each kind.
class CurrencyStoreTest : public testing_support::AppTest {
protected:
    CurrencyStoreTest() {
        // Members are initialised before the constructor body, so the store already exists here
        // and its packs are filled in afterwards.
        z_FileSystemManager::Instance()->SetPlayerFolder("money_player");
        log().StartCapture();
        money._itemsPack = {{.itemPackType = ItemPackType::WOOD_PACK,
                             .PackItems = {{Torvane::ItemType::Planks, 20}},
                             .pricePack = 50}};
        // The 300 pearls and the bonus of 30 make the total of 330 that a later test expects.
        money.pearlPacks = {{PerlsPackShopType::Pearls_2, false, true, 300, 30}};
        // In order: not a top sale, visible, 150 pearls, a bonus of 30 and a price of 200. The
        // total is 150 + 30 = 180.
        money._exchangePacks = {{ShellPearlsPackShopType::Exchange_ShellPearl_3, false, true, 150, 30, 200}};
        // This must follow the pack assignments, because the default remote texts are made from
        // the packs as they stand at this call.
        money.GetRemoteItemPackData();
    }

    // A store over the files of the same player, as at the next start.
    MoneyManager& NextStart() { return engine::SceneObject::Create("Money2").AddComponent<MoneyManager>(); }

    MoneyManager& money = engine::SceneObject::Create("Money").AddComponent<MoneyManager>();
};

TEST_F(CurrencyStoreTest, SaveSlotsAndExtraCellsArePricedFromTheirBasePrices) {
    EXPECT_EQ(money.GetGameSaveSlotPrice(0), 0);
    // A save slot costs 100 times its number, so slot 0 is free and slot 5 costs 500.
    EXPECT_EQ(money.GetGameSaveSlotPrice(1), 100);
    EXPECT_EQ(money.GetGameSaveSlotPrice(5), 500);
    struct Cells {
        int32_t bought;
        int32_t price;
    };
    // The price starts at 320 and grows by 160 for each cell already bought: 3 cells give 320 +
    // 480 = 800, and 9 give 320 + 1440 = 1760.
    for (const Cells c : {Cells{0, 320}, Cells{3, 800}, Cells{7, 1440}, Cells{9, 1760}}) {
        money.model().BoughtAdditionalSlots = c.bought;
        EXPECT_EQ(money.GetInventorySlotUnlockPrice(), c.price) << c.bought << " cells bought";
    }
}

TEST_F(CurrencyStoreTest, BalancesStopAtThe32BitLimitsAndPearlsAtZero) {
    struct Case {
        const char* what;
        // Pointers to members let one table drive the add and claim methods of several currencies,
        // which share a signature.
        void (MoneyManager::*change)(int32_t, bool);
        int32_t (MoneyManager::*balance)();
        int32_t start;
        int32_t count;
        int32_t expected;
    };
    // Claiming subtracts, so 30 - 50 stops at 0 for pearls but gives -20 for shells. Claiming kMin
    // adds 2147483648, a value that 32 bits cannot hold after negation, so the sum has to be
    // formed in a wider type before it is cut: 1 - kMin is past the top and becomes kMax.
    for (const Case& c :
         {Case{"pearls over the top", &MoneyManager::AddMoneyPearl, &MoneyManager::GetMoneyPearl, kMax - 5,
               10, kMax},
          Case{"pearls claimed past 0", &MoneyManager::ClaimMoneyPearl, &MoneyManager::GetMoneyPearl, 30, 50,
               0},
          Case{"pearls claimed by a negative count", &MoneyManager::ClaimMoneyPearl,
               &MoneyManager::GetMoneyPearl, kMax, kMin, kMax},
          Case{"shells below 0", &MoneyManager::ClaimMoneyShell, &MoneyManager::GetMoneyShell, 30, 50, -20},
          Case{"shells past the bottom", &MoneyManager::ClaimMoneyShell, &MoneyManager::GetMoneyShell,
               kMin + 5, 10, kMin},
          Case{"shells claimed by the lowest count", &MoneyManager::ClaimMoneyShell,
               &MoneyManager::GetMoneyShell, 1, kMin, kMax},
          Case{"doubloons over the top", &MoneyManager::AddMoneyPvPDoubloon,
               &MoneyManager::GetMoneyPvPDoubloon, kMax, kMax, kMax}}) {
        money.model() = {};
        // All three currencies get the same start value, so a case need not say which field its
        // getter reads.
        money.model().Money = money.model().MoneyTrade = money.model().MoneyPvPDoubloon = c.start;
        (money.*c.change)(c.count, false);
        EXPECT_EQ((money.*c.balance)(), c.expected) << c.what;
    }
}

TEST_F(CurrencyStoreTest, ABalanceChangeIsOnDiskAtOnce) {
    // No step or explicit save comes between the changes and the second store, so 120 - 20 = 100
    // must already be in the files.
    money.AddMoneyPearl(120, true);
    money.ClaimMoneyPearl(20, true);
    EXPECT_EQ(NextStart().GetMoneyPearl(), 100);
}

TEST_F(CurrencyStoreTest, ALoadedRecordKeepsItsCellsWithinTenAndDropsNegativeSlots) {
    // The record is written straight to the file, past the store's own limits, and has to be there
    // before the next store loads it.
    z_FileSystemManager::Required().GetFileSystem(z_FileSystemType::PlayerSynced).SaveSync("Money.json", [] {
        BoughtGame record;
        record.Money = 7;
        record.BoughtAdditionalSlots = 250;
        record.boughtSaveSlots = {-3, 0, 2};
        record.boughtSignalPistolPacks = {-1, 4};
        return record;
    }());
    MoneyManager& loaded = NextStart();
    // 250 cells are cut to 10. In the lists just the negative entries go; 0 is a valid slot and
    // stays.
    EXPECT_EQ(loaded.model().BoughtAdditionalSlots, 10);
    EXPECT_EQ(loaded.model().boughtSaveSlots, (std::vector<int32_t>{0, 2}));
    EXPECT_EQ(loaded.model().boughtSignalPistolPacks, (std::vector<int32_t>{4}));
    EXPECT_EQ(loaded.GetMoneyPearl(), 7);
}

TEST_F(CurrencyStoreTest, TheRemoteExchangePackTakesPriceAmountAndBonus) {
    // Pack type 3 matches the authored pack. The text also flips isTopSale and visible, so a merge
    // that copied the whole pack would fail the last two checks.
    RemoteConfig::SetVariables(
        {{"Shop_ShellPearlPack",
          R"([{"packType":3,"isTopSale":true,"visible":false,"countPearls":100,"bonus":20,"price":250}])"}});
    money.LoadConfigFromRemoteServer();
    const ShellPearlsPack& pack = *money.GetShellPearlPack(ShellPearlsPackShopType::Exchange_ShellPearl_3);
    EXPECT_EQ(pack.price, 250);
    EXPECT_EQ(pack.countPearls, 100);
    EXPECT_EQ(pack.bonus, 20);
    EXPECT_TRUE(pack.visible) << "only price, amount and bonus are taken";
    EXPECT_FALSE(pack.isTopSale);
}

TEST_F(CurrencyStoreTest, ARemoteItemPackChangesOnlyItsPrice) {
    // Item pack type 5 is the wood pack. Every other value in the text differs from the authored
    // one, so any field copied besides the price, which goes from 50 to 75, would show.
    RemoteConfig::SetVariables(
        {{"Shop_ItemsPack", R"([{"itemPackType":5,"PackItems":[{"ItemType":2,"count":99}],"pricePack":75,)"
                            R"("playerLevelNeed":12,"isTopSale":true}])"}});
    money.LoadConfigFromRemoteServer();
    const ItemsPack& pack = *money.GetPack(ItemPackType::WOOD_PACK);
    EXPECT_EQ(pack.pricePack, 75);
    EXPECT_EQ(pack.playerLevelNeed, 0);
    ASSERT_EQ(pack.PackItems.size(), 1u);
    EXPECT_EQ(pack.PackItems[0].count, 20);
}

TEST_F(CurrencyStoreTest, RemoteTextsThatDoNotFitOrCarryNegativeAmountsChangeNothing) {
    struct Case {
        const char* text;
        const char* logged;
        engine::LogLevel level;
    };
    // The text null is valid JSON but no array, so it gets the same message as the broken text.
    // The last three cases each make a single field negative, which shows that one bad amount
    // rejects the whole entry, its valid fields included.
    for (const Case& c :
         {Case{"null", "not a JSON array", engine::LogLevel::Error},
          Case{"{oops", "not a JSON array", engine::LogLevel::Error},
          Case{R"([{"packType":"three","price":1}])", "does not hold packs", engine::LogLevel::Error},
          Case{R"([{"packType":3,"countPearls":100,"bonus":20,"price":-250}])", "negative",
               engine::LogLevel::Warning},
          Case{R"([{"packType":3,"countPearls":-1,"bonus":20,"price":250}])", "negative",
               engine::LogLevel::Warning},
          Case{R"([{"packType":3,"countPearls":100,"bonus":-20,"price":250}])", "negative",
               engine::LogLevel::Warning}}) {
        // Without this, a message left by an earlier case could satisfy the log check of the
        // current one.
        log().ClearCapture();
        // Both variables get the same text, so each case tries the exchange packs and the pearl
        // packs together.
        RemoteConfig::SetVariables({{"Shop_ShellPearlPack", c.text}, {"Shop_PearlPack", c.text}});
        money.LoadConfigFromRemoteServer();
        const ShellPearlsPack& exchange =
            *money.GetShellPearlPack(ShellPearlsPackShopType::Exchange_ShellPearl_3);
        EXPECT_EQ(exchange.price, 200) << c.text;
        EXPECT_EQ(exchange.GetTotalShellPearls(), 180) << c.text;
        EXPECT_EQ(money.GetPearlsPack(PerlsPackShopType::Pearls_2)->GetTotalPearls(), 330) << c.text;
        EXPECT_TRUE(log().Contains(c.logged, c.level)) << c.text;
    }
}

TEST_F(CurrencyStoreTest, TheDefaultTextsAreMadeFromThePacksAndChangeNothingWhenApplied) {
    EXPECT_NE(money._defaultExchangePackRemote.find("\"price\":200"), std::string::npos)
        << money._defaultExchangePackRemote;
    RemoteConfig::SetVariables({});
    // The price is spoiled on purpose; otherwise the check for 200 would pass even if the load did
    // nothing.
    money._exchangePacks[0].price = 1;
    money.LoadConfigFromRemoteServer();
    EXPECT_EQ(money.GetShellPearlPack(ShellPearlsPackShopType::Exchange_ShellPearl_3)->price, 200)
        << "the default text holds the authored price";
    // A kind that no pack was authored for yields null, so callers must test the result unless
    // they know the pack exists.
    EXPECT_EQ(money.GetPack(ItemPackType::SIGNAL_PACK), nullptr);
    EXPECT_FALSE(log().Contains("remote variable", engine::LogLevel::Warning));
}

}  // namespace
}  // namespace monetization_test
