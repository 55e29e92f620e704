/*
 * Checks the two mannequins on the trader's raft: which one is shown, what it wears, and who pays
 * when the worn item is bought. A test puts an item on through GenerateTradeCustomization or
 * LoadCustomizationItem, calls Settle because the mannequins are made by requests that answer
 * later, and then reads GetCurrentTradeItem, which is null when nothing is for sale. Purchases go
 * through the mannequin's DummyInteractionObject and are judged by the local purse, the player's
 * bought list and whether the item is gone.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/player/PlayerBodies.hpp"
#include "content/trade/TradeContent.hpp"
#include "engine/core/SceneObject.hpp"
#include "game/core/assets/AssetsPreloader.hpp"
#include "game/monetization/MoneyManager.hpp"
#include "game/monetization/MoneyManagerNetView.hpp"
#include "game/player/PlayerSpawner.hpp"
#include "game/trade/DummyInteractionObject.hpp"
#include "game/trade/DummyTrade.hpp"
#include "game/trade/TradeShipDovo.hpp"
#include "game/trade/TraderOnDovo.hpp"
#include "tests/game/world/SharkWorld.hpp"

namespace trader_mannequin_test {

// The trader's raft with both mannequins made through the preloader from the catalog, and a
// local player with both body models and a shell-pearl purse.
class TraderMannequinTest : public shark_test::SharkWorldTest {
protected:
    // The preloader receives the body assets, the trade assets and its downloader service before
    // the raft is instantiated, so the catalog is ready when the mannequins are requested from it.
    // The local player gets its own body models from InstantiateCustomization.
    TraderMannequinTest() {
        engine::App& app = world_->app();
        content::RegisterTrade(app);
        AssetsPreloader& preloader = engine::SceneObject::Create("Preloader").AddComponent<AssetsPreloader>();
        preloader.registry->customizationObjects = content::PlayerBodyAssets();
        content::AddTradeAssets(preloader);
        preloader.AddDownloaderService();
        money = engine::SceneObject::Create("Money").AddComponent<MoneyManager>();
        player = world_->Swimmer({0.0f, 0.0f, 0.0f}, true);
        player->InstantiateCustomization();
        trader = app.templates().Instantiate(content::kTradeShipDovoTemplate)->GetComponent<TraderOnDovo>();
        dummies = trader->DummyTrade;
    }

    // Lets the mannequin requests answer.
    void Settle() { StepSeconds(0.5f); }
    DummyInteractionObject& UseOf(CustomizationContainer& mannequin) {
        return *mannequin.GetComponentInChildren<DummyInteractionObject>(true);
    }

    engine::Ref<MoneyManager> money;
    engine::Ref<Player> player;
    engine::Ref<TraderOnDovo> trader;
    engine::Ref<DummyTrade> dummies;
};

TEST_F(TraderMannequinTest, TheChosenSexsMannequinWearsTheSameItemForTheSameSeed) {
    std::string first;
    // The man comes first and last with the woman between, so the last round shows both that the
    // draw is repeatable and that switching mannequins in between leaves nothing behind.
    for (SexPlayerType sex : {SexPlayerType::Male, SexPlayerType::Female, SexPlayerType::Male}) {
        dummies->GenerateTradeCustomization(sex, 17, -7);
        Settle();
        // Fatal because both mannequins are dereferenced right below.
        ASSERT_TRUE(dummies->man && dummies->woman) << "both mannequins are made";
        CustomizationContainer& shown = sex == SexPlayerType::Male ? *dummies->man : *dummies->woman;
        CustomizationContainer& hidden = sex == SexPlayerType::Male ? *dummies->woman : *dummies->man;
        EXPECT_TRUE(shown.gameObject().activeSelf());
        EXPECT_FALSE(hidden.gameObject().activeSelf());
        CustomizationItemDataContainer* item = dummies->GetCurrentTradeItem();
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(shown.GetItem(item->data.id), item) << "the item is one of the shown mannequin's";
        // Exactly the offered item is active; the mannequin's other items must all be off.
        for (const auto& worn : shown.items) EXPECT_EQ(worn->gameObject().activeSelf(), worn.get() == item);
        // The id passed as -7 must reach the shown mannequin's use object unchanged, hence the
        // comparison as a signed number.
        EXPECT_EQ(static_cast<int32_t>(UseOf(shown).id), -7);
        if (sex != SexPlayerType::Male) continue;
        if (first.empty())
            first = item->data.id;
        else
            EXPECT_EQ(item->data.id, first) << "the same seed draws the same item";
    }
}

TEST_F(TraderMannequinTest, ALoadedItemIsFoundByIdOnTheHostsMannequin) {
    struct Case {
        const char* name;
        bool canBuy;
        std::string id;
        bool isManHost;
        bool offered;
    };
    const Case cases[] = {
        {"the man's item", true, "MaleTop2", true, true},
        {"the woman's item", true, "FemaleHair3", false, true},
        {"an id no longer listed", true, "MaleHat9", true, false},
        {"bought already", false, "MaleTop2", true, false},
    };
    // The rows share one pair of mannequins, so their order matters: the unlisted id follows a row
    // that offered the woman's hair, and the expected null also proves that loading drops the
    // previous item.
    for (const Case& c : cases) {
        dummies->LoadCustomizationItem(c.canBuy, c.id, c.isManHost);
        Settle();
        CustomizationItemDataContainer* item = dummies->GetCurrentTradeItem();
        EXPECT_EQ(item != nullptr, c.offered) << c.name;
        if (item) {
            EXPECT_EQ(item->data.id, c.id) << c.name;
            EXPECT_TRUE(item->gameObject().activeSelf()) << c.name;
        }
        // An item that cannot be bought leaves both mannequins hidden, not just undressed.
        if (!c.canBuy) {
            EXPECT_FALSE(dummies->man->gameObject().activeSelf()) << c.name;
            EXPECT_FALSE(dummies->woman->gameObject().activeSelf()) << c.name;
        }
    }
}

TEST_F(TraderMannequinTest, BuyingTheWornItemSpendsItsPriceOnce) {
    struct Case {
        const char* name;
        const char* id;
        int32_t extraShells;  // beyond the price
        bool boughtBefore;
        bool pays;
    };
    const Case cases[] = {
        {"exactly the price", "MaleTop3", 0, false, true},
        {"one shell pearl short", "MaleTop2", -1, false, false},
        {"bought before", "MaleHair2", 50, true, false},
    };
    for (const Case& c : cases) {
        dummies->LoadCustomizationItem(true, c.id, true);
        Settle();
        CustomizationItemDataContainer* item = dummies->GetCurrentTradeItem();
        ASSERT_NE(item, nullptr) << c.name;
        // Price and id are copied before the press, because a paid purchase takes the item off the
        // mannequin.
        const int32_t price = item->data.priceShellPearl;
        const std::string id = item->data.id;
        // If the price were 30, the rows would start with 30, 29 and 80 shells: the first ends at
        // 0 and the others keep 29 and 80, one for want of a shell and one because the item is
        // already owned.
        money->model().MoneyTrade = price + c.extraShells;
        if (c.boughtBefore) player->OnBuyCustomization(id);
        UseOf(*dummies->man).Interact(*player, true);
        EXPECT_EQ(money->GetMoneyShell(), c.pays ? c.extraShells : price + c.extraShells) << c.name;
        EXPECT_EQ(player->IsBoughtCustomization(id), c.pays || c.boughtBefore) << c.name;
        EXPECT_EQ(dummies->GetCurrentTradeItem() == nullptr, c.pays) << c.name;
        // Puts the game back in play, so a state left by the press does not carry over into the
        // next row.
        world_->game().ChangeState(Torvane::GameState::InGame);
    }
}

TEST_F(TraderMannequinTest, AnotherPlayersRepeatedPurchaseTakesTheItemOffWhenItsKnownShellsCoverIt) {
    money->model().MoneyTrade = 500;
    Player& other =
        *world_->app().templates().Instantiate(PlayerSpawner::kPlayerTemplate)->GetComponent<Player>();
    // A local player would take the paying path of the case above; this one must be somebody
    // else's copy.
    ASSERT_FALSE(other.IsLocal());
    MoneyManagerNetView& known = other.gameObject().AddComponent<MoneyManagerNetView>();
    for (const int32_t shortBy : {1, 0}) {
        SCOPED_TRACE(shortBy);
        dummies->LoadCustomizationItem(true, "MaleTop2", true);
        Settle();
        const CustomizationItemDataContainer* item = dummies->GetCurrentTradeItem();
        ASSERT_NE(item, nullptr);
        // One shell short the item stays on; with exactly the price it comes off. The item is
        // loaded anew in both rounds, so neither depends on the other.
        known.MoneyTrade = item->data.priceShellPearl - shortBy;
        UseOf(*dummies->man).Interact(other, false);
        EXPECT_NE(dummies->GetCurrentTradeItem(), nullptr) << "only a repeated use counts";
        UseOf(*dummies->man).Interact(other, true);
        EXPECT_EQ(dummies->GetCurrentTradeItem() == nullptr, shortBy == 0);
        // The local purse and bought list stay as they were, since the other player is the buyer.
        EXPECT_EQ(money->GetMoneyShell(), 500);
        EXPECT_FALSE(player->IsBoughtCustomization("MaleTop2"));
    }
}

}  // namespace trader_mannequin_test
