/*
 * Checks what the player gets to see around building: the particle bursts, the colour of previews
 * and the window for the first Christmas tree. The fixture fills a ParticleManager with the burst
 * templates before each test, and the burst tests then look for running bursts by searching the
 * scene for active particle systems. A burst therefore counts as live just as long as its object
 * is active.
 */
#include <gtest/gtest.h>

#include "content/building/BurstEffects.hpp"
#include "engine/core/App.hpp"
#include "engine/core/Transform.hpp"
#include "engine/effects/ParticleSystem.hpp"
#include "engine/math/Quaternion.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/Renderer.hpp"
#include "game/core/GameManager.hpp"
#include "game/guided/ChristmasManager.hpp"
#include "game/ui/PopupWindow.hpp"
#include "game/world/effects/ParticleDestructionView.hpp"
#include "game/world/effects/ParticleManager.hpp"
#include "tests/game/building/BuildingTestWorld.hpp"

namespace building_test {
namespace {

using Torvane::GameState;

class BuildLooksTest : public BuildingTestWorld {
protected:
    // effects_ is a reference, so its component has to be created here in the initialiser list.
    // The base class is constructed before it, so the test world is already there.
    BuildLooksTest() : effects_(engine::SceneObject::Create("Effects").AddComponent<ParticleManager>()) {
        content::SetUpBurstEffects(effects_);
    }
    // The active bursts of one of the authored templates.
    static std::vector<engine::ParticleSystem*> Bursts() {
        std::vector<engine::ParticleSystem*> live;
        // The false leaves out inactive systems, which is how bursts resting in the pool stay off
        // the list.
        for (engine::ParticleSystem* system : engine::FindObjectsOfType<engine::ParticleSystem>(false))
            live.push_back(system);
        return live;
    }
    ParticleManager& effects_;
};

TEST_F(BuildLooksTest, ABuiltPieceShowsItsBuildBurstWhichGoesBackToThePool) {
    Built(BuildItemId::Chest, {3.0f, 1.0f, -2.0f});
    // The burst needs a frame to emit before its particles are counted.
    app().Step();
    const auto bursts = Bursts();
    ASSERT_EQ(bursts.size(), 1u);
    engine::ParticleSystem& burst = *bursts.front();
    EXPECT_GT(burst.particleCount(), 0) << "the burst emits";
    EXPECT_LT(glm::distance(burst.transform().position(), engine::Vector3{3.0f, 1.0f, -2.0f}), 1e-3f);
    app().StepSeconds(2.5f);
    EXPECT_TRUE(Bursts().empty()) << "back in the pool after its life";
}

TEST_F(BuildLooksTest, DestructionAndRepaintBurstsComeFromTheirOwnTemplatesShapedToThePiece) {
    auto& view = engine::SceneObject::Create("View").AddComponent<ParticleDestructionView>();
    // A flat slab with uneven sides; each burst's shape must take over exactly this scale.
    view.scale = {2.0f, 0.2f, 2.0f};
    const struct {
        const char* name;
        BuildingDestructionType type;
    } kinds[]{{"dust", BuildingDestructionType::Dust},
              {"wood", BuildingDestructionType::Wood},
              {"stone", BuildingDestructionType::Stone}};
    std::vector<engine::Color> lows;
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.name);
        view.particleType = kind.type;
        effects_.SpawnDestroyBuilding({0.0f, 1.0f, 0.0f}, engine::kIdentityRotation, &view);
        const auto bursts = Bursts();
        ASSERT_EQ(bursts.size(), 1u);
        EXPECT_EQ(bursts.front()->shape().scale, view.scale);
        const engine::Color low = bursts.front()->main().startColor.colorMin;
        // Compares with the kinds seen so far: dust with none, wood with dust, stone with both, so
        // all three pairs are covered.
        for (const engine::Color& other : lows) EXPECT_NE(low, other) << "each kind looks its own";
        lows.push_back(low);
        // No time passes in this loop, so the burst is switched off by hand. Otherwise the next
        // kind, and the repaint burst after the loop, would find more than one live burst.
        bursts.front()->gameObject().SetActive(false);
    }
    effects_.SpawnRepaintingEffect({0.0f, 1.0f, 0.0f}, engine::kIdentityRotation, &view,
                                   {0.8f, 0.1f, 0.1f, 1.0f});
    const auto bursts = Bursts();
    ASSERT_EQ(bursts.size(), 1u);
    // The repaint burst takes its colour from the call, not from the template alone: the 0.8 red
    // and 0.1 green passed in must come back here.
    const engine::Color tint = bursts.front()->main().startColor.colorMax;
    EXPECT_FLOAT_EQ(tint.r, 0.8f);
    EXPECT_FLOAT_EQ(tint.g, 0.1f);
}

TEST_F(BuildLooksTest, APreviewShowsThePiecesBoxInTheSharedCanOrCannotBuildColour) {
    PhantomScript& floor = Preview(BuildItemId::Floor);
    PhantomScript& wall = Preview(BuildItemId::Wall);
    // An empty list would make shown() return true and front() invalid, so the test stops here if
    // there are no renderers.
    ASSERT_FALSE(floor.phantomColorRenders.empty());
    const auto shown = [](const PhantomScript& preview) {
        for (const auto& renderer : preview.phantomColorRenders)
            if (!renderer || !renderer->enabled()) return false;
        return true;
    };
    EXPECT_FALSE(shown(floor)) << "hidden until a snap place shows it";
    floor.Activate();
    EXPECT_TRUE(shown(floor));
    EXPECT_EQ(floor.phantomColorRenders.front()->sharedMaterial()->color(), previews_.canBuildColor);
    // The colour is set through the floor preview but read from the wall's, which changes only if
    // both hold the same material.
    floor.SetColorRenderer(previews_.cantBuildColor);
    EXPECT_EQ(wall.phantomColorRenders.front()->sharedMaterial()->color(), previews_.cantBuildColor)
        << "previews share their material";
    floor.Deactivate();
    EXPECT_FALSE(shown(floor));
}

TEST_F(BuildLooksTest, OnlyTheFirstChristmasTreeOpensItsInfoInTheGiftStateAndTheConfirmationReturns) {
    auto& manager = engine::SceneObject::Create("GameManager").AddComponent<Torvane::GameManager>();
    auto& christmas = engine::SceneObject::Create("Christmas").AddComponent<ChristmasManager>();
    auto& info = engine::SceneObject::Create("ChristmasTreeInfo").AddComponent<PopupWindow>();
    ui_.ChristmasTreeInfoWindow = &info;
    // The starting state matters: opening the info moves the game to GiftUser, and Button_Yes has
    // to bring it back to InGame.
    manager.SetGameState(GameState::InGame);
    christmas.OnBuildChristmasTree();
    EXPECT_TRUE(info.isOpen());
    EXPECT_EQ(manager.gameState(), GameState::GiftUser);
    info.Button_Yes();
    EXPECT_EQ(manager.gameState(), GameState::InGame);
    // The same ChristmasManager is asked again a frame later, so it must remember that the info
    // was already shown. The state staying InGame shows that the second call did not enter
    // GiftUser either.
    app().Step();
    christmas.OnBuildChristmasTree();
    EXPECT_FALSE(info.isOpen()) << "the second tree shows nothing";
    EXPECT_EQ(manager.gameState(), GameState::InGame);
}

}  // namespace
}  // namespace building_test
