/*
 * Covers sleeping in beds and sitting on chairs, from the clock rule alone up to two peers in one
 * room. The clock tests run in a single app and call the bed's MoveClock and the weather's wake-up
 * step directly. The room tests lay players down on both peers, where time skips only once
 * everyone sleeps, and check the clock, the toast, the player's state and the held item. A use
 * takes two steps there, the local Interact and the message that replays it on the other peer.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneObject.hpp"
#include "engine/net/NetworkView.hpp"
#include "engine/text/Localization.hpp"
#include "game/devices/BedInteractionObject.hpp"
#include "game/devices/SittingInteractionObject.hpp"
#include "game/player/ArmsAnimator.hpp"
#include "game/player/FirstPersonController.hpp"
#include "game/player/Interactions.hpp"
#include "game/ui/TopMessagingInfoController.hpp"
#include "game/world/WeatherManager.hpp"
#include "tests/game/devices/DevicesRoom.hpp"
#include "tests/support/TestApp.hpp"

namespace devices_test {
namespace {

// Needs no room or players, just a weather manager whose hour and day can be set and read.
class SleepClockTest : public testing_support::AppTest {
protected:
    WeatherManager& weather_ = engine::SceneObject::Create("Weather").AddComponent<WeatherManager>();
};

TEST_F(SleepClockTest, SleepWakesAtTheNextMorningByNightAndAtTheEveningByDay) {
    struct Case {
        float hour;
        float wakes;
        int32_t daysLater;
    };
    // From 18 on and before 7 it is night, and sleep ends at 7 one day later; otherwise it ends at
    // 18 on the same day. The edges are pinned: 18 already counts as night and 7 as day, while
    // 23.99 wakes in the morning and 23.995 at 18. The day goes up by one for hour 3 as well,
    // although midnight has passed.
    for (const Case& c :
         {Case{20.0f, 7.0f, 1}, Case{3.0f, 7.0f, 1}, Case{23.99f, 7.0f, 1}, Case{10.0f, 18.0f, 0},
          Case{23.995f, 18.0f, 0}, Case{18.0f, 7.0f, 1}, Case{7.0f, 18.0f, 0}}) {
        // MoveClock changes both the day and the hour, so each case sets them afresh.
        weather_.SetDaysLive(3);
        weather_.cycle = c.hour;
        BedInteractionObject::MoveClock();
        EXPECT_FLOAT_EQ(weather_.cycle, c.wakes) << c.hour;
        EXPECT_EQ(weather_.DaysLive(), 3 + c.daysLater) << c.hour;
    }
}

TEST_F(SleepClockTest, WakingOutsideTodaysWindowEndsThePrecipitation) {
    weather_.rainStart = 9;
    weather_.rainEnd = 12;
    weather_.rain = weather_.rainy = weather_.thunder = true;
    // Eighteen lies outside the window from 9 to 12, so all three flags must drop.
    weather_.cycle = 18.0f;
    weather_.UpdateWeatherAfterWakeUp();
    EXPECT_FALSE(weather_.rain);
    EXPECT_FALSE(weather_.rainy);
    EXPECT_FALSE(weather_.thunder);
}

// A bed on each peer under one id, and the weather.
class SleepInRoomTest : public DevicesRoomTest {
protected:
    void SetUp() override {
        DevicesRoomTest::SetUp();
        for (Peer* peer : {host_.get(), guest_.get()}) {
            peer->app();
            WeatherManager& weather = engine::SceneObject::Create("Weather").AddComponent<WeatherManager>();
            // Late evening on both peers, so a skip leads to the next morning at 7.
            weather.cycle = 21.0f;
            engine::SceneObject::Create("Toasts").AddComponent<TopMessagingInfoController>();
            BasePoolingBuilding& bed = peer->Built(BuildItemId::Bed, engine::Vector3{0.0f, 0.0f, 2.0f});
            (peer == host_.get() ? hostBed_ : guestBed_) =
                bed.GetComponentInChildren<BedInteractionObject>(true);
        }
    }
    // The peer's player lies down as its dispatcher would make it: the local use and the replay.
    void LieDown(Peer& peer, BedInteractionObject& bed) {
        peer.app();
        Player& player = peer.player();
        bed.Interact(player, true);
        // Interact acts on this peer alone; the message makes the other peer's copy of the player
        // do the same. The bed is named by its id and child index, since the receiver has its own
        // bed object. Without this call the other peer would never count this sleeper.
        player.GetComponent<engine::NetworkView>()->RPC("RPC_InteractWithObject", engine::RpcTarget::Others,
                                                        static_cast<int32_t>(bed.id), bed.ChildIndex(), 0, 0,
                                                        0, 0, std::string());
    }
    // Each peer has its own WeatherManager, so the peer must be selected before Instance() is
    // read.
    float Hour(Peer& peer) {
        peer.app();
        return WeatherManager::Instance()->cycle;
    }

    engine::Ref<BedInteractionObject> hostBed_;
    engine::Ref<BedInteractionObject> guestBed_;
};

TEST_F(SleepInRoomTest, OneSleeperWaitsWithTheToastUntilTheOtherLiesDown) {
    ASSERT_TRUE(hostBed_ && guestBed_);
    LieDown(*host_, *hostBed_);
    StepSeconds(4.0f);
    host_->app();
    EXPECT_EQ(TopMessagingInfoController::Instance()->lastMessage(),
              engine::Localization::Current().GetText("TopMessages/SleepBedMessage"));
    EXPECT_TRUE(host_->player().IsSleeping());
    EXPECT_LT(Hour(*host_), 22.0f) << "no skip while the guest is awake";

    LieDown(*guest_, *guestBed_);
    // Both clocks start at 21, so an hour under 8 shows that the skip has happened. Waiting for
    // both peers matters, as they need not skip in the same frame.
    ASSERT_TRUE(StepUntil([&] { return Hour(*host_) < 8.0f && Hour(*guest_) < 8.0f; }, 100));
    EXPECT_NEAR(Hour(*host_), 7.0f, 0.1f);
    EXPECT_NEAR(Hour(*guest_), 7.0f, 0.1f);
    // Leaves time for the player to get up after the clock has moved.
    StepSeconds(5.0f);
    host_->app();
    EXPECT_TRUE(host_->player().IsStaying()) << "awake again";
    EXPECT_FALSE(host_->player().fpsController->isInBed);
}

TEST_F(SleepInRoomTest, TheArmsPutTheHeldItemAwayInBedAndTakeItBackOnWaking) {
    ASSERT_TRUE(hostBed_ && guestBed_);
    host_->Hold(ItemType::Axe);
    host_->app();
    ArmsAnimator& arms = *host_->player().armsAnimator;
    // The arms are set to the axe by hand here, so that the change to nothing in bed can be seen.
    arms.SetAnimItemType(static_cast<int32_t>(ItemType::Axe));
    LieDown(*host_, *hostBed_);
    host_->app();
    EXPECT_EQ(arms.AnimItemType(), 0) << "nothing in the hands in bed";
    // The host wakes only after a skip, and a skip needs the guest asleep too.
    LieDown(*guest_, *guestBed_);
    ASSERT_TRUE(StepUntil([&] { return host_->player().IsStaying(); }, 200));
    EXPECT_EQ(arms.AnimItemType(), static_cast<int32_t>(ItemType::Axe)) << "the hand cell's item again";
}

TEST_F(SleepInRoomTest, ATakenSeatIsRefusedToASecondPlayerOnEveryPeerUntilTheFirstStandsUp) {
    // Filled in the order of the loop: index 0 is the host's chair and index 1 the guest's copy of
    // it.
    std::vector<engine::Ref<SittingInteractionObject>> seats;
    for (Peer* peer : {host_.get(), guest_.get()}) {
        peer->app();
        BasePoolingBuilding& chair = peer->Built(BuildItemId::Armchair, engine::Vector3{3.0f, 0.0f, 0.0f});
        seats.emplace_back(chair.GetComponentInChildren<SittingInteractionObject>(true));
    }
    ASSERT_TRUE(seats[0] && seats[1]);
    host_->app();
    seats[0]->Interact(host_->player(), true);
    host_->player().GetComponent<engine::NetworkView>()->RPC(
        "RPC_InteractWithObject", engine::RpcTarget::Others, static_cast<int32_t>(seats[0]->id),
        seats[0]->ChildIndex(), 0, 0, 0, 0, std::string());
    // The guest's attempt is worth testing only once the host's use has arrived there, so the test
    // waits for the flag first.
    ASSERT_TRUE(StepUntil([&] { return seats[1]->IsCurrentlyInUse; }));
    guest_->app();
    seats[1]->Interact(guest_->player(), true);
    EXPECT_FALSE(guest_->player().IsSitting()) << "in use on the guest's peer too";

    StepSeconds(1.5f);
    host_->app();
    host_->player().Interactions->StandUp();
    // Waiting on the guest's chair shows that standing up is sent on as well; the host's own chair
    // must be free by then.
    ASSERT_TRUE(StepUntil([&] { return !seats[1]->IsCurrentlyInUse; }));
    EXPECT_FALSE(seats[0]->IsCurrentlyInUse);
}

}  // namespace
}  // namespace devices_test
