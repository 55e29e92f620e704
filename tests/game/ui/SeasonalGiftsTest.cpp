/*
 * Checks the gifts offered at a scene start and the experience booster behind one of them. The
 * fixture keeps the managers and both popups for a whole test, while StartScene makes a new
 * interface manager, hands it the popups and steps once so that it can make its offers. Control
 * then passes along a chain: a booster waiting in the preferences opens first, its yes leads to
 * the Halloween gift, and the last answer returns the game to InGame.
 */
#include <gtest/gtest.h>

#include "engine/storage/Preferences.hpp"
#include "game/core/GameManager.hpp"
#include "game/core/settings/LocalDateTime.hpp"
#include "game/guided/ChristmasManager.hpp"
#include "game/guided/z_HalloweenManager.hpp"
#include "game/monetization/shop/ShopManager.hpp"
#include "game/monetization/z_EconomyManager.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "game/ui/windows/GiftWindows.hpp"
#include "game/utils/files/z_FileSystemManager.hpp"
#include "tests/game/ui/UiTestWorld.hpp"

namespace ui_test {
namespace {

using Torvane::GameState;

// The gifts a scene start offers: the notification's booster, then the yearly Halloween gift.
class SeasonalGiftsTest : public UiTestWorld {
protected:
    // The game starts out InGame, the state the cases expect again once the popups are answered.
    SeasonalGiftsTest() {
        z_FileSystemManager::Instance()->SetPlayerFolder("Gifts01");
        manager.SetGameState(GameState::InGame);
    }
    // A scene start: a new interface manager with the two gift popups.
    BaseUIManager& StartScene() {
        BaseUIManager& ui = engine::SceneObject::Create("UI").AddComponent<BaseUIManager>();
        // Each new manager gets the same two popups, so a test can follow them across several
        // scene starts.
        ui.GiftExpBoosterWindow = engine::Ref<GiftExpBoosterWindow>(booster);
        ui.HalloweenGiftWindow = engine::Ref<PopupWindow>(halloweenGift);
        app().Step();
        return ui;
    }
    static int32_t ThisYear() { return LocalDateTime::Now().LocalYear(); }

    Torvane::GameManager& manager =
        engine::SceneObject::Create("GameManager").AddComponent<Torvane::GameManager>();
    ShopManager& shop = engine::SceneObject::Create("Shop").AddComponent<ShopManager>();
    z_EconomyManager& economy = engine::SceneObject::Create("Economy").AddComponent<z_EconomyManager>();
    Torvane::z_HalloweenManager& halloween =
        engine::SceneObject::Create("Halloween").AddComponent<Torvane::z_HalloweenManager>();
    ChristmasManager& christmas = engine::SceneObject::Create("Christmas").AddComponent<ChristmasManager>();
    GiftExpBoosterWindow& booster = Window<GiftExpBoosterWindow>("GiftExpBoosterWindow");
    PopupWindow& halloweenGift = Window<PopupWindow>("HalloweenGiftWindow");
};

TEST_F(SeasonalGiftsTest, TheBoosterComesFirstAndItsOkLeadsToTheHalloweenGift) {
    halloween.model().active = true;
    // The preference must be there before the scene starts, because the offer is made in that
    // step. The key is removed as the popup opens, not when it is answered.
    engine::CurrentPreferences().SetInt("giveExpBoostMult", 5);
    StartScene();
    ASSERT_TRUE(booster.isOpen());
    EXPECT_FALSE(halloweenGift.isOpen());
    EXPECT_EQ(booster.multiplier, 5);
    EXPECT_EQ(manager.gameState(), GameState::GiftUser);
    EXPECT_FALSE(engine::CurrentPreferences().HasKey("giveExpBoostMult")) << "offered once";

    booster.Button_Yes();
    EXPECT_EQ(ShopManager::ExpBoostMultiply(), 5);
    ASSERT_TRUE(halloweenGift.isOpen());
    // Declining still uses up this year's gift: lastYearEvent becomes the current year, which
    // rules out another offer until the year changes.
    halloweenGift.Button_No();
    EXPECT_EQ(manager.gameState(), GameState::InGame);
    EXPECT_EQ(halloween.model().lastYearEvent, ThisYear()) << "either answer takes the gift";
    EXPECT_FALSE(halloween.model().canUserGetGift);
}

TEST_F(SeasonalGiftsTest, ACancelledBoosterSkipsTheHalloweenGiftUntilTheNextSceneStart) {
    halloween.model().active = true;
    engine::CurrentPreferences().SetInt("giveExpBoostMult", 2);
    StartScene();
    // A no leaves the factor at 1, gives no booster and returns to InGame without opening the
    // second popup.
    booster.Button_No();
    EXPECT_FALSE(halloweenGift.isOpen());
    EXPECT_EQ(manager.gameState(), GameState::InGame);
    EXPECT_EQ(ShopManager::ExpBoostMultiply(), 1);

    // The booster's key is already gone, so this start goes straight to the Halloween gift, which
    // the cancelled booster had not used up.
    StartScene();
    EXPECT_TRUE(halloweenGift.isOpen());
    EXPECT_EQ(manager.gameState(), GameState::GiftUser);
}

TEST_F(SeasonalGiftsTest, TheHalloweenGiftIsOfferedOncePerCalendarYearWhileTheEventIsOn) {
    // An inactive event offers nothing, even with no year recorded. While it is active, a recorded
    // year of 0 or last year allows the gift, and the current year blocks it.
    const struct {
        bool active;
        int32_t lastYear;
        bool offered;
    } cases[] = {{false, 0, false}, {true, 0, true}, {true, ThisYear() - 1, true}, {true, ThisYear(), false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lastYear);
        // Both fields are set on every pass, so no case depends on the one before.
        halloween.model().active = c.active;
        halloween.model().lastYearEvent = c.lastYear;
        EXPECT_EQ(halloween.CanShowGiftWindow(), c.offered);
    }
}

TEST_F(SeasonalGiftsTest, TheChristmasCustomizationsUnlockAtASceneStartOffTheIslands) {
    christmas.model().active = true;
    // An active event is not enough: the start on an island leaves the customizations locked, and
    // the next start off it unlocks them.
    manager.IsIsland = true;
    StartScene();
    EXPECT_FALSE(christmas.model().unlockFreeCustomization);
    manager.IsIsland = false;
    StartScene();
    EXPECT_TRUE(christmas.model().unlockFreeCustomization);
}

TEST_F(SeasonalGiftsTest, ASecondBoosterExtendsTheFirstAndTakesOverItsFactor) {
    int changes = 0;
    ShopManager::ExperienceMultiplayerChanged().Subscribe([&changes] { ++changes; });
    // The expiry is stored in whole ticks: compare from the last whole second before the calls.
    const auto before = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
    // 86400 seconds are 24 hours, so two calls must reach at least 48 hours from the start. The
    // durations add up, but the factor does not: 5 replaces 2. Each call raises the change event
    // once.
    ShopManager::SetExpirienceMultiplayer(2, 86400);
    ShopManager::SetExpirienceMultiplayer(5, 86400);
    EXPECT_EQ(ShopManager::ExpBoostMultiply(), 5);
    EXPECT_GE(ShopManager::ExpBoostExpired(), before + std::chrono::hours(48));
    EXPECT_EQ(changes, 2);
}

}  // namespace
}  // namespace ui_test
