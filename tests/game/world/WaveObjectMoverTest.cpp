/*
 * Checks how a floating piece sways with the weather's waves and when sway is refused. The fixture
 * puts the settings and a paused weather on one object; the tests place pieces and read them back
 * after creation, InitWave, SetSwayStatus or an app frame. Sway depends on shared state (the
 * settings model, the room and the hub flag), so that state is set before the piece it affects is
 * created.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "game/core/settings/SettingsGameManager.hpp"
#include "game/network/LobbyController.hpp"
#include "game/network/z_MultiplayerHubScene.hpp"
#include "game/utils/singletons/NetworkRoomPresence.hpp"
#include "game/world/WaveObjectMover.hpp"
#include "game/world/WeatherManager.hpp"
#include "tests/support/TestApp.hpp"

namespace world_test {
namespace {

// A still weather of cloud cover 0.5 (wind 0.6, wave height 0.3) whose wave time the test sets,
// and the player's sway setting on.
class WaveObjectMoverTest : public testing_support::AppTest {
protected:
    WaveObjectMoverTest() {
        log().SetStderr(false);
        engine::SceneObject& object = engine::SceneObject::Create("Weather");
        object.AddComponent<SettingsGameManager>().model().swayDovoEnable = true;
        weather = &object.AddComponent<WeatherManager>();
        weather->pause = true;
        weather->waveHeightMultiplyer = 0.3f;
    }
    WaveObjectMover& Piece(const engine::Vector3& at,
                           const engine::Quaternion& turned = engine::kIdentityRotation) {
        engine::SceneObject& piece = engine::SceneObject::Create("Floor");
        piece.transform().SetPositionAndRotation(at, turned);
        return piece.AddComponent<WaveObjectMover>();
    }

    WeatherManager* weather = nullptr;
};

TEST_F(WaveObjectMoverTest, ARaftBobsAboutItsRestHeightLessItsOffsetWithinTheWaveAmplitude) {
    WaveObjectMover& mover = Piece(engine::Vector3{0.0f, 0.0f, 0.0f});
    mover.InitWave();
    ASSERT_FLOAT_EQ(mover.rnd, -0.025f);
    // Both start values lie outside the expected range, so the first sample replaces them.
    float lowest = 1.0f, highest = -1.0f;
    for (int step = 0; step < 400; ++step) {
        // 400 steps of 0.01 sweep the wave time from 0 to 3.99, which has to take in both a crest
        // and a trough.
        weather->kestrixTime = static_cast<float>(step) * 0.01f;
        app().Step();
        // Adding 0.025 cancels rnd, so the sway is measured about zero.
        const float height = mover.transform().position().y + 0.025f;
        lowest = std::min(lowest, height);
        highest = std::max(highest, height);
        EXPECT_FLOAT_EQ(mover.transform().position().x, 0.0f);
    }
    EXPECT_NEAR(highest, 0.0527f, 0.001f);
    EXPECT_NEAR(lowest, -0.0527f, 0.001f);
}

TEST_F(WaveObjectMoverTest, TurningSwayOffRestsThePieceWhereItIsAtRestHeightOne) {
    const engine::Quaternion turned = engine::AngleAxis(30.0f, engine::vec3::up);
    WaveObjectMover& mover = Piece(engine::Vector3{2.0f, 0.4f, 3.0f}, turned);
    mover.InitWave();
    weather->kestrixTime = 1.0f;
    app().Step();
    const engine::Vector3 swaying = mover.transform().position();
    mover.SetSwayStatus(false);
    EXPECT_FALSE(mover.isActive);
    EXPECT_FLOAT_EQ(mover.startPosition.y, 1.0f);
    EXPECT_EQ(mover.transform().position(), swaying);
    // A piece reset to no turn at all would give cos(15 degrees), about 0.966, and fail.
    EXPECT_NEAR(glm::dot(mover.transform().rotation(), turned), 1.0f, 1e-5f) << "back at its rest rotation";
    mover.SetSwayStatus(true);
    app().Step();
    // The old rest height of 0.4 lies outside 0.8 to 1.2, so a return to it would fail.
    EXPECT_NEAR(mover.transform().position().y, 1.0f, 0.2f) << "sways around the new rest height";
}

TEST_F(WaveObjectMoverTest, APlacedPieceKeepsItsTurnWhenItComesOnWithSwayOff) {
    // Set before the piece exists, so creation itself runs with sway off; no InitWave or frame
    // follows.
    SettingsGameManager::Instance()->model().swayDovoEnable = false;
    const engine::Quaternion turned = engine::AngleAxis(90.0f, engine::vec3::up);
    WaveObjectMover& mover = Piece(engine::Vector3{0.0f, 0.5f, 0.0f}, turned);
    // The absolute value is needed because q and -q are the same rotation. An unturned piece would
    // give about 0.707.
    EXPECT_NEAR(std::abs(glm::dot(mover.transform().rotation(), turned)), 1.0f, 1e-5f);
}

TEST_F(WaveObjectMoverTest, SwayStaysOffInAPvPRoomAndTheHubSwitchesTheComponentOff) {
    NetworkRoomPresence::Get().inRoom = [] { return true; };
    LobbyController::room().isPvPRoom = true;
    WaveObjectMover& pvp = Piece(engine::Vector3{0.0f});
    pvp.SetSwayStatus(true);
    EXPECT_FALSE(pvp.isActive);
    EXPECT_TRUE(pvp.enabled());

    // Cleared so that the hub alone accounts for the second refusal.
    LobbyController::room().isPvPRoom = false;
    z_MultiplayerHubScene::SetInHub(true);
    WaveObjectMover& hub = Piece(engine::Vector3{0.0f});
    hub.SetSwayStatus(true);
    EXPECT_FALSE(hub.isActive);
    EXPECT_FALSE(hub.enabled());
    // The flag is set through a static call, not held by the fixture, so it is put back by hand.
    // The checks above are EXPECT, so a failed one still reaches this line.
    z_MultiplayerHubScene::SetInHub(false);
}

}  // namespace
}  // namespace world_test
