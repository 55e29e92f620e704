/*
 * Runs three kinds of ad provider through stepped frames and checks how long a show lasts, which
 * notifications it raises and when an ad counts as loaded. A test adds its provider under the
 * manager of AdsTestWorld, finishes setting it up and only then calls Start. Where the outcome
 * matters, TestAdSettings holds the answer that the simulated ad will give. SecondsOfShow then
 * steps frames until the show's task completes, while a Heard subscribed to the provider counts
 * what it raises.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/services/ads/TestAd.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/monetization/ads/z_EditorAdProvider.hpp"
#include "game/monetization/ads/z_MediationAdProvider.hpp"
#include "game/monetization/ads/z_RegionalAdProvider.hpp"
#include "tests/game/monetization/AdsTestWorld.hpp"

namespace monetization_test {
namespace {

using engine::services::ads::MediationAdManager;
using engine::services::ads::MediationAdType;
using engine::services::ads::MediationPackage;
using engine::services::ads::TestAdAnswer;
using engine::services::ads::TestAdSettings;

// A mediation package that starts and loads but never tells how a shown ad ended.
class SilentMediationPackage final : public MediationPackage {
    class Manager final : public MediationAdManager {
    public:
        bool IsReady(MediationAdType) const override { return true; }
        // Raises nothing, so a provider waiting on this manager can only end the show by its own
        // time limit.
        void Show(MediationAdType) override {}
        void SetReturnAdsEnabled(bool) override {}
        void SkipNextReturnAd() override {}
    };

public:
    void SetTestDeviceIds(std::vector<std::string>) override {}
    std::shared_ptr<MediationAdManager> BuildAdManager(Initialized initialized) override {
        // Success is reported before the manager is returned, so the caller's callback runs while
        // BuildAdManager is still on the stack.
        initialized(true, "");
        return std::make_shared<Manager>();
    }
};

// Counts each notification of a provider.
struct Heard {
    int shown = 0;
    int rewarded = 0;
    int closed = 0;
    int failed = 0;
    // The handlers hold the address of this object, so it must stay in place for as long as the
    // provider can raise.
    void Listen(z_BaseAdProvider& provider) {
        provider.onShown.Subscribe([this] { ++shown; });
        provider.onUserRewarded.Subscribe([this] { ++rewarded; });
        provider.onClosed.Subscribe([this] { ++closed; });
        provider.onShowFailed.Subscribe([this] { ++failed; });
    }
};

class AdProvidersTest : public AdsTestWorld {
protected:
    // Besides adding the child it fills the manager's own mediation reference, so it has to run
    // before Start.
    z_MediationAdProvider& Mediation() {
        z_MediationAdProvider& mediation = AddProvider<z_MediationAdProvider>("Mediation");
        manager.mediationAdProvider = engine::Ref<z_MediationAdProvider>(mediation);
        return mediation;
    }
    // Game seconds until the show ends, or -1 after `limit`.
    float SecondsOfShow(z_BaseAdProvider& provider, z_AdType type, float limit) {
        const float start = app().time().time();
        // The show is requested once and only its task is polled. With a limit of 0 no frame is
        // stepped: a show that is already done gives 0, a pending one gives -1.
        const engine::Task<> show = provider.ShowAsync(type);
        while (!show.IsCompleted() && app().time().time() - start < limit) app().Step();
        return show.IsCompleted() ? app().time().time() - start : -1.0f;
    }
};

TEST_F(AdProvidersTest, AMediationRewardedAdEndsWithItsOutcomeWithinAPollAndNeverRaisesShown) {
    struct Case {
        TestAdAnswer answer;
        int rewarded;
        int failed;
    };
    // Skip pays nothing and is no failure, Reward pays once, and Fail raises only the failure.
    for (const Case& c :
         {Case{TestAdAnswer::Skip, 0, 0}, Case{TestAdAnswer::Reward, 1, 0}, Case{TestAdAnswer::Fail, 0, 1}}) {
        SCOPED_TRACE(static_cast<int>(c.answer));
        TestAdSettings::Get().answer = c.answer;
        z_MediationAdProvider& mediation = Mediation();
        Start();
        ASSERT_TRUE(manager.initialized()) << "the local consent flow ends at once";
        ASSERT_TRUE(mediation.IsAdLoaded(z_AdType::RewardedVideo));
        Heard heard;
        heard.Listen(mediation);
        const float seconds = SecondsOfShow(mediation, z_AdType::RewardedVideo, 10.0f);
        // Above zero means that at least one frame passed; a show that never ended would give -1
        // and fail here too.
        EXPECT_GT(seconds, 0.0f);
        EXPECT_LE(seconds, 0.25f);
        EXPECT_EQ(heard.shown, 0);
        EXPECT_EQ(heard.rewarded, c.rewarded);
        EXPECT_EQ(heard.failed, c.failed);
        // Destroyed while `heard` still exists, since the subscriptions point at it, and so that
        // the next case begins with a provider of its own.
        engine::DestroyImmediate(mediation.gameObject());
    }
}

TEST_F(AdProvidersTest, AMediationShowWithoutAnyOutcomeEndsAfterAboutHalfItsGuardTime) {
    z_MediationAdProvider& mediation = Mediation();
    // Replaced before Start, so that initialisation builds its ad manager from the silent package.
    mediation.package = std::make_unique<SilentMediationPackage>();
    Start();
    // The 400 seconds lie far beyond the expected 150, so a show that hangs comes back as -1 and
    // fails the lower bound.
    const float seconds = SecondsOfShow(mediation, z_AdType::RewardedVideo, 400.0f);
    EXPECT_GT(seconds, 145.0f);
    EXPECT_LT(seconds, 155.0f);
}

TEST_F(AdProvidersTest, AMediationShowOfAnotherTypeFailsNamingTheType) {
    z_MediationAdProvider& mediation = Mediation();
    Start();
    app().Step(2);
    const engine::Task<> show = mediation.ShowAsync(z_AdType::Banner);
    // The task is already faulted when ShowAsync returns; no frame has to pass.
    ASSERT_TRUE(show.IsFaulted());
    try {
        // Result rethrows the exception that the task holds, and its text must name the argument.
        show.Result();
    } catch (const std::out_of_range& error) {
        EXPECT_NE(std::string(error.what()).find("adType"), std::string::npos);
    }
}

TEST_F(AdProvidersTest, TheRegionalNetworkHasNoAdForItsFirstMinuteThenShowsAndReplacesIt) {
    TestAdSettings::Get().answer = TestAdAnswer::Reward;
    z_RegionalAdProvider& regional = AddProvider<z_RegionalAdProvider>("Regional");
    Start();
    // 59 seconds stop just short of the minute; the 1.5 added below make 60.5 and pass it.
    StepSeconds(59.0f);
    EXPECT_FALSE(regional.IsAdLoaded(z_AdType::RewardedVideo));
    EXPECT_FALSE(regional.IsAdLoaded(z_AdType::Interstitial));
    EXPECT_GE(SecondsOfShow(regional, z_AdType::Interstitial, 0.0f), 0.0f) << "nothing held: done at once";
    StepSeconds(1.5f);
    ASSERT_TRUE(regional.IsAdLoaded(z_AdType::RewardedVideo));
    Heard heard;
    heard.Listen(regional);
    // The counts are not reset between the shows, so the total of rewards equals the number of the
    // show: 1, then 2.
    for (int show = 1; show <= 2; ++show) {
        EXPECT_GT(SecondsOfShow(regional, z_AdType::RewardedVideo, 10.0f), 0.0f);
        EXPECT_EQ(heard.rewarded, show) << "each ad is replaced by the next";
        // One frame after a show ends, the next ad must already be loaded, without another minute
        // of waiting.
        app().Step();
        ASSERT_TRUE(regional.IsAdLoaded(z_AdType::RewardedVideo));
    }
    EXPECT_EQ(heard.closed, 0) << "a destroyed ad tells nothing more";
}

TEST_F(AdProvidersTest, TheEditorProviderHasEveryTypeAndPaysOnlyFromItsRewardButton) {
    engine::SceneObject& panelObject = engine::ui::CreateUiObject("TestAd");
    auto& panel = panelObject.AddComponent<z_AdMockInEditor>();
    panel.noRewardButton =
        engine::ui::CreateUiObject("No", &engine::ui::RectOf(panelObject)).AddComponent<engine::ui::Button>();
    panel.yesRewardButton = engine::ui::CreateUiObject("Yes", &engine::ui::RectOf(panelObject))
                                .AddComponent<engine::ui::Button>();
    panel.countdownSeconds = 2.0f;
    // Called after both buttons are assigned, because it binds the buttons that the panel holds at
    // that moment.
    panel.BindButtons();
    // The panel starts hidden, so the show itself has to open it, and each case checks that it is
    // hidden again afterwards.
    panelObject.SetActive(false);
    z_EditorAdProvider& editor = AddProvider<z_EditorAdProvider>("Editor");
    editor.mockInEditorRewarded = engine::Ref<z_AdMockInEditor>(panel);
    Start();
    for (const z_AdType type : {z_AdType::RewardedVideo, z_AdType::Interstitial, z_AdType::Return})
        EXPECT_TRUE(editor.IsAdLoaded(type)) << engine::EnumName(type);

    struct Case {
        TestAdAnswer answer;
        int rewarded;
        int closed;
    };
    Heard heard;
    heard.Listen(editor);
    // A rewarded ad raises no closing and a skipped one no reward, so each case ends in exactly
    // one of the two.
    for (const Case& c : {Case{TestAdAnswer::Reward, 1, 0}, Case{TestAdAnswer::Skip, 0, 1}}) {
        TestAdSettings::Get().answer = c.answer;
        // Assignment zeroes the counts in place. The handlers still point at this object, so a
        // second Listen would count everything twice.
        heard = Heard{};
        const float seconds = SecondsOfShow(editor, z_AdType::RewardedVideo, 10.0f);
        EXPECT_NEAR(seconds, 2.0f, 0.1f) << "after the countdown";
        EXPECT_EQ(heard.shown, 1);
        EXPECT_EQ(heard.rewarded, c.rewarded);
        EXPECT_EQ(heard.closed, c.closed);
        EXPECT_FALSE(panelObject.activeSelf());
    }
}

}  // namespace
}  // namespace monetization_test
