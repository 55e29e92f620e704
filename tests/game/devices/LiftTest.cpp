/*
 * Runs lifts through presses, call buttons, direct moves and loaded records, and checks where the
 * platform ends, which floor is shown and whether the sound loop plays. Floors are 2.5 apart, and
 * PlatformHeight is measured from the lift's own base, not from the world. A base lift owns the
 * moving platform and its reach maxY; sections add to that reach through their saved parent links.
 * Buttons and displays bind to a base lift, and a guest's press has to move the platform on both
 * peers.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "content/audio/SoundProjectContent.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "game/core/sound/AudioManager.hpp"
#include "game/devices/lift/LiftBaseBuilding.hpp"
#include "game/devices/lift/LiftDisplayBaseBuilding.hpp"
#include "game/devices/lift/LiftInteractionObjects.hpp"
#include "game/devices/lift/LiftPlayerTrigger.hpp"
#include "game/saveload/generated/BuildingRecords.hpp"
#include "game/utils/generated/z_SoundConst.hpp"
#include "tests/game/devices/DeviceUses.hpp"

namespace devices_test {
namespace {

using Torvane::Building::LiftBaseBuilding;
using Torvane::Building::LiftBaseCommand;
using Torvane::Building::LiftButtonBaseBuilding;
using Torvane::Building::LiftDisplayBaseBuilding;

// Base lifts stand on floors at height 1, as on the raft.
constexpr float kDeck = 1.0f;
// Long enough for a take gesture to reach its first step, short of a floor's travel.
constexpr float kGestureSeconds = 0.3f;

// A saved lift with just its links filled in: parentLiftId names the lift it belongs to, and -1
// marks a base lift.
SBILift Record(int32_t id, int32_t parentLiftId) {
    SBILift record;
    record.id = id;
    record.parentLiftId = parentLiftId;
    return record;
}

// The lift pieces of the host, with sound.
class LiftTest : public DevicesRoomTest {
protected:
    void SetUp() override {
        DevicesRoomTest::SetUp();
        if (HasFatalFailure()) return;
        content::RegisterSoundProject(host_->app());
        engine::SceneObject::Create("Audio").AddComponent<AudioManager>();
    }
    static LiftBaseBuilding& BaseLift(Peer& peer, float x = 0.0f) {
        auto& lift =
            static_cast<LiftBaseBuilding&>(peer.Built(BuildItemId::Lift, engine::Vector3{x, kDeck, 0.0f}));
        lift.SetAsParent();
        return lift;
    }
    template <class Piece>
    Piece& HostPiece(BuildItemId type, const engine::Vector3& at) {
        return static_cast<Piece&>(host_->Built(type, at));
    }
    static LiftInteractionObject& Command(LiftBaseBuilding& lift, LiftBaseCommand command) {
        for (LiftInteractionObject* use : lift.GetComponentsInChildren<LiftInteractionObject>(true))
            if (use->command == command) return *use;
        // A missing command point throws, which ends the test at once, as there is no lift use to
        // return a reference to.
        throw std::logic_error("the lift has no such command point");
    }
    // The host's press, through its take gesture.
    void HostPresses(InteractionObject& use) {
        host_->app();
        UseHolding(*host_, use, ItemType::None, false);
        // The press takes effect during the gesture, so a test reads the lift only after these
        // steps.
        StepSeconds(kGestureSeconds);
    }
    void HostPresses(LiftBaseBuilding& lift, LiftBaseCommand command) { HostPresses(Command(lift, command)); }
    // Steps until the lift stops moving.
    bool Settle(LiftBaseBuilding& lift) {
        // Gives up after 400 rounds and returns false, so a lift that does not stop fails the
        // assertion instead of hanging the test.
        return StepUntil([&] { return !lift.IsMoving(); }, 400);
    }
    bool LoopPlaying(LiftBaseBuilding& lift) {
        host_->app();
        // Asks for the loop on this lift's own platform object, so other lifts in the same test do
        // not answer for it.
        return AudioManager::IsPlaying(AudioManager::Instance()->GetEvent(
            lift.movablePart->gameObject(), z_SoundConst::Event::Environment_env_elevator_loop));
    }
};

TEST_F(LiftTest, ALoneBaseLiftRunsBetweenTheBottomAndTheTopAndItsDisplayShowsTheFloor) {
    LiftBaseBuilding& lift = BaseLift(*host_);
    auto& display = HostPiece<LiftDisplayBaseBuilding>(BuildItemId::LiftDisplay, {2.0f, kDeck + 1.5f, 0.0f});
    const auto* marker = lift.movablePart->GetComponentInChildren<LiftPlayerTrigger>(true);
    ASSERT_NE(marker, nullptr) << "the riders' area rides with the platform";
    EXPECT_EQ(marker->liftRef.get(), &lift.transform());
    ASSERT_EQ(display.liftControl.get(), &lift);
    EXPECT_EQ(display.displayText->text(), "1");
    struct Step {
        LiftBaseCommand command;
        float height;
        std::string shown;
    };
    // Height 2.5 is floor index 1 and shows 2; height 0 is index 0 and shows 1. The second MoveUp
    // and both stops find the platform at rest and must leave it where it is.
    for (const Step& step : std::vector<Step>{{LiftBaseCommand::MoveUp, 2.5f, "2"},
                                              {LiftBaseCommand::MoveUp, 2.5f, "2"},
                                              {LiftBaseCommand::Stop, 2.5f, "2"},
                                              {LiftBaseCommand::MoveDown, 0.0f, "1"},
                                              {LiftBaseCommand::Stop, 0.0f, "1"}}) {
        SCOPED_TRACE(static_cast<int>(step.command));
        HostPresses(lift, step.command);
        ASSERT_TRUE(Settle(lift));
        EXPECT_NEAR(lift.PlatformHeight(), step.height, 1e-3f);
        EXPECT_EQ(lift.lastFloorIndex, step.height > 0.0f ? 1 : 0);
        EXPECT_EQ(display.displayText->text(), step.shown);
    }
    lift.MoveToFloor(100.0f, false);
    ASSERT_TRUE(Settle(lift));
    EXPECT_NEAR(lift.PlatformHeight(), 2.5f, 1e-3f) << "a far target stops at the top";
}

TEST_F(LiftTest, AStopDuringAMoveEndsItAtTheNextFloorOnItsWay) {
    struct Case {
        float from;
        LiftBaseCommand command;
        float stopSeenAt;  // passed in the command's direction
        float end;
    };
    // The end is a whole floor. Seen at 1.0 going up, the lift runs on to 2.5. Going down, it ends
    // beyond the first floor under the height where the press began: seen at 6.0 it ends at 2.5,
    // and seen at 9.0 at 5.0.
    for (const Case& c : std::vector<Case>{{0.0f, LiftBaseCommand::MoveUp, 1.0f, 2.5f},
                                           {7.5f, LiftBaseCommand::MoveDown, 6.0f, 2.5f},
                                           {10.0f, LiftBaseCommand::MoveDown, 9.0f, 5.0f}}) {
        SCOPED_TRACE(c.from);
        LiftBaseBuilding& lift = BaseLift(*host_, 3.0f * c.from);
        // Raised before the jump, because a target above the top is cut to the top; with the
        // default reach of 2.5 the starts at 7.5 and 10 could not be reached.
        lift.maxY = 10.0f;  // three sections
        lift.MoveToFloor(c.from, true);
        HostPresses(lift, c.command);
        const bool up = c.command == LiftBaseCommand::MoveUp;
        ASSERT_TRUE(StepUntil([&] {
            return up ? lift.PlatformHeight() >= c.stopSeenAt : lift.PlatformHeight() <= c.stopSeenAt;
        }));
        HostPresses(lift, LiftBaseCommand::Stop);
        ASSERT_TRUE(Settle(lift));
        EXPECT_NEAR(lift.PlatformHeight(), c.end, 1e-3f);
        EXPECT_FALSE(lift.IsStoped);
    }
}

TEST_F(LiftTest, AMoveEndsOnItsFloorOfTheLiftWhileTheRaftSwaysOnTheWay) {
    for (const float sway : {0.3f, -0.3f}) {
        SCOPED_TRACE(sway);
        LiftBaseBuilding& lift = BaseLift(*host_, 10.0f * sway);
        lift.MoveToFloor(2.5f, false);
        StepBoth(3);
        engine::Transform& raft = lift.transform();
        // Shifts the whole lift in the world during the move. The result is read relative to the
        // lift, so a platform that kept to its first world target would miss the floor by 0.3.
        raft.SetPosition(raft.position() + engine::Vector3{0.0f, sway, 0.0f});
        ASSERT_TRUE(Settle(lift));
        EXPECT_NEAR(lift.PlatformHeight(), 2.5f, 1e-4f);
        EXPECT_EQ(lift.lastFloorIndex, 1);
    }
}

TEST_F(LiftTest, UpDuringAMoveChangesNothingAndACallButtonStartsASecondMove) {
    LiftBaseBuilding& lift = BaseLift(*host_);
    lift.maxY = 10.0f;
    lift.MoveToFloor(7.5f, true);
    auto& button = HostPiece<LiftButtonBaseBuilding>(BuildItemId::LiftButton, {2.0f, kDeck + 5.6f, 0.0f});
    HostPresses(lift, LiftBaseCommand::MoveDown);
    ASSERT_TRUE(lift.IsMoving());
    // A copy of the handle, so the first tween can still be asked about after lift.moveTween holds
    // another.
    const engine::TweenerHandle<float> first = lift.moveTween;
    HostPresses(lift, LiftBaseCommand::MoveUp);
    EXPECT_EQ(lift.moveTween.get(), first.get()) << "the running move goes on";
    EXPECT_FLOAT_EQ(first.get()->endValue(), kDeck);

    HostPresses(*button.GetComponentInChildren<LiftButtonInteractionObject>(true));
    ASSERT_NE(lift.moveTween.get(), first.get());
    // End values include the deck height: the bottom is 1, and the button, 5.6 above the deck,
    // belongs to the floor at 5.0, which gives 6.
    EXPECT_FLOAT_EQ(lift.moveTween.get()->endValue(), kDeck + 5.0f) << "to the button's floor";
    EXPECT_TRUE(first.IsActive()) << "the earlier move is not stopped";
}

TEST_F(LiftTest, ATargetWithinTheToleranceStartsNoMoveAndNoSound) {
    struct Case {
        float target;
        bool immediately;
        bool moves;
    };
    // The platform starts at 0. Targets 0.15 and 0.2 are close enough to count as reached, the
    // second even for an immediate jump; -3 lies below the bottom, where the platform already
    // stands; 0.3 is far enough to move.
    for (const Case& c : std::vector<Case>{
             {0.15f, false, false}, {-3.0f, false, false}, {0.2f, true, false}, {0.3f, false, true}}) {
        SCOPED_TRACE(c.target);
        LiftBaseBuilding& lift = BaseLift(*host_, 4.0f * c.target);
        int changes = 0;
        // The event belongs to the class, not to one lift, and the handler refers to the local
        // counter, so it must be unsubscribed before the counter goes out of scope.
        const auto subscription = LiftBaseBuilding::LiftFloorChanged().Subscribe([&](int32_t) { ++changes; });
        lift.MoveToFloor(c.target, c.immediately);
        LiftBaseBuilding::LiftFloorChanged().Unsubscribe(subscription);
        EXPECT_EQ(lift.IsMoving(), c.moves);
        EXPECT_EQ(LoopPlaying(lift), c.moves);
        if (!c.moves) {
            EXPECT_EQ(changes, 0) << "no event either";
        }
        EXPECT_FLOAT_EQ(lift.PlatformHeight(), 0.0f);
        ASSERT_TRUE(Settle(lift));
        EXPECT_FALSE(LoopPlaying(lift)) << "the loop ends with the move";
    }
}

TEST_F(LiftTest, AButtonBuiltWithoutALiftBindsToTheFirstBaseLiftBuiltLater) {
    auto& button = HostPiece<LiftButtonBaseBuilding>(BuildItemId::LiftButton, {0.0f, kDeck + 1.2f, 3.0f});
    EXPECT_EQ(button.idLift, -1);
    button.Interact();  // without a lift it does nothing
    const auto& records = host_->saves().SavingData.liftButtons;
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].liftIdControl, -1);

    LiftBaseBuilding& far = BaseLift(*host_, 20.0f);
    EXPECT_EQ(button.liftControl.get(), &far);
    EXPECT_EQ(button.idLift, far.id);
    LiftBaseBuilding& near = BaseLift(*host_, 1.0f);
    EXPECT_EQ(button.liftControl.get(), &near) << "every build rebinds to the nearest";
    EXPECT_EQ(records[0].liftIdControl, -1) << "the record keeps the lift it was built with";

    near.MoveToFloor(2.5f, true);
    // The button is 1.2 above the deck, less than one floor, so it calls the platform from 2.5
    // back down to 0.
    button.Interact();
    ASSERT_TRUE(Settle(near));
    EXPECT_NEAR(near.PlatformHeight(), 0.0f, 1e-3f) << "the button's floor is the bottom one";
}

TEST_F(LiftTest, ALoadedDisplayTakesItsSavedLiftElseTheNearestElseShowsZero) {
    LiftBaseBuilding& saved = BaseLift(*host_, 10.0f);
    saved.MoveToFloor(2.5f, true);
    LiftBaseBuilding& nearest = BaseLift(*host_, 1.0f);
    struct Case {
        int32_t savedId;
        LiftBaseBuilding* bound;
        std::string shown;
    };
    // The two lifts stand on different floors, so the text tells them apart: 2 for the saved lift,
    // though it is farther away, and 1 for the nearest, used when id 9999 matches nothing.
    for (const Case& c : std::vector<Case>{{saved.id, &saved, "2"}, {9999, &nearest, "1"}}) {
        SCOPED_TRACE(c.savedId);
        auto& display = HostPiece<LiftDisplayBaseBuilding>(BuildItemId::LiftDisplay, {0.0f, kDeck, 0.0f});
        SBILiftDisplay record;
        record.id = 500 + c.savedId;
        record.liftIdControl = c.savedId;
        display.Load(record);
        StepBoth(1);
        EXPECT_EQ(display.liftControl.get(), c.bound);
        EXPECT_EQ(display.displayText->text(), c.shown);
    }
    host_->app();
    // Empties the records but leaves both lift objects standing. Binding goes by the saved list,
    // so not even the saved id finds a lift, and idLift falls back to -1.
    host_->saves().SavingData.lifts.clear();  // no lift left
    auto& lone = HostPiece<LiftDisplayBaseBuilding>(BuildItemId::LiftDisplay, {0.0f, kDeck, 0.0f});
    SBILiftDisplay record;
    record.id = 900;
    record.liftIdControl = saved.id;
    lone.Load(record);
    StepBoth(1);
    EXPECT_EQ(lone.idLift, -1);
    EXPECT_EQ(lone.displayText->text(), "0");
}

TEST(LiftFloorsTest, CountsEachRecordBelowTheLiftOnceEvenWhenLinksLoop) {
    struct Case {
        const char* name;
        std::vector<SBILift> records;
        int32_t parentId;
        int32_t floors;
    };
    // A record counts when its chain of parents leads to the given id. In the last case 1 leads to
    // 2 and 2 to the second record with id 1; the next step would be 2 again, already counted, so
    // the result is two. The base's own record has parent -1 and adds nothing.
    const std::vector<Case> cases{
        {"three sections", {Record(1, -1), Record(2, 1), Record(3, 1), Record(4, 1)}, 1, 3},
        {"a chain", {Record(1, -1), Record(2, 1), Record(3, 2)}, 1, 2},
        {"another shaft", {Record(1, -1), Record(5, -1), Record(6, 5)}, 1, 0},
        {"two records linked to each other", {Record(20, 21), Record(21, 20)}, 20, 2},
        {"a record linked to itself", {Record(7, 7)}, 7, 1},
        {"a loop back to the base's id", {Record(1, -1), Record(2, 1), Record(1, 2)}, 1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(LiftBaseBuilding::GetFloors(c.parentId, 0, c.records), c.floors);
    }
}

TEST_F(LiftTest, ALoadedBaseLiftReachesOneFloorPerSectionAndADamagedLoopStillLoads) {
    struct Case {
        const char* name;
        std::vector<SBILift> sections;
        float maxY;
    };
    for (const Case& c :
         std::vector<Case>{{"three sections", {Record(2, 1), Record(3, 1), Record(4, 1)}, 10.0f},
                           {"a looped pair", {Record(2, 1), Record(1, 2)}, 7.5f}}) {
        SCOPED_TRACE(c.name);
        host_->app();
        // The list is replaced as a whole before Load, which takes the number of sections from it;
        // records of the case before must not be counted too.
        std::vector<SBILift>& lifts = host_->saves().SavingData.lifts;
        lifts = {Record(1, -1)};
        lifts.insert(lifts.end(), c.sections.begin(), c.sections.end());
        LiftBaseBuilding& lift = BaseLift(*host_);
        lift.Load(Record(1, -1));
        // The reach is 2.5 for the base plus 2.5 per section: three sections give 4 x 2.5 = 10,
        // and the looped pair counts as two, giving 7.5.
        EXPECT_FLOAT_EQ(lift.maxY, c.maxY);
        EXPECT_TRUE(lift.movablePart->gameObject().activeSelf());
        auto& section =
            static_cast<LiftBaseBuilding&>(host_->Built(BuildItemId::LiftExpand, {0.0f, 3.5f, 0.0f}));
        section.Load(c.sections.front());
        EXPECT_FLOAT_EQ(section.maxY, 2.5f);
        EXPECT_FALSE(section.movablePart->gameObject().activeSelf()) << "a section's platform is hidden";
    }
}

TEST_F(LiftTest, AGuestsPressMovesThePlatformOnBothPeers) {
    LiftBaseBuilding& hostLift = BaseLift(*host_);
    LiftBaseBuilding& guestLift = BaseLift(*guest_);
    ASSERT_EQ(hostLift.id, guestLift.id);
    guest_->app();
    UseHolding(*guest_, Command(guestLift, LiftBaseCommand::MoveUp), ItemType::None, true);
    // Waits for the start first: until the press arrives both lifts are at rest, and the wait for
    // rest below would end at once.
    ASSERT_TRUE(StepUntil([&] { return hostLift.IsMoving(); })) << "the press is replayed on the host";
    ASSERT_TRUE(StepUntil([&] { return !hostLift.IsMoving() && !guestLift.IsMoving(); }, 400));
    EXPECT_NEAR(hostLift.PlatformHeight(), 2.5f, 1e-3f);
    EXPECT_NEAR(guestLift.PlatformHeight(), 2.5f, 1e-3f);
}

}  // namespace
}  // namespace devices_test
