/*
 * Drives the first-person controller through simulated input and stepped frames, then reads back
 * its speed, position, state and animator values. The fixture puts the local player on a floor,
 * and tests add trigger boxes, a raft, a body model or a second player as they need them. Input
 * goes through the shared virtual input, so an axis or a held button keeps its value over the
 * following steps. Most tests set state first, step the world so that the controller reacts, and
 * only then check. Arms and body have separate animators, and several tests compare what each of
 * them is fed.
 */
#include <gtest/gtest.h>

#include <vector>

#include "content/player/PlayerAnimators.hpp"
#include "engine/input/VirtualInput.hpp"
#include "engine/net/ViewStream.hpp"
#include "engine/physics/Colliders.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/building/ZaduDevudid.hpp"
#include "game/core/settings/SettingsWindow.hpp"
#include "game/customization/CustomizationPlayer.hpp"
#include "game/network/LobbyController.hpp"
#include "game/player/movement/PlayerFlyMode.hpp"
#include "game/player/movement/PlayerLiftStackCheker.hpp"
#include "game/pvp/PvPGameMode.hpp"
#include "game/utils/generated/z_Layers.hpp"
#include "game/utils/singletons/NetworkRoomPresence.hpp"
#include "tests/game/player/PlayerTestWorld.hpp"

namespace player_test {
namespace {

// The local player standing on a wide floor whose top is at height 0.
class FirstPersonControllerTest : public PlayerTestWorld {
protected:
    // The floor box is 1 high and centred at -0.5, which puts its top at 0. The body is then
    // warped to a height of 1, above that surface.
    FirstPersonControllerTest() : body_(*player_.fpsController) {
        AddBox("Floor", {0.0f, -0.5f, 0.0f}, {100.0f, 1.0f, 100.0f}, false);
        body_.WarpToPosition({0.0f, 1.0f, 0.0f});
    }

    // The tag also serves as the object's name. The size is the full edge length, so a box reaches
    // half of it to either side of its centre.
    engine::BoxCollider& AddBox(const char* tag, const engine::Vector3& at, const engine::Vector3& size,
                                bool trigger) {
        engine::SceneObject& object = engine::SceneObject::Create(tag);
        object.SetTag(tag);
        object.transform().SetPosition(at);
        engine::BoxCollider& box = object.AddComponent<engine::BoxCollider>();
        box.SetSize(size);
        box.SetIsTrigger(trigger);
        return box;
    }
    // The value holds until the next call for the same axis, so one call keeps the player moving
    // through many steps.
    static void SetAxis(const char* name, float value) {
        engine::VirtualInput::Current().RegisterAxis(name)->Update(value);
    }
    // Press and release come with no step between them, so the button is never held across frames.
    static void TapJump() {
        engine::VirtualInput::Current().PressButton("Jump");
        engine::VirtualInput::Current().ReleaseButton("Jump");
    }
    // A loaded body model whose animator is the third-person one.
    engine::Animator& AddBodyModel() {
        engine::SceneObject& model = engine::SceneObject::Create("MaleBody", &player_.transform());
        content::AddPlayerBodyAnimator(model);
        CustomizationPlayer& customization = model.AddComponent<CustomizationPlayer>();
        // The animator has to be on the model already, which is why it is added before the
        // customization component.
        customization.animator = model.GetComponent<engine::Animator>();
        customization.SetPlayerOwner(player_);
        player_.MaleCustomizationPlayer = customization;
        player_.SexPlayerType = SexPlayerType::Male;
        return *customization.animator;
    }
    engine::Animator& Arms() { return *player_.armsAnimator->firstPersonAnimator; }
    // Leaves out the vertical part, so falling or jumping does not count as running speed.
    float HorizontalSpeed() {
        engine::Vector3 velocity = body_.GetComponent<engine::CharacterController>()->velocity();
        velocity.y = 0.0f;
        return glm::length(velocity);
    }

    FirstPersonController& body_;
};

// One situation and the top speed it should give; the last flag tells whether the PvP flag object
// is active.
struct SpeedCase {
    const char* name;
    bool onDovo, sprinting, alwaysRun, pvp, island, flag;
    float speed;
};

// Sprinting makes 4.5 out of the walking speed of 3, and a PvP room or an island raises that to
// 5.25. The flag scales speed by 0.85, so walking falls to 2.55 and sprinting to 3.825. Off the
// raft the speed is 1.5, whatever the sprint or the flag says.
TEST_F(FirstPersonControllerTest, TheTopSpeedFollowsTheSituation) {
    const SpeedCase cases[] = {
        {"swimming", false, true, false, false, false, false, 1.5f},
        {"walking", true, false, false, false, false, false, 3.0f},
        {"sprinting", true, true, false, false, false, false, 4.5f},
        {"always running", true, false, true, false, false, false, 4.5f},
        {"sprinting in a PvP room", true, true, false, true, false, false, 5.25f},
        {"sprinting on an island", true, true, false, false, true, false, 5.25f},
        {"sprinting with the flag", true, true, false, false, false, true, 4.5f * 0.85f},
        {"walking with the flag", true, false, false, false, false, true, 3.0f * 0.85f},
        {"swimming with the flag", false, false, false, false, false, true, 1.5f},
    };
    engine::SceneObject& flag = engine::SceneObject::Create("PvPFlag");
    body_.PvPFlag = flag;
    for (const SpeedCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case writes all six inputs, so nothing carries over from the case before it.
        body_.onDovo = c.onDovo;
        body_.isSprinting = c.sprinting;
        body_._alwaysRun = c.alwaysRun;
        body_.isPvP = c.pvp;
        manager_.IsIsland = c.island;
        flag.SetActive(c.flag);
        EXPECT_FLOAT_EQ(body_.GetMaxSpeed(), c.speed);
    }
}

TEST_F(FirstPersonControllerTest, AlwaysRunWithoutStaminaRunsButNeverBlendsTheSprint) {
    SettingsWindow::AlwaysRunChanged().Raise(true);
    SetAxis("Vertical", 1.0f);
    SetAxis("Run", 1.0f);
    player_.Stats = {};  // no statistics: no stamina to sprint with
    // A full second gives the body time to get up to speed. It reaches 4.5 through always-run
    // alone, while the sprint flag and its blend stay at rest.
    app().StepSeconds(1.0f);
    EXPECT_FALSE(body_.isSprinting);
    EXPECT_FLOAT_EQ(body_.forceSprint, 0.0f);
    EXPECT_NEAR(HorizontalSpeed(), 4.5f, 0.05f);

    // With the statistics back and the input unchanged, any difference from here on is due to
    // stamina.
    player_.Stats = player_.GetComponentInChildren<CharacterStats>(true);
    app().StepSeconds(0.5f);
    EXPECT_TRUE(body_.isSprinting);
    EXPECT_FLOAT_EQ(body_.forceSprint, 1.0f) << "with stamina the sprint input blends in";
}

TEST_F(FirstPersonControllerTest, TrampolineBouncesGrowWithTimedPressesAndShrinkWithoutThem) {
    // The trigger reaches from height 0 to 8, so the player starts inside it.
    AddBox("Trampoline", {0.0f, 4.0f, 0.0f}, {4.0f, 8.0f, 4.0f}, true);
    // Entry i tells whether jump is tapped after bounce i, so it decides the strength of bounce i
    // + 1.
    const std::vector<bool> pressInAirTime{true, true, true, false, false, false, false};
    std::vector<float> bounces;
    float previous = 0.0f;
    bool pressPending = false;
    // The frame limit ends the loop if the bounces stop coming; the size check below then fails.
    for (int frame = 0; frame < 600 && bounces.size() < pressInAirTime.size(); ++frame) {
        // The tap is held back to the frame after the bounce, so it arrives while the player is
        // already in the air.
        if (pressPending) {
            TapJump();
            pressPending = false;
        }
        app().Step();
        const float vertical = body_.m_MoveDir.y;
        // In free flight gravity only lowers the vertical speed, so an upward speed that grows by
        // more than 1 in one frame marks a new bounce.
        if (vertical > 0.0f && vertical > previous + 1.0f) {
            bounces.push_back(vertical / body_.m_JumpSpeed);
            pressPending = pressInAirTime[bounces.size() - 1];
        }
        previous = vertical;
    }
    // Strength is in multiples of the jump speed. Three taps give 1, 1.5, 2 and then 2 again, the
    // upper limit. Without taps it falls by 0.5 a bounce, to 1.5 and 1, and stays at 1.
    const std::vector<float> expected{1.0f, 1.5f, 2.0f, 2.0f, 1.5f, 1.0f, 1.0f};
    ASSERT_EQ(bounces.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_FLOAT_EQ(bounces[i], expected[i]) << "bounce " << i;
}

TEST_F(FirstPersonControllerTest, APlayerStuckInALiftIsLiftedTwoMetresWithinFiveSeconds) {
    // The second tag is the control: the same box around the player must not lift them when it is
    // not a lift part.
    for (const char* tag : {"Lift_MovablePart", "Untagged"}) {
        SCOPED_TRACE(tag);
        engine::BoxCollider& lift = AddBox(tag, {0.0f, 1.0f, 0.0f}, {2.0f, 2.0f, 2.0f}, true);
        body_.WarpToPosition({0.0f, 1.0f, 0.0f});
        app().StepSeconds(1.0f);
        // Measured after a second of settling, so the drop from the warp is not part of the rise.
        const float rest = body_.transform().position().y;
        float highest = rest;
        // Five seconds at 30 frames each. The peak is kept because the player may have come down
        // again by the last frame.
        for (int frame = 0; frame < 5 * 30; ++frame) {
            app().Step();
            highest = std::max(highest, body_.transform().position().y);
        }
        const bool isLift = std::string_view(tag) == "Lift_MovablePart";
        EXPECT_EQ(highest >= rest + 1.99f, isLift) << "highest " << highest << " from " << rest;
        // Removed at once, so the next case does not start with two boxes around the player.
        engine::DestroyImmediate(lift.gameObject());
    }
}

TEST_F(FirstPersonControllerTest, TheUseRayLookingDownPassesThePlayersOwnPartsToTheFloor) {
    app().StepSeconds(0.5f);
    // The layers the use ray looks at.
    constexpr int32_t kUseRay = z_Layers::lmDefault | z_Layers::lmPickable | z_Layers::lmInteractions |
                                z_Layers::lmDovo | z_Layers::lmProps;
    // The ray starts 0.8 above the body's position, so it has to pass the player's own colliders
    // on its way down.
    const engine::Vector3 head = body_.transform().position() + engine::Vector3{0.0f, 0.8f, 0.0f};
    // Down and a little ahead, through where the body's triggers sit.
    const engine::Ray ray(head, glm::normalize(body_.transform().forward() * 0.3f - engine::vec3::up));
    engine::RaycastHit hit;
    ASSERT_TRUE(engine::Physics::Raycast(ray, hit, 5.0f, kUseRay));
    EXPECT_EQ(hit.collider->gameObject().tag(), "Floor")
        << "blocked by " << hit.collider->gameObject().name();
}

TEST_F(FirstPersonControllerTest, FlightStaysInsideTheRaftsFlyingBox) {
    auto& raft = engine::SceneObject::Create("Raft").AddComponent<Torvane::Dovo::ZaduDevudid>();
    // Centre and half size: the box reaches from 1 to 11 in height and from -5 to 5 along both
    // sides.
    raft.dovoData.flyingBounds = {{0.0f, 6.0f, 0.0f}, {5.0f, 5.0f, 5.0f}};
    body_.SetIsFlyMode(true);
    SetAxis("Vertical", 1.0f);
    app().Step();  // taking the Fly state releases the held buttons
    engine::VirtualInput::Current().PressButton("Jump");
    // Long enough to reach the top and a side, so the checks see the limits and not a point on the
    // way.
    app().StepSeconds(8.0f);
    const engine::Vector3 at = body_.transform().position();
    EXPECT_TRUE(raft.GetBoundForFlying().Contains(at)) << at.x << " " << at.y << " " << at.z;
    EXPECT_NEAR(at.y, 11.0f, 1e-4f) << "rising stops at the box's top";
    // Only the larger of the two is compared, so the check does not depend on which side the
    // player is facing.
    EXPECT_NEAR(std::max(std::abs(at.x), std::abs(at.z)), 5.0f, 1e-4f) << "flying ahead stops at a side";
    EXPECT_EQ(player_.CurrentState(), PlayerState::Fly);
}

TEST_F(FirstPersonControllerTest, AReplicaTakesTheOwnersOnRaftAndInBedFlagsFromOneStream) {
    Player& other = MakeOtherPlayer();
    FirstPersonController& replica = *other.fpsController;
    // The first two cases have unequal flags, so reading them in the wrong order would fail. The
    // last one leaves both false for the check on the short stream.
    const struct { bool onDovo, inBed; } cases[]{{false, true}, {true, false}, {false, false}};
    for (const auto& c : cases) {
        body_.onDovo = c.onDovo;
        body_.isInBed = c.inBed;
        engine::ViewStream written = engine::ViewStream::ForWriting();
        body_.OnSerializeView(written, {});
        engine::ViewStream read = engine::ViewStream::ForReading(written.values());
        replica.OnSerializeView(read, {});
        EXPECT_EQ(replica.onDovo, c.onDovo);
        EXPECT_EQ(replica.isInBed, c.inBed);
    }
    // The single value is true while the replica's flag is false. Had the short update been
    // applied in part, onDovo would have changed.
    engine::ViewStream truncated = engine::ViewStream::ForReading({engine::NetValue(true)});
    replica.OnSerializeView(truncated, {});
    EXPECT_FALSE(replica.onDovo) << "an update missing a flag changes nothing";
    EXPECT_TRUE(log().Contains("without its two flags", engine::LogLevel::Warning));
}

TEST_F(FirstPersonControllerTest, WalkingAndSwimmingFeedTheirSpeedsToArmsAndBody) {
    engine::Animator& body = AddBodyModel();
    SetAxis("Vertical", 1.0f);
    const struct {
        const char* name;
        bool swimming;
        float move, swimPace;
    } cases[]{{"walking", false, 3.0f, 0.5f}, {"swimming", true, 1.5f, 1.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.swimming) {
            // The floor's underside is at -1, so this places the player below it.
            body_.WarpToPosition({0.0f, -3.0f, 0.0f});
            body_.StartSwimming();
        }
        app().StepSeconds(0.5f);
        for (engine::Animator* animator : {&Arms(), &body}) {
            EXPECT_NEAR(animator->GetFloat("Move"), c.move, 0.05f);
            EXPECT_FLOAT_EQ(animator->GetFloat("Sprint"), 0.0f);
            EXPECT_FLOAT_EQ(animator->GetFloat("SwimingSpeedMult"), c.swimPace);
        }
        EXPECT_NEAR(body.GetFloat("MoveDirY"), 1.0f, 1e-4f);
    }
}

TEST_F(FirstPersonControllerTest, ClimbingReportsTheClimbRateAndLeavesTheMoveAtRest) {
    // Climbing is reported to the body's animator, so a body model has to be there before climbing
    // starts.
    engine::Animator& body = AddBodyModel();
    body_._maxSpeedClimbingDistance = 0.2f;
    body_.SetClimbing(true);
    EXPECT_TRUE(body.GetBool("Climbing"));
    engine::VirtualInput::Current().PressButton("Jump");
    app().Step(5);
    // Rising 3 m/s at 30 frames a second: 0.1 m a frame of the 0.2 counted as full speed.
    EXPECT_NEAR(body.GetFloat("ClimbingSpeed"), 0.5f, 0.02f);
    EXPECT_FLOAT_EQ(Arms().GetFloat("Move"), 0.0f) << "fed zero after each climbing step";
    // The same 0.1 a frame is now ten times the full-speed distance, so the ratio of 10 has to be
    // cut to 1.
    body_._maxSpeedClimbingDistance = 0.01f;
    app().Step(2);
    EXPECT_FLOAT_EQ(body.GetFloat("ClimbingSpeed"), 1.0f) << "clamped";
    body_.SetClimbing(false);
    EXPECT_FALSE(body.GetBool("Climbing"));
}

TEST_F(FirstPersonControllerTest, RidingAZipLineHoldsTheAttachPose) {
    engine::Animator& body = AddBodyModel();
    for (const bool riding : {true, false}) {
        // No step follows, so both animators have to be told within the call itself.
        body_.SetIsZipping(riding);
        EXPECT_EQ(Arms().GetBool("ZipLineAttached"), riding);
        EXPECT_EQ(body.GetBool("ZipLineAttached"), riding);
    }
}

TEST_F(FirstPersonControllerTest, MovingInAPvPMatchMarksThePlayerActive) {
    engine::SceneObject::Create("PvP").AddComponent<PvPGameMode>();
    const struct {
        const char* name;
        bool pvpRoom;
        float input;
        bool marked;
    } cases[]{{"moving in the match", true, 1.0f, true},
              {"standing in the match", true, 0.0f, false},
              {"moving outside PvP", false, 1.0f, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        NetworkRoomPresence::Get().inRoom = [] { return true; };
        LobbyController::room().isPvPRoom = c.pvpRoom;
        PvPGameMode& match = *PvPGameMode::Instance();
        // A time below zero stands for not yet marked, and the warning starts as shown, so marking
        // the player visibly changes both.
        match.lastTimeChangePlayerPosition = -1.0;
        match.alreadyShowAFKWarning = true;
        SetAxis("Vertical", c.input);
        app().Step();
        EXPECT_EQ(match.lastTimeChangePlayerPosition >= 0.0, c.marked);
        EXPECT_EQ(match.alreadyShowAFKWarning, !c.marked);
    }
}

TEST_F(FirstPersonControllerTest, TheFlyToggleShowsForTheLocalPlayerInCreativeWorldsOnly) {
    ui_.flyModeToggle = engine::SceneObject::Create("FlyModeToggle");
    const struct {
        bool creative;
        bool local;
        bool shown;
    } cases[]{{true, true, true}, {false, true, false}, {true, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "creative " << c.creative << " local " << c.local);
        manager_.IsCreativeMode = c.creative;
        // Starts as the opposite of the expected state, so a toggle that nobody touches cannot
        // pass for a correct one.
        ui_.flyModeToggle->SetActive(!c.shown);
        // A new player for each case, because the toggle is set when a player starts, during the
        // step below. The instance has to be swapped before that step and put back after it.
        Player& started = MakeOtherPlayer();
        if (c.local) Player::SetInstance(&started);
        app().Step();
        EXPECT_EQ(ui_.flyModeToggle->activeSelf(), c.local ? c.shown : !c.shown)
            << "a replica leaves it alone";
        Player::SetInstance(&player_);
    }
}

TEST_F(FirstPersonControllerTest, TheFlyButtonsShowTheSpriteOfTheModeAndFlyingEndsWhenTheToggleIsDisabled) {
    ui_.flyModeEnabled = "on";
    ui_.flyModeDisabled = "off";
    engine::ui::Image& image = engine::ui::CreateUiObject("FlyImage").AddComponent<engine::ui::Image>();
    ui_.flymodeImage.emplace_back(image);
    PlayerFlyMode& fly = *player_.GetComponentInChildren<PlayerFlyMode>(true);
    // Activating the mode takes the sprite and the player's state along with it. Disabling the
    // component further down must end the flight as well, not just stop its updates.
    fly.SetActive(true);
    EXPECT_EQ(image.spriteName(), "on");
    EXPECT_EQ(player_.CurrentState(), PlayerState::Fly);
    fly.SetEnabled(false);
    EXPECT_EQ(image.spriteName(), "off");
    EXPECT_FALSE(fly.active);
}

}  // namespace
}  // namespace player_test
