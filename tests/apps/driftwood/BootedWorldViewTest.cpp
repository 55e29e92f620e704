#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/Find.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Time.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/MeshFilter.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "game/building/ZaduDevudid.hpp"
#include "game/core/GameManager.hpp"
#include "game/items/WaterFloating.hpp"
#include "game/modules/RemoteConfig.hpp"
#include "game/player/Player.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "tests/apps/driftwood/BootedGameTest.hpp"

namespace {

using Torvane::GameState;

bool SomeCameraDraws() {
    for (const engine::Camera* camera : engine::Camera::allCameras())
        if (camera->isActiveAndEnabled()) return true;
    return false;
}

bool DrawsMesh(const engine::SceneObject& root) {
    for (const engine::MeshRenderer* renderer : root.GetComponentsInChildren<engine::MeshRenderer>(true)) {
        const auto* filter = renderer->GetComponent<engine::MeshFilter>();
        if (filter && filter->sharedMesh() && renderer->sharedMaterial()) return true;
    }
    return false;
}

// What the player sees of a new survival world, started from the menu as a player would.
class BootedWorldViewTest : public booted_test::BootedGameTest {
protected:
    // A scene hands over to the next within a moment; longer than this without a camera shows the
    // window's no-camera notice.
    static constexpr float kLongestGapWithoutCamera = 0.5f;

    // Steps until `reached`, failing when the frames on the way went without a drawing camera for
    // longer than a hand-over; the simulated seconds it took, or a negative value when it was not
    // reached within `seconds`.
    float SecondsUntil(const std::function<bool()>& reached, float seconds) {
        float elapsed = 0.0f;
        float gap = 0.0f;
        while (elapsed <= seconds) {
            if (reached()) return elapsed;
            app().Step();
            const float step = engine::CurrentTime().deltaTime();
            elapsed += step;
            gap = SomeCameraDraws() ? 0.0f : gap + step;
            EXPECT_LE(gap, kLongestGapWithoutCamera) << "no camera draws at " << elapsed << " s";
            if (HasFailure()) return -1.0f;
        }
        return -1.0f;
    }
};

TEST_F(BootedWorldViewTest, TheIntroIsDrawnThroughACameraAndReachesPlayWithinSeconds) {
    // The cutscene's quick-time events take their time; the remote switch skips them.
    RemoteConfig::SetVariables({{"skipCutscene", "1"}});
    Ui().MainMenuWindow->Button_PlayGame();
    const float seconds =
        SecondsUntil([] { return Torvane::GameManager::Instance() && State() == GameState::InGame; }, 12.0f);
    EXPECT_GE(seconds, 0.0f) << "still in state " << static_cast<int>(State());
    EXPECT_EQ(Errors(), "");
}

TEST_F(BootedWorldViewTest, DebrisDriftsAroundTheRaftWithinSecondsAndEveryPieceOfItIsDrawn) {
    PlayNewGame();
    if (HasFatalFailure()) return;
    const auto debris = [] { return engine::FindObjectsOfType<WaterFloating>(); };
    const float seconds = SecondsUntil([&] { return debris().size() >= 10; }, 5.0f);
    ASSERT_GE(seconds, 0.0f) << debris().size() << " floating objects";
    const auto* raft = Torvane::Dovo::ZaduDevudid::Instance();
    ASSERT_NE(raft, nullptr);
    const engine::Vector3 centre = raft->GetBoundsDovo().center;
    int near = 0;
    for (const WaterFloating* floating : debris()) {
        SCOPED_TRACE(floating->gameObject().name());
        EXPECT_TRUE(DrawsMesh(floating->gameObject()));
        const engine::Vector3 offset = floating->transform().position() - centre;
        if (glm::length(engine::Vector2{offset.x, offset.z}) < 60.0f) ++near;
    }
    EXPECT_GE(near, 5) << "some of it within sight of the raft";
    EXPECT_EQ(Errors(), "");
}

TEST_F(BootedWorldViewTest, ThePlayersArmsAndHeldToolsAreDrawn) {
    PlayNewGame();
    if (HasFatalFailure()) return;
    Player* player = Player::Instance();
    ASSERT_NE(player, nullptr);
    const auto named = [&](const std::string& name) -> const engine::SceneObject* {
        for (const engine::Transform* t : player->GetComponentsInChildren<engine::Transform>(true))
            if (t->gameObject().name() == name) return &t->gameObject();
        return nullptr;
    };
    for (const char* part : {"Arms", "HookModel", "Axe", "Spear"}) {
        SCOPED_TRACE(part);
        const engine::SceneObject* object = named(part);
        ASSERT_NE(object, nullptr);
        EXPECT_TRUE(DrawsMesh(*object));
    }
}

}  // namespace
