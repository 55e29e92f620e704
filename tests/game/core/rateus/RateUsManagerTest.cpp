/*
 * Covers two things: the prompt that asks players for a rating, and the choice of address for a
 * remotely configurable link. For the prompt, a craft event makes the manager check level, play
 * time, pause and prompts already shown, and the popup's answer then updates the saved data and
 * may open the store. Addresses the app opens are collected in a list by the fixture, so no
 * browser is involved. The link tests set the platform and remote variables, then compare the
 * address returned.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "content/scenes/SettingsWindowLayout.hpp"
#include "engine/core/App.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/core/links/GameRemoteURL.hpp"
#include "game/core/rateus/RateUsManager.hpp"
#include "game/modules/RemoteConfig.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "game/ui/slots/CraftSlotInfoUI.hpp"
#include "tests/support/TestApp.hpp"

namespace rate_us_test {
namespace {

class RateUsManagerTest : public testing_support::AppTest {
protected:
    RateUsManagerTest() {
        engine::SceneObject& root = engine::ui::CreateUiObject("Interface");
        ui_ = &root.AddComponent<BaseUIManager>();
        content::AddSettingsWindows(*ui_, engine::ui::RectOf(root));
        manager_ = &engine::SceneObject::Create("RateUs").AddComponent<RateUsManager>();
        app().application().appDetailsURL = "https://store.example/details?id=";
        // Records the address instead of opening it; an empty list therefore means that nothing
        // was opened.
        app().application().openURL = [this](const std::string& url) { opened_.push_back(url); };
        app().Step();
    }
    // Gives the manager's live data, so tests can set play time and counters directly instead of
    // running for hours.
    RateUsData& data() { return manager_->model(); }
    RateUsPopup& popup() { return *ui_->RateUsPopup; }
    // A craft at this much play time; true when it brought the prompt, which is then closed.
    bool CraftAt(float seconds) {
        data().totalTimePlayed = seconds;
        // The manager reacts while the event is raised, so the popup can be checked before the
        // next frame.
        Torvane::UI::Slots::CraftSlotInfoUI::ItemCrafted().Raise(Torvane::UI::Database::BaseItem{}, 1);
        const bool shown = popup().isOpen();
        if (shown) popup().Button_Close();
        // The frame may add to the play time, which does no harm because the next call overwrites
        // it.
        app().Step();
        return shown;
    }
    void RateWith(int32_t stars) {
        // Opens the dialog directly, without the level and play time that a craft needs.
        manager_->ShowRateUsDialog();
        popup().SetRate(stars);
        popup().Rate();
    }

    BaseUIManager* ui_ = nullptr;
    RateUsManager* manager_ = nullptr;
    std::vector<std::string> opened_;
};

TEST_F(RateUsManagerTest, PromptsComeAfterLevelAndPlayTimeWithAPauseAndAtMostTwiceARun) {
    EXPECT_FALSE(CraftAt(5000.0f)) << "not before the level";
    manager_->OnPlayerLevelChanged(5);
    EXPECT_FALSE(CraftAt(5000.0f));
    // Level 5 was still refused with plenty of play time, so 6 is the first level that allows a
    // prompt.
    manager_->OnPlayerLevelChanged(6);
    data().nextShowPopup = 1200.0f;
    EXPECT_FALSE(CraftAt(1199.0f));
    EXPECT_TRUE(CraftAt(1200.0f));
    // The prompt at 1200 moves the next one to 2400, a pause of 1200 seconds.
    EXPECT_FLOAT_EQ(data().nextShowPopup, 2400.0f);
    EXPECT_FALSE(CraftAt(2399.0f)) << "none within the pause";
    EXPECT_TRUE(CraftAt(2400.0f));
    // 9000 is far beyond another pause, so the limit for the run is what holds this prompt back.
    EXPECT_FALSE(CraftAt(9000.0f)) << "no third prompt in a run";
    EXPECT_EQ(data().timesOpened, 2);
}

TEST_F(RateUsManagerTest, PlayTimeCountsUntilRated) {
    app().Step(30);
    const float counted = data().totalTimePlayed;
    EXPECT_GT(counted, 0.5f);
    data().rated = true;
    app().Step(30);
    EXPECT_FLOAT_EQ(data().totalTimePlayed, counted);
}

TEST_F(RateUsManagerTest, FewStarsThankWithoutTheStoreAndManyStarsOpenIt) {
    struct Case {
        int32_t stars;
        bool rated;
        std::vector<std::string> opened;
    };
    for (const Case& c :
         {Case{3, false, {}}, Case{4, true, {"https://store.example/details?id=com.driftwood.game"}},
          Case{5, true, {"https://store.example/details?id=com.driftwood.game"}}}) {
        // Clears the rating left by the previous case; opened_ belongs to the fixture and has to
        // be emptied separately.
        manager_->ResetSaveData();
        opened_.clear();
        RateWith(c.stars);
        EXPECT_EQ(data().rated, c.rated) << c.stars;
        EXPECT_EQ(opened_, c.opened) << c.stars;
        EXPECT_TRUE(ui_->RateUsSuccessful->isOpen()) << c.stars;
        ui_->RateUsSuccessful->CloseWindow();
        app().Step();
    }
}

TEST_F(RateUsManagerTest, TheTwentyFirstCloseStopsThePromptsAndTheTwentiethDoesNot) {
    // The two rounds below take the counter from 19 to 20 and then 21. No stars are given, so
    // rated also serves as the mark that the player is not to be asked again.
    data().timesOpened = 19;
    manager_->ShowRateUsDialog();
    popup().Button_Close();
    EXPECT_FALSE(data().rated);
    app().Step();
    manager_->ShowRateUsDialog();
    popup().Button_Close();
    EXPECT_EQ(data().timesOpened, 21);
    EXPECT_TRUE(data().rated);
}

TEST_F(RateUsManagerTest, TheAnswerIsReportedWithTheRoundedSecondsOfPlay) {
    // No frame runs before the popup closes, so the time stays at exactly 1200.5. It is reported
    // as 1200, not 1201.
    data().totalTimePlayed = 1200.5f;
    manager_->ShowRateUsDialog();
    popup().Button_Close();
    EXPECT_TRUE(log().Contains("rate_us stars=0 open=1 time=1200"));
}

TEST_F(RateUsManagerTest, AStoreAddressThatIsNoWebAddressOrIsMissingOpensNothing) {
    for (const char* address : {"", "javascript:alert(1)//", "file:///etc/passwd?"}) {
        app().application().appDetailsURL = address;
        manager_->ResetSaveData();
        RateWith(5);
        // Five stars count as a rating even when no store page could be opened.
        EXPECT_TRUE(data().rated);
        app().Step();
    }
    EXPECT_TRUE(opened_.empty());
    EXPECT_TRUE(log().Contains("No store address", engine::LogLevel::Warning));
    EXPECT_TRUE(log().Contains("only http and https addresses open", engine::LogLevel::Warning));
}

TEST_F(RateUsManagerTest, TheStarsFillUpToTheRatingAndTheRateButtonWaitsForOne) {
    manager_->ShowRateUsDialog();
    EXPECT_FALSE(popup().rateButton->activeSelf());
    popup().SetRate(3);
    ASSERT_EQ(popup().starButtons.size(), 5u);
    // Child 1 of a star button is its filled look, so the order of children in the window's layout
    // matters here. A rating of 3 fills indices 0 to 2.
    for (size_t i = 0; i < popup().starButtons.size(); ++i)
        EXPECT_EQ(popup().starButtons[i]->transform().GetChild(1).gameObject().activeSelf(), i < 3) << i;
    EXPECT_TRUE(popup().rateButton->activeSelf());
}

// On Android, whose default the links fall back to.
class GameRemoteURLTest : public testing_support::AppTest {
protected:
    GameRemoteURLTest() { app().application().platform = engine::RuntimePlatform::Android; }
};

TEST_F(GameRemoteURLTest, TheRemoteLinkCountsOnlyWhenItIsAWebAddressElseTheAndroidDefault) {
    Torvane::GameRemoteURL link;
    // The key of the remote variable comes first, then the defaults per platform; on Android the
    // third value applies.
    link.urlData = {"socialPage", "https://pc.example/page", "https://android.example/page",
                    "https://ios.example/page"};
    struct Case {
        const char* remote;  // null: the variable is absent
        const char* expected;
    };
    for (const Case& c : {Case{nullptr, "https://android.example/page"},
                          Case{"https://remote.example/page", "https://remote.example/page"},
                          Case{"HTTP://remote.example/", "HTTP://remote.example/"},
                          Case{"ftp://remote.example/", "https://android.example/page"},
                          Case{"javascript:alert(1)", "https://android.example/page"},
                          Case{"https://remote.example/a b", "https://android.example/page"}}) {
        std::map<std::string, std::string, std::less<>> variables;
        // A null entry must be skipped, since a std::string cannot be built from a null pointer.
        if (c.remote) variables.emplace("socialPage", c.remote);
        RemoteConfig::SetVariables(variables);
        EXPECT_EQ(link.GetURL(), c.expected) << (c.remote ? c.remote : "absent");
    }
    EXPECT_EQ(link.GetRemoteKey(), "socialPage");
}

}  // namespace
}  // namespace rate_us_test
