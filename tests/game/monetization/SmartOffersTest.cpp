/*
 * Covers how counted game events start a timed offer, how that offer ends, and how the list of
 * durable tools changes. Events go in through Fire, the controller holds their counts against
 * smartOffersSettings, and results show in the smartOffers list and in the status changes the
 * fixture collects. New settings need ResetSmartOffers before they count. The end of an offer is
 * acted on at Init, not during play.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/SceneObject.hpp"
#include "game/monetization/offers/OfferTimers.hpp"
#include "game/monetization/offers/SmartOfferItemsController.hpp"
#include "game/utils/files/z_FileSystemManager.hpp"
#include "tests/support/StepUntil.hpp"
#include "tests/support/TestApp.hpp"

namespace monetization_test {
namespace {

using Torvane::ItemType;
using Torvane::Shop::OfferEventType;
using Torvane::Shop::SmartOffers::SmartOffer;
using Torvane::Shop::SmartOffers::SmartOfferItem;
using Torvane::Shop::SmartOffers::SmartOfferType;
using Settings = SmartOfferItemsController::Settings;

// Date ticks are 100 ns long, so ten million make a second.
constexpr int64_t kTicksPerSecond = 10'000'000;

Settings Offer(SmartOfferType type, std::vector<Torvane::Shop::SmartOffers::EventTypeAndCount> events,
               bool resetOnNewGame = false) {
    return {.type = type,
            .durationInSeconds = 86400,
            .resetEventCountOnNewGameEvent = resetOnNewGame,
            .eventCountToActivate = std::move(events)};
}

class SmartOffersTest : public testing_support::AppTest {
protected:
    // The settings must be there before Start, since Init makes the offers from them. The
    // subscription comes after it, so statusChanges holds nothing from the set-up.
    SmartOffersTest() {
        z_FileSystemManager::Instance()->SetPlayerFolder("offers_player");
        offers.smartOffersSettings = {
            Offer(SmartOfferType::HookDurable, {{OfferEventType::OnBrokenHook, 3}}),
            Offer(SmartOfferType::HammerDurable, {{OfferEventType::OnBrokenHammer, 2}})};
        Start();
        SmartOfferItemsController::OfferActiveStatusChanged().Subscribe(
            [this](bool active) { statusChanges.push_back(active); });
    }
    // A function of its own because ASSERT_TRUE needs one that returns void, which a constructor
    // is not. Called again, it plays a new start of the game.
    void Start() { ASSERT_TRUE(testing_support::StepUntilDone(app(), offers.Init())); }
    void Fire(OfferEventType event, int times = 1) {
        for (int i = 0; i < times; ++i) offers.OnFiredEvent(event);
    }

    SmartOfferItemsController& offers =
        engine::SceneObject::Create("Offers").AddComponent<SmartOfferItemsController>();
    std::vector<bool> statusChanges;
};

TEST_F(SmartOffersTest, AnOfferStartsWhenItsEventIsCountedOftenEnoughAndOnlyOnce) {
    ASSERT_EQ(offers.smartOffers.Value().size(), 2u) << "one offer per settings entry";
    Fire(OfferEventType::OnBrokenHook, 2);
    EXPECT_FALSE(offers.IsActiveOffer(SmartOfferType::HookDurable));
    Fire(OfferEventType::OnBrokenHook);
    EXPECT_TRUE(offers.IsActiveOffer(SmartOfferType::HookDurable)) << "the third broken hook";
    EXPECT_EQ(offers.GetCountActive(), 1);
    EXPECT_EQ(statusChanges, std::vector<bool>{true});
    const SmartOffer hook = *offers.GetSmartOffer(SmartOfferType::HookDurable);
    EXPECT_EQ(hook.endDate.ticksUtc - hook.startDate.ticksUtc, 86400 * kTicksPerSecond);

    // Three hammers are more than the 2 required, so only the running hook offer keeps this one
    // from starting.
    Fire(OfferEventType::OnBrokenHammer, 3);
    EXPECT_FALSE(offers.IsActiveOffer(SmartOfferType::HammerDurable)) << "one offer at a time";
    Fire(OfferEventType::OnBrokenHook);
    EXPECT_EQ(offers.GetSmartOffer(SmartOfferType::HookDurable)->activatedCount, 1);
}

TEST_F(SmartOffersTest, ANewGameClearsTheCountsOfOffersThatAskAndStartsNone) {
    // The hook offer waits for a single new game event, so it would start on that event if the
    // clearing did not win.
    offers.smartOffersSettings = {
        Offer(SmartOfferType::HookDurable, {{OfferEventType::OnStartNewGame, 1}}, true),
        Offer(SmartOfferType::HammerDurable, {{OfferEventType::OnBrokenHammer, 2}}, true)};
    offers.ResetSmartOffers();
    Fire(OfferEventType::OnBrokenHammer);
    Fire(OfferEventType::OnStartNewGame);
    EXPECT_EQ(offers.GetCountActive(), 0);
    // One hammer before and one after the new game would make 2 if the count had survived. It was
    // cleared, so this is 1 and the next one starts the offer.
    Fire(OfferEventType::OnBrokenHammer);
    EXPECT_FALSE(offers.IsActiveOffer(SmartOfferType::HammerDurable)) << "the count began again";
    Fire(OfferEventType::OnBrokenHammer);
    EXPECT_TRUE(offers.IsActiveOffer(SmartOfferType::HammerDurable));
}

TEST_F(SmartOffersTest, AnOfferThatEndedDuringPlayCountsUntilTheNextStart) {
    Fire(OfferEventType::OnBrokenHook, 3);
    std::vector<SmartOffer> list = offers.smartOffers.Value();
    list[0].endDate.ticksUtc = LocalDateTime::Now().ticksUtc - kTicksPerSecond;
    offers.smartOffers.SetValue(list);
    // The count goes by the stored state and not by the clock, while SecondsLeft stops at 0 and
    // does not show -1.
    EXPECT_EQ(offers.GetCountActive(), 1);
    EXPECT_EQ(Torvane::UI::Windows::SecondsLeft(list[0]), 0);

    Start();
    EXPECT_FALSE(offers.IsActiveOffer(SmartOfferType::HookDurable)) << "past its end at start";
    EXPECT_EQ(statusChanges, (std::vector<bool>{true, false}));
    Fire(OfferEventType::OnBrokenHook, 5);
    EXPECT_FALSE(offers.IsActiveOffer(SmartOfferType::HookDurable)) << "until the offers are made afresh";
}

TEST_F(SmartOffersTest, TheDurableToolsFollowWearAndDrops) {
    offers.playerSmartItems.SetValue({{ItemType::HammerDurable, 3},
                                      {ItemType::HookWithRopeDurable, 5},
                                      {ItemType::HookWithRopeDurable, 5},
                                      {ItemType::HammerDurable, 9}});
    // Damage of 3 uses up the hammer that had 3, and its entry goes. The other hammer keeps its 9,
    // so one call touches a single entry.
    offers.OnDamageItem(ItemType::HammerDurable, 3);
    EXPECT_EQ(offers.playerSmartItems.Value(),
              (std::vector<SmartOfferItem>{{ItemType::HookWithRopeDurable, 5},
                                           {ItemType::HookWithRopeDurable, 5},
                                           {ItemType::HammerDurable, 9}}));
    // Of two equal entries a drop removes one. The plain Hammer is not in the list, so dropping it
    // changes nothing.
    offers.OnDropItem(ItemType::HookWithRopeDurable);
    offers.OnDropItem(ItemType::Hammer);
    EXPECT_EQ(
        offers.playerSmartItems.Value(),
        (std::vector<SmartOfferItem>{{ItemType::HookWithRopeDurable, 5}, {ItemType::HammerDurable, 9}}));
}

TEST_F(SmartOffersTest, RemainingTimesShowAsHoursMinutesAndSeconds) {
    using Torvane::UI::Windows::SmartOfferItemsView;
    struct Case {
        int64_t seconds;
        const char* text;
    };
    // 3661 is 3600 + 60 + 1, one of each unit. 90000 is 25 * 3600, and hours run past 24 without
    // turning into days.
    for (const Case c :
         {Case{0, "00:00:00"}, Case{3661, "01:01:01"}, Case{86399, "23:59:59"}, Case{90000, "25:00:00"}})
        EXPECT_EQ(SmartOfferItemsView::FormatRemaining(c.seconds), c.text) << c.seconds;
}

}  // namespace
}  // namespace monetization_test
