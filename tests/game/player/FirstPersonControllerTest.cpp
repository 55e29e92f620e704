#include <gtest/gtest.h>

#include <vector>

#include "engine/input/VirtualInput.hpp"
#include "engine/net/ViewStream.hpp"
#include "engine/physics/Colliders.hpp"
#include "game/building/ZaduDevudid.hpp"
#include "game/core/settings/SettingsWindow.hpp"
#include "game/player/movement/PlayerLiftStackCheker.hpp"
#include "tests/game/player/PlayerTestWorld.hpp"

namespace player_test {
namespace {

// The local player standing on a wide floor whose top is at height 0.
class FirstPersonControllerTest : public PlayerTestWorld {
protected:
    FirstPersonControllerTest() : body_(*player_.fpsController) {
        AddBox("Floor", {0.0f, -0.5f, 0.0f}, {100.0f, 1.0f, 100.0f}, false);
        body_.WarpToPosition({0.0f, 1.0f, 0.0f});
    }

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
    static void SetAxis(const char* name, float value) {
        engine::VirtualInput::Current().RegisterAxis(name)->Update(value);
    }
    static void TapJump() {
        engine::VirtualInput::Current().PressButton("Jump");
        engine::VirtualInput::Current().ReleaseButton("Jump");
    }
    float HorizontalSpeed() {
        engine::Vector3 velocity = body_.GetComponent<engine::CharacterController>()->velocity();
        velocity.y = 0.0f;
        return glm::length(velocity);
    }

    FirstPersonController& body_;
};

struct SpeedCase {
    const char* name;
    bool onDovo, sprinting, alwaysRun, pvp, island, flag;
    float speed;
};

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
    app().StepSeconds(1.0f);
    EXPECT_FALSE(body_.isSprinting);
    EXPECT_FLOAT_EQ(body_.forceSprint, 0.0f);
    EXPECT_NEAR(HorizontalSpeed(), 4.5f, 0.05f);

    player_.Stats = player_.GetComponentInChildren<CharacterStats>(true);
    app().StepSeconds(0.5f);
    EXPECT_TRUE(body_.isSprinting);
    EXPECT_FLOAT_EQ(body_.forceSprint, 1.0f) << "with stamina the sprint input blends in";
}

TEST_F(FirstPersonControllerTest, TrampolineBouncesGrowWithTimedPressesAndShrinkWithoutThem) {
    AddBox("Trampoline", {0.0f, 4.0f, 0.0f}, {4.0f, 8.0f, 4.0f}, true);
    const std::vector<bool> pressInAirTime{true, true, true, false, false, false, false};
    std::vector<float> bounces;
    float previous = 0.0f;
    bool pressPending = false;
    for (int frame = 0; frame < 600 && bounces.size() < pressInAirTime.size(); ++frame) {
        if (pressPending) {
            TapJump();
            pressPending = false;
        }
        app().Step();
        const float vertical = body_.m_MoveDir.y;
        if (vertical > 0.0f && vertical > previous + 1.0f) {
            bounces.push_back(vertical / body_.m_JumpSpeed);
            pressPending = pressInAirTime[bounces.size() - 1];
        }
        previous = vertical;
    }
    const std::vector<float> expected{1.0f, 1.5f, 2.0f, 2.0f, 1.5f, 1.0f, 1.0f};
    ASSERT_EQ(bounces.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_FLOAT_EQ(bounces[i], expected[i]) << "bounce " << i;
}

TEST_F(FirstPersonControllerTest, APlayerStuckInALiftIsLiftedTwoMetresWithinFiveSeconds) {
    for (const char* tag : {"Lift_MovablePart", "Untagged"}) {
        SCOPED_TRACE(tag);
        engine::BoxCollider& lift = AddBox(tag, {0.0f, 1.0f, 0.0f}, {2.0f, 2.0f, 2.0f}, true);
        body_.WarpToPosition({0.0f, 1.0f, 0.0f});
        app().StepSeconds(1.0f);
        const float rest = body_.transform().position().y;
        float highest = rest;
        for (int frame = 0; frame < 5 * 30; ++frame) {
            app().Step();
            highest = std::max(highest, body_.transform().position().y);
        }
        const bool isLift = std::string_view(tag) == "Lift_MovablePart";
        EXPECT_EQ(highest >= rest + 1.99f, isLift) << "highest " << highest << " from " << rest;
        engine::DestroyImmediate(lift.gameObject());
    }
}

TEST_F(FirstPersonControllerTest, FlightStaysInsideTheRaftsFlyingBox) {
    auto& raft = engine::SceneObject::Create("Raft").AddComponent<Torvane::Dovo::ZaduDevudid>();
    raft.dovoData.flyingBounds = {{0.0f, 6.0f, 0.0f}, {5.0f, 5.0f, 5.0f}};
    body_.SetIsFlyMode(true);
    SetAxis("Vertical", 1.0f);
    app().Step();  // taking the Fly state releases the held buttons
    engine::VirtualInput::Current().PressButton("Jump");
    app().StepSeconds(8.0f);
    const engine::Vector3 at = body_.transform().position();
    EXPECT_TRUE(raft.GetBoundForFlying().Contains(at)) << at.x << " " << at.y << " " << at.z;
    EXPECT_NEAR(at.y, 11.0f, 1e-4f) << "rising stops at the box's top";
    EXPECT_NEAR(std::max(std::abs(at.x), std::abs(at.z)), 5.0f, 1e-4f) << "flying ahead stops at a side";
    EXPECT_EQ(player_.CurrentState(), PlayerState::Fly);
}

TEST_F(FirstPersonControllerTest, AReplicaTakesTheOwnersOnRaftAndInBedFlagsFromOneStream) {
    Player& other = MakeOtherPlayer();
    FirstPersonController& replica = *other.fpsController;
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
    engine::ViewStream truncated = engine::ViewStream::ForReading({engine::NetValue(true)});
    replica.OnSerializeView(truncated, {});
    EXPECT_FALSE(replica.onDovo) << "an update missing a flag changes nothing";
    EXPECT_TRUE(log().Contains("without its two flags", engine::LogLevel::Warning));
}

}  // namespace
}  // namespace player_test
