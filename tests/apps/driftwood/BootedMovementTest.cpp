/*
 * Moves the player with a virtual stick axis and checks the result through player state and body
 * height. The single test goes from standing on the deck, over the edge into the sea, and back
 * aboard from the water. Each phase relies on where the last one left the body, and the stick is
 * released before each settling pause.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/core/Transform.hpp"
#include "engine/input/VirtualInput.hpp"
#include "engine/render/Camera.hpp"
#include "game/player/FirstPersonController.hpp"
#include "game/player/Player.hpp"
#include "game/player/PlayerState.hpp"
#include "game/saveload/SaveLoadManager.hpp"
#include "tests/apps/driftwood/BootedGameTest.hpp"

namespace {

// The booted game in a new survival world, the player moved with the on-screen stick's axis.
class BootedMovementTest : public booted_test::BootedInGameTest {
protected:
    // The value is set once and not fed every frame, so a push has to be ended with Stick(0).
    static void Stick(float forward) {
        engine::VirtualInput::Current().RegisterAxis("Vertical")->Update(forward);
    }
    static Player& Local() { return *Player::Instance(); }
    static engine::Vector3 Body() { return Local().fpsController->transform().position(); }
    // The camera's heading on the water plane.
    static engine::Vector3 Heading() {
        // The vertical part is dropped before normalizing, so the result has length 1 and can be
        // scaled as a distance. A camera looking straight up or down would leave nothing to
        // normalize.
        engine::Vector3 forward = engine::Camera::main()->transform().forward();
        forward.y = 0.0f;
        return glm::normalize(forward);
    }
};

TEST_F(BootedMovementTest, APlayerStandsOnTheRaftWalksOffItsEdgeIntoTheSeaAndSwimsBackAboard) {
    const engine::Vector3 deck =
        SaveLoadManager::Instance()->SavingData.floors->front().baseBuilding->transform().position();
    app().StepSeconds(1.0f);
    EXPECT_EQ(Local().CurrentState(), PlayerState::Stay);
    EXPECT_GT(Body().y, deck.y) << "standing on the deck, not fallen through it";

    Stick(1.0f);
    EXPECT_TRUE(StepUntil([] { return Local().CurrentState() == PlayerState::Swimming; }, 600))
        << "walked off the edge into the sea";
    Stick(0.0f);
    app().StepSeconds(1.0f);
    EXPECT_LT(Body().y, 0.5f) << "in the water";

    // Back in the water a few units off the deck, facing it.
    Local().fpsController->WarpToPosition(deck - Heading() * 3.5f + engine::Vector3{0.0f, -1.0f, 0.0f});
    // With the deck at (0, 0, 0) and a heading of (0, 0, 1), the warp lands at (0, -1, -3.5).
    // These steps let the state catch up, and the assertion that follows matters because the climb
    // proves nothing if the player is not swimming first.
    app().Step(30);
    ASSERT_EQ(Local().CurrentState(), PlayerState::Swimming);
    Stick(1.0f);
    EXPECT_TRUE(StepUntil([] { return Local().CurrentState() == PlayerState::Stay; }, 600))
        << "climbed aboard from the water";
    Stick(0.0f);
    app().StepSeconds(1.0f);
    EXPECT_EQ(Local().CurrentState(), PlayerState::Stay);
    EXPECT_GT(Body().y, deck.y);
    EXPECT_EQ(Problems(), "");
}

}  // namespace
