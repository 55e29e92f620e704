/*
 * Tests the stat bars, the level title and the touch button of the game screen. The first fixture
 * builds the bars with short English texts, so that the title can be compared as a whole string.
 * The level bar takes the level from the local player and the booster from its own fields, which
 * it fills from the shop; several tests set these directly and ask for the text without waiting
 * for a frame. The touch button is driven by pointer events, and its effect is read from the
 * shared virtual input.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "engine/input/VirtualInput.hpp"
#include "engine/text/Localization.hpp"
#include "engine/ui/Slider.hpp"
#include "game/monetization/shop/ShopManager.hpp"
#include "game/monetization/z_EconomyManager.hpp"
#include "game/saveload/SaveLoadManager.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "game/ui/CharacterStatsUI.hpp"
#include "game/ui/MobileButton.hpp"
#include "game/ui/hud/LevelProgressBar.hpp"
#include "tests/game/ui/UiTestWorld.hpp"

namespace ui_test {
namespace {

using Torvane::UI::LevelProgressBar;

// The stat bars as the content builds them: groups, fills and the level bar with its text.
class HudTest : public UiTestWorld {
protected:
    HudTest() {
        // The multiplier goes into {0} and the amount of time into {1}. Each unit has its own
        // text, so the letter in the result tells which unit was chosen.
        engine::Localization::Current().AddLanguage({"en", "English"},
                                                    {{"LevelProgressBar.Title", "Level {0}"},
                                                     {"LevelProgressBar/MaxLevel", "MAX"},
                                                     {"LevelProgressBar/LeftBonus/Days", "x{0} {1}d"},
                                                     {"LevelProgressBar/LeftBonus/Hours", "x{0} {1}h"},
                                                     {"LevelProgressBar/LeftBonus/Minutes", "x{0} {1}m"},
                                                     {"LevelProgressBar/LeftBonus/Seconds", "x{0} {1}s"}});
        engine::Localization::Current().SetLanguage("en");
        stats.health = Group("Health");
        // The normal and the poisoned fill share one group, so showing or hiding the group affects
        // both.
        stats.healthBar = FillOf(*stats.health);
        stats.healthBarPoisoned = FillOf(*stats.health);
        stats.food = Group("Food");
        stats.foodBar = FillOf(*stats.food);
        stats.water = Group("Water");
        stats.waterBar = FillOf(*stats.water);
        engine::SceneObject& level = engine::SceneObject::Create("Level");
        bar = &level.AddComponent<LevelProgressBar>();
        bar->levelSlider = engine::Ref<engine::ui::Slider>(level.AddComponent<engine::ui::Slider>());
        bar->levelText = engine::Ref<engine::ui::Text>(level.AddComponent<engine::ui::Text>());
        stats.LevelProgressBar = engine::Ref<LevelProgressBar>(*bar);
    }
    static engine::Ref<engine::SceneObject> Group(const std::string& name) {
        return engine::Ref<engine::SceneObject>(engine::SceneObject::Create(name));
    }
    // Creates the image as a child of the group and sets the filled type, since the tests read a
    // bar's length from its fill amount.
    static engine::Ref<engine::ui::Image> FillOf(engine::SceneObject& group) {
        auto& image =
            engine::SceneObject::Create("Fill", &group.transform()).AddComponent<engine::ui::Image>();
        image.SetType(engine::ui::ImageType::Filled);
        return engine::Ref<engine::ui::Image>(image);
    }

    CharacterStatsUI& stats = engine::SceneObject::Create("Stats").AddComponent<CharacterStatsUI>();
    // Points to the same component as stats.LevelProgressBar and does not own it.
    LevelProgressBar* bar = nullptr;
};

TEST_F(HudTest, TheWorldOptionsChooseWhichBarsShow) {
    struct Case {
        bool hungryThirst;
        bool unlockAllLevels;
    };
    // One set of bars goes through all three cases, so the last one also proves that food and
    // water come back after the second case hid them. The level bar disappears only when all
    // levels are unlocked.
    for (const Case c : {Case{true, false}, Case{false, false}, Case{true, true}}) {
        SCOPED_TRACE(testing::Message() << c.hungryThirst << c.unlockAllLevels);
        GameConfig options = SurvivalGameConfig();
        options.HungryThirst = c.hungryThirst;
        options.UnlockAllLevels = c.unlockAllLevels;
        stats.UpdateView(options);
        EXPECT_TRUE(stats.health->activeSelf());
        EXPECT_EQ(stats.food->activeSelf(), c.hungryThirst);
        EXPECT_EQ(stats.water->activeSelf(), c.hungryThirst);
        EXPECT_EQ(bar->gameObject().activeSelf(), !c.unlockAllLevels);
    }
}

TEST_F(HudTest, ATweenedHealthFillHoldsTheBarUntilItEnds) {
    // The second, third and fifth values reach the food, water and level bars. All three are
    // applied at once, unlike the health change below.
    stats.SetAllStats({1.0f, 0.5f, 0.25f, 1.0f, 0.4f});
    EXPECT_FLOAT_EQ(stats.foodBar->fillAmount(), 0.5f);
    EXPECT_FLOAT_EQ(stats.waterBar->fillAmount(), 0.25f);
    EXPECT_FLOAT_EQ(bar->levelSlider->value(), 0.4f);

    // The change is to take one second. After 0.5 s it is still under way, above its target of
    // 0.2; after 1.1 s it has ended and the flag is cleared.
    stats.SetHealthSmooth(0.2f, 1.0f);
    EXPECT_TRUE(stats.isHealthAnimNow);
    StepSeconds(0.5f);
    EXPECT_TRUE(stats.isHealthAnimNow);
    EXPECT_GT(stats.healthBar->fillAmount(), 0.2f);
    // Both health fills move together, so that switching between the normal and the poisoned look
    // would not make the bar jump.
    EXPECT_FLOAT_EQ(stats.healthBar->fillAmount(), stats.healthBarPoisoned->fillAmount());
    StepSeconds(0.6f);
    EXPECT_FALSE(stats.isHealthAnimNow);
    EXPECT_FLOAT_EQ(stats.healthBar->fillAmount(), 0.2f);
    EXPECT_FLOAT_EQ(stats.healthBarPoisoned->fillAmount(), 0.2f);
}

TEST_F(HudTest, TheLevelTitleHasTheMaximumMarkOnlyAtTheTopLevel) {
    Player& player = SpawnLocalPlayer();
    // The two levels lie on either side of the limit: 24 gives the plain title and 25 appends the
    // mark.
    for (const auto& [level, text] : {std::pair{24, "Level 24"}, std::pair{25, "Level 25 MAX"}}) {
        player.Stats->lvl = level;
        // The result is optional, and an absent text is compared as an empty string, which matches
        // no expected title.
        EXPECT_EQ(bar->GetNewText().value_or(""), text);
    }
}

TEST_F(HudTest, ABoostersTimeLeftReadsInItsLargestWholeUnit) {
    bar->expMultiplayer = 2;
    struct Case {
        int32_t secondsLeft;
        const char* text;
    };
    // The amount is cut off, not rounded. 90000 s is 25 hours and reads as 1 day; 86399 s is one
    // second short of a day and reads as 23 hours. Likewise 60 s is already 1 minute, while 59 s
    // is still given in seconds.
    for (const Case c : {Case{90000, "x2 1d"}, Case{86399, "x2 23h"}, Case{3599, "x2 59m"}, Case{60, "x2 1m"},
                         Case{59, "x2 59s"}, Case{1, "x2 1s"}})
        EXPECT_EQ(bar->ConvertTimeToStr(c.secondsLeft), c.text) << c.secondsLeft;
}

TEST_F(HudTest, ARunOutBoosterIsEndedAtTheShopAndLeavesTheTitleAlone) {
    Player& player = SpawnLocalPlayer();
    player.Stats->lvl = 3;
    engine::SceneObject::Create("Shop").AddComponent<ShopManager>();
    engine::SceneObject::Create("Economy").AddComponent<z_EconomyManager>();
    // 25 hours leave an hour to spare above a full day, so the time the test itself takes cannot
    // turn "1d" into "23h".
    ShopManager::SetExpirienceMultiplayer(3, 90000);
    // The bar works with its own copy of the multiplier and the expiry date, so it has to be
    // refreshed after the shop changes.
    bar->UpdateExpMultiplayerData();
    EXPECT_EQ(bar->GetNewText().value_or(""), "Level 3 x3 1d");

    // The expiry is moved to the present in both places, the shop's record and the bar's copy,
    // because the bar is not refreshed again here.
    ShopManager::SetExpBoostExpired(std::chrono::system_clock::now());
    bar->expExpiredDate = std::chrono::system_clock::now();
    // Asking for the text is what ends the booster: this call notices the expiry, and the
    // multiplier of 1 in the shop and in the bar is its result. The title is already right on this
    // first call.
    EXPECT_EQ(bar->GetNewText().value_or(""), "Level 3");
    EXPECT_EQ(ShopManager::ExpBoostMultiply(), 1);
    EXPECT_EQ(bar->expMultiplayer, 1);
    EXPECT_EQ(bar->GetNewText().value_or(""), "Level 3");
}

TEST_F(HudTest, WithoutALocalPlayerTheLevelTextIsLeftAsItIs) {
    // No player is spawned in this test. The frames that follow must leave the text alone and not
    // blank it or show a level of zero.
    bar->levelText->SetText("Level 7");
    StepSeconds(0.5f);
    EXPECT_EQ(bar->levelText->text(), "Level 7");
}

// A touch button with its two looks as its first two children.
class HudButtonTest : public UiTestWorld {
protected:
    // The children are created in the order in which Filling takes them: first the normal look,
    // then the pressed one. Filling is called last, when both exist.
    HudButtonTest() {
        engine::SceneObject& object = engine::SceneObject::Create("Jump");
        engine::SceneObject::Create("Normal", &object.transform());
        engine::SceneObject::Create("Pressed", &object.transform()).SetActive(false);
        button = &object.AddComponent<MobileButton>();
        button->ButtonHandler = "Jump";
        button->Filling();
    }
    // Asks the shared input and not the button, because this is the state that the rest of the
    // game reacts to.
    static bool Held() { return engine::VirtualInput::Current().GetButton("Jump"); }

    MobileButton* button = nullptr;
    engine::ui::PointerEventData data;
};

TEST_F(HudButtonTest, FillingTakesTheLooksAndAPressSwapsThem) {
    ASSERT_TRUE(button->normal);
    ASSERT_TRUE(button->pressed);
    EXPECT_EQ(button->normal->name(), "Normal");
    EXPECT_EQ(button->pressed->name(), "Pressed");
    button->OnPointerDown(data);
    EXPECT_TRUE(button->isPressed);
    EXPECT_FALSE(button->normal->activeSelf());
    EXPECT_TRUE(button->pressed->activeSelf());
    button->OnPointerUp(data);
    EXPECT_FALSE(button->isPressed);
    EXPECT_TRUE(button->normal->activeSelf());
    EXPECT_FALSE(button->pressed->activeSelf());
    EXPECT_FALSE(Held());
}

TEST_F(HudButtonTest, EachReleaseModeLetsGoOnlyAtItsOwnMoment) {
    struct Case {
        MobileTypeButtonEvent mode;
        bool heldAfterUp;
        bool heldAfterClick;
    };
    // A tap arrives as down, up and click, in that order. The first mode lets go on up and the
    // second on click, so it is still held in between. The third lets go on neither.
    for (const Case c :
         {Case{MobileTypeButtonEvent::PointerDownUp, false, false},
          Case{MobileTypeButtonEvent::Click, true, false}, Case{MobileTypeButtonEvent::None, true, true}}) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        button->MobileTypeButton = c.mode;
        button->OnPointerDown(data);
        button->OnPointerUp(data);
        EXPECT_EQ(Held(), c.heldAfterUp);
        button->OnPointerClick(data);
        EXPECT_EQ(Held(), c.heldAfterClick);
        // The virtual input outlives a case, and the last mode leaves its button held, so it is
        // reset here to keep that out of later checks.
        engine::VirtualInput::Current().ResetButton("Jump");
    }
}

TEST_F(HudButtonTest, DeactivatingHidesTheButtonAndResetsItsVirtualButton) {
    // In this mode only a click would let go, and none is sent, so the release seen below can come
    // only from the deactivation. Without it, a button hidden under the finger would stay held.
    button->MobileTypeButton = MobileTypeButtonEvent::Click;
    button->OnPointerDown(data);
    button->OnDeactivate();
    EXPECT_FALSE(button->gameObject().activeSelf());
    EXPECT_FALSE(button->isPressed);
    EXPECT_FALSE(Held());
}

}  // namespace
}  // namespace ui_test
