/*
 * Turns a body and its child view through MouseLook and checks the angles that come out: the pitch
 * limit, the pull back to a seat's yaw limit, and a turn made outside the look. The first two
 * tests save each hand-set rotation into the look before going on; the last leaves that out, to
 * check that the look notices by itself.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/SceneObject.hpp"
#include "engine/math/Quaternion.hpp"
#include "game/player/MouseLook.hpp"
#include "tests/support/TestApp.hpp"

namespace player_test {
namespace {

// Euler angles may come back as 0 to 360; this maps 268 to -92, so left and right compare alike.
float Signed(float degrees) {
    return degrees > 180.0f ? degrees - 360.0f : degrees;
}

// A body (yaw) with its view (pitch) as the player's camera control hands them over.
class MouseLookTest : public testing_support::AppTest {
protected:
    MouseLookTest()
        : body_(engine::SceneObject::Create("Body").transform()),
          view_(engine::SceneObject::Create("View", &body_).transform()) {
        look_.Init(&body_, &view_);
    }

    // Declared before view_, since members are built in this order and the view is created as the
    // body's child.
    engine::Transform& body_;
    engine::Transform& view_;
    MouseLook look_;
};

TEST_F(MouseLookTest, PitchNeverPassesStraightUpOrDown) {
    const struct {
        float lookY;
        bool invert;
        float facingUp;  // the view's forward height at the limit: 1 straight up
    } cases[]{{10.0f, false, 1.0f}, {-10.0f, false, -1.0f}, {10.0f, true, -1.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lookY);
        view_.SetLocalRotation(engine::kIdentityRotation);
        look_.SaveLocalRotationValues();
        look_.verticalInvert = c.invert;
        for (int frame = 0; frame < 20; ++frame) {
            look_.LookRotation(0.0f, c.lookY, 1.0f / 30.0f);
            EXPECT_GE(view_.forward().z, -1e-3f) << "the view never tips over backwards";
        }
        EXPECT_NEAR(view_.forward().y, c.facingUp, 1e-3f) << "held at the limit";
    }
}

TEST_F(MouseLookTest, SeatedTheViewPullsBackADegreeAFramePastTheSeatsLimit) {
    engine::Transform& seat = engine::SceneObject::Create("Seat").transform();
    const struct {
        float startYaw;
        float lookX;
        float afterThree;
    } cases[]{{95.0f, 5.0f, 92.0f}, {-95.0f, -5.0f, -92.0f}, {80.0f, 1.0f, 86.0f}};
    // At 95 the outward look of 5 is ignored and three frames take off a degree each, giving 92.
    // At 80, inside the limit, a look of 1 turns 2 degrees a frame, giving 86.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.startYaw);
        body_.SetLocalEulerAngles({0.0f, c.startYaw, 0.0f});
        view_.SetLocalRotation(engine::kIdentityRotation);
        look_.SaveLocalRotationValues();
        for (int frame = 0; frame < 3; ++frame) look_.LookRotationSit(&seat, c.lookX, 0.0f, 1.0f / 30.0f);
        EXPECT_NEAR(Signed(engine::EulerAngles(look_.m_CharacterTargetRot).y), c.afterThree, 1e-3f);
    }
}

TEST_F(MouseLookTest, ATurnMadeElsewhereBecomesTheNewTarget) {
    look_.LookRotation(0.0f, 0.0f, 1.0f / 30.0f);
    body_.SetLocalEulerAngles({0.0f, 270.0f, 0.0f});  // a spawn turns the body
    look_.LookRotation(1.0f, 0.0f, 1.0f / 30.0f);
    // Going on from the old target would end near 2; the outside turn to 270 plus 2 for the look
    // gives 272.
    EXPECT_NEAR(body_.localEulerAngles().y, 272.0f, 1e-3f) << "the look goes on from the new heading";
}

}  // namespace
}  // namespace player_test
