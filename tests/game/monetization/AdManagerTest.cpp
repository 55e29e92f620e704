/*
 * Follows ad requests through the manager, from the request to the single answer the caller gets,
 * and checks the reports sent on the way. A request is either refused at once, with false, or
 * shown by a provider and answered on a later frame, so tests step the app before they read the
 * answer. Reports read as provider, placement and event, and taking them empties the list, so each
 * check sees only what happened since the last one. Further tests cover timeouts, pausing the
 * game, and values from the remote configuration.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/audio/SoundSystem.hpp"
#include "game/modules/RemoteConfig.hpp"
#include "game/monetization/z_AdPlacementApplyRemoteConfig.hpp"
#include "game/monetization/z_AdProviderApplyRemoteConfig.hpp"
#include "game/network/LobbyController.hpp"
#include "game/world/WeatherManager.hpp"
#include "tests/game/monetization/AdsTestWorld.hpp"

namespace monetization_test {
namespace {

using testing_support::RewardedPlacement;
using testing_support::ScriptedAdProvider;
using Strings = std::vector<std::string>;

// A provider whose shows fail.
class FailingAdProvider : public ScriptedAdProvider {
public:
    // Not a coroutine, so the exception leaves the call itself and not a later await. The manager
    // has to handle a failure at that point too.
    engine::Task<> ShowAsync(z_AdType) override { throw std::runtime_error("the network broke"); }
};

class AdManagerTest : public AdsTestWorld {
protected:
    z_AdPlacementRef Placement(bool ignoreTimeouts, int32_t timeout = 300) {
        z_AdPlacementRef placement = RewardedPlacement("Shop");
        placement->ignoreAllTimeouts = ignoreTimeouts;
        placement->timeoutInSeconds = timeout;
        return placement;
    }
};

TEST_F(AdManagerTest, APaidAdAnswersTrueAfterTheShowAndHoldsThePlacementUnlessItIgnoresTimeouts) {
    AddProvider("Net");
    Start();
    // The same two requests run for both kinds of placement, and only the second answer differs:
    // the placement that obeys timeouts is still held for 300 seconds.
    for (const bool ignoreTimeouts : {true, false}) {
        SCOPED_TRACE(ignoreTimeouts);
        const z_AdPlacementRef placement = Placement(ignoreTimeouts);
        Answer first;
        Request(placement, first);
        EXPECT_TRUE(first.calls.empty()) << "answered on a later frame";
        EXPECT_TRUE(manager.isAnyAdShowing());
        // Gives the scripted show enough frames to end and the answer to arrive.
        StepSeconds(0.2f);
        EXPECT_EQ(first.calls, std::vector<bool>{true});
        EXPECT_FALSE(manager.isAnyAdShowing());
        EXPECT_EQ(TakeReports(),
                  (Strings{"Net/Shop/Request", "Net/Shop/Started", "Net/Shop/PlayerRewarded"}));

        Answer second;
        Request(placement, second);
        StepSeconds(0.2f);
        EXPECT_EQ(second.calls, std::vector<bool>{ignoreTimeouts});
        EXPECT_EQ(TakeReports().back(),
                  ignoreTimeouts ? "Net/Shop/PlayerRewarded" : "Net/Shop/FailedShowPlacementTimeout");
    }
}

TEST_F(AdManagerTest, RefusalsAnswerFalseAtOnceWithOneReport) {
    ScriptedAdProvider& net = AddProvider("Net");
    const z_AdPlacementRef placement = Placement(true);
    Answer early;
    // Asked before Start, so no provider is chosen yet and the reports begin with an empty
    // provider name.
    Request(placement, early);
    EXPECT_EQ(early.calls, std::vector<bool>{false});
    EXPECT_EQ(TakeReports(), (Strings{"/Shop/Request", "/Shop/FailedShowNotInitialized"}));

    Start();
    ScriptedAdProvider& second = AddProvider("Second");
    // Added after Start, so the test has to enter the provider in the manager's list itself.
    manager.providers.emplace_back(second);
    // The refusal for unloaded ads is reported under the provider used last. Setting it to Second
    // shows that a failed search does not change it.
    manager.lastUsedProvider = engine::Ref<z_BaseAdProvider>(second);
    net.loaded = false;
    second.loaded = false;
    Answer unloaded;
    Request(placement, unloaded);
    EXPECT_EQ(unloaded.calls, std::vector<bool>{false});
    EXPECT_EQ(manager.lastUsedProvider.get(), &second) << "kept as it was";
    EXPECT_EQ(TakeReports().back(), "Second/Shop/FailedShowNotLoaded");

    // Now an ad is ready, so the interstitial is refused only because of the player's premium
    // status. A rewarded placement is not stopped by that.
    net.loaded = true;
    placement->type = z_AdType::Interstitial;
    Answer interstitial;
    Request(placement, interstitial);
    EXPECT_EQ(interstitial.calls, std::vector<bool>{false});
    EXPECT_EQ(TakeReports().back(), "Net/Shop/FailedShowPremiumPlayer");

    placement->enabled = false;
    Answer disabled;
    Request(placement, disabled);
    EXPECT_EQ(disabled.calls, std::vector<bool>{false});
    EXPECT_TRUE(TakeReports().empty()) << "not even the request";
    // Covers the whole test: none of the four refusals reached a show.
    EXPECT_EQ(net.shows, 0);
}

TEST_F(AdManagerTest, ARequestDuringAnAdIsRefusedUnreportedAndLeavesTheAdOnScreenAlone) {
    AddProvider("Net");
    Start();
    const z_AdPlacementRef shop = Placement(true);
    const z_AdPlacementRef other = RewardedPlacement("Other");
    Answer first;
    Answer during;
    Request(shop, first);
    // Drops the reports of the first request, so the empty list below speaks only for the second.
    TakeReports();
    Request(other, during);
    EXPECT_EQ(during.calls, std::vector<bool>{false});
    EXPECT_TRUE(TakeReports().empty());
    // If the refused request replaced this, the ad on screen would be settled for the wrong
    // placement.
    EXPECT_EQ(manager.lastUsedPlacement, shop);
    StepSeconds(0.2f);
    EXPECT_EQ(first.calls, std::vector<bool>{true});
}

TEST_F(AdManagerTest, AClosedAdPaysNothingAndLeavesTheTimeoutAFailedShowRestartsIt) {
    ScriptedAdProvider& net = AddProvider("Net");
    Start();
    // The show ends normally but without a reward, as when the player closes the ad early.
    net.watch = [] { return false; };
    const z_AdPlacementRef placement = Placement(false, 120);
    const float before = manager.GetTimeout(*placement).willAvailableTime;
    Answer closed;
    Request(placement, closed);
    StepSeconds(0.2f);
    EXPECT_EQ(closed.calls, std::vector<bool>{false});
    EXPECT_FLOAT_EQ(manager.GetTimeout(*placement).willAvailableTime, before);

    FailingAdProvider& failing = AddProvider<FailingAdProvider>("Failing");
    // Replaces the whole list, so the failing provider is the only one left to choose.
    manager.providers = {engine::Ref<z_BaseAdProvider>(failing)};
    TakeReports();
    Answer failed;
    Request(placement, failed);
    StepSeconds(0.2f);
    EXPECT_EQ(failed.calls, std::vector<bool>{false});
    EXPECT_EQ(TakeReports().back(), "Failing/Shop/FailedShow");
    // The tolerance of half a second covers the 0.2 seconds stepped since the request.
    EXPECT_NEAR(manager.GetTimeout(*placement).timeLeft(), 120.0f, 0.5f) << "restarted";
    EXPECT_FALSE(manager.isAnyAdShowing());
}

TEST_F(AdManagerTest, AnAdPausesTheWeatherAndSoundAndResumesThemEvenWhenPausedBefore) {
    auto& weather = engine::SceneObject::Create("Weather").AddComponent<WeatherManager>();
    // Paused before the ad, to show that the end of an ad clears the pause and does not restore
    // the earlier state.
    weather.SetPause(true);
    // This runs while the ad is on screen, which is the only time the pause can be observed.
    // Returning true then earns the reward.
    AddProvider("Net").watch = [] {
        EXPECT_TRUE(WeatherManager::Instance()->Pause());
        EXPECT_TRUE(engine::SoundSystem::Get().mixerSuspended());
        return true;
    };
    Start();
    Answer answer;
    Request(Placement(true), answer);
    StepSeconds(0.2f);
    EXPECT_FALSE(weather.Pause());
    EXPECT_FALSE(engine::SoundSystem::Get().mixerSuspended());
}

TEST_F(AdManagerTest, AShownAdHoldsTheCoopDisconnectUntilItsRewardAndReportsShowed) {
    ScriptedAdProvider& net = AddProvider("Net");
    net.watch = [&net] {
        // The provider itself announces that its ad is visible. Providers in the other tests do
        // not, so "Showed" is missing from their reports.
        net.OnShown();
        EXPECT_TRUE(LobbyController::PreventDisconnectTimeout());
        return true;
    };
    Start();
    Answer answer;
    Request(Placement(true), answer);
    StepSeconds(0.2f);
    EXPECT_EQ(answer.calls, std::vector<bool>{true});
    EXPECT_FALSE(LobbyController::PreventDisconnectTimeout());
    EXPECT_EQ(TakeReports(), (Strings{"Net/Shop/Request", "Net/Shop/Started", "Net/Shop/Showed",
                                      "Net/Shop/PlayerRewarded"}));
}

TEST_F(AdManagerTest, AStartTimeoutCountsFromThePlacementsFirstUse) {
    AddProvider("Net");
    Start();
    // These 30 seconds tell two readings apart. Counted from the first request the placement opens
    // at 90 seconds, but counted from the start it would open at 60.
    StepSeconds(30.0f);
    const z_AdPlacementRef placement = Placement(false);
    placement->startTimeoutInSeconds = 60;
    Answer first;
    Request(placement, first);
    EXPECT_EQ(first.calls, std::vector<bool>{false});
    EXPECT_EQ(TakeReports().back(), "Net/Shop/FailedShowPlacementTimeout");
    // At about 89 seconds it is still closed, and 1.1 seconds later it is open.
    StepSeconds(59.0f);
    EXPECT_FALSE(manager.IsAdReadyToShow(*placement));
    StepSeconds(1.1f);
    EXPECT_TRUE(manager.IsAdReadyToShow(*placement));
}

TEST_F(AdManagerTest, RemotePrioritiesSortStablyAndAnUnreadableOneKeepsTheSiblingIndex) {
    AddProvider("A");
    AddProvider("B");
    AddProvider("C");
    RemoteConfig::SetVariables({{"ad.provider.A.priority", "2"},
                                {"ad.provider.B.priority", "abc"},
                                {"ad.provider.C.priority", "2"}});
    Start();
    // Applied after Start, when the manager already has its providers to sort.
    z_AdProviderApplyRemoteConfig::Init();
    Strings order;
    for (const auto& provider : manager.providers)
        order.push_back(provider->gameObject().name() + std::to_string(provider->priority));
    // Lower numbers come first. "abc" is not a number, so B keeps 1, its place among the siblings,
    // and A stays before C because equal priorities keep their order.
    EXPECT_EQ(order, (Strings{"B1", "A2", "C2"}));
    // Chosen before the sorting and not changed by it, although B now leads the list.
    EXPECT_EQ(manager.lastUsedProvider->gameObject().name(), "A") << "the first of the children";
}

TEST_F(AdManagerTest, RemotePlacementValuesApplyAndOnlyTheTextOneSwitchesOn) {
    auto& config = engine::SceneObject::Create("Config").AddComponent<z_AdPlacementApplyRemoteConfig>();
    const z_AdPlacementRef placement = Placement(false);
    config.placements = {placement};
    RemoteConfig::SetVariables({{"ad.placement.Shop.enabled", "true"},
                                {"ad.placement.Shop.ignoreAllTimeouts", "1"},
                                {"ad.placement.Shop.startTimeoutInSeconds", "12"},
                                {"ad.placement.Shop.timeoutInSeconds", "x"}});
    z_AdPlacementApplyRemoteConfig::Init();
    // "true" switches the placement off, because only the text "1" counts as on.
    EXPECT_FALSE(placement->enabled);
    EXPECT_TRUE(placement->ignoreAllTimeouts);
    EXPECT_EQ(placement->startTimeoutInSeconds, 12);
    // "x" is no number, so the value set by Placement stays.
    EXPECT_EQ(placement->timeoutInSeconds, 300);
}

}  // namespace
}  // namespace monetization_test
