/*
 * Checks the poison buff on the local player: how doses start, add up, tick, pause, end and
 * restore from a save, and how the view colours the body meanwhile. Most of the timing tests drive
 * the buff by hand with chosen frame lengths and read the health lost, while the pause test steps
 * the whole app so that the game state takes part. Doses pick one of two configurations that the
 * fixture owns, so the expected numbers don't depend on the game's own balance.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/SceneObject.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "game/network/LobbyController.hpp"
#include "game/player/buffs/BuffableEntity.hpp"
#include "game/player/buffs/PoisonBuff.hpp"
#include "game/player/buffs/PoisonBuffView.hpp"
#include "game/player/damage/PlayerDamagable.hpp"
#include "game/utils/singletons/NetworkRoomPresence.hpp"
#include "tests/game/player/PlayerTestWorld.hpp"

namespace player_test {
namespace {

using DamageType = AbstractDamagable::DamageType;

// The local player's poison with configurations of the test's own: outside PvP 10 s of 2 per
// tick every second, inside 4 s of 5 every half second.
class PoisonBuffTest : public PlayerTestWorld {
protected:
    PoisonBuffTest() : poison_(*player_.GetComponent<PoisonBuff>()), stats_(*player_.Stats) {
        SetConfig(config_, 10.0f, 2.0f, 1.0f);
        SetConfig(pvpConfig_, 4.0f, 5.0f, 0.5f);
        // The refs lead to the fixture's own members, so a test can call SetConfig on config_
        // again and the buff uses the new values without being assigned again.
        poison_.config = engine::Ref<PoisonBuffConfig>(config_);
        poison_.pvpConfig = engine::Ref<PoisonBuffConfig>(pvpConfig_);
    }
    static void SetConfig(PoisonBuffConfig& config, float duration, float damage, float tickTime) {
        config.duration = duration;
        config.damage = damage;
        config.tickTime = tickTime;
    }
    // Health lost in hundredths over the updates.
    float LossOver(const std::vector<float>& frames) {
        const float before = stats_.currentHealth;
        // Calling the buff directly keeps the frame lengths exact. A damage of 2 takes 0.02 from
        // currentHealth, hence the factor of 100 below.
        for (const float dt : frames) poison_.OnUpdate(dt);
        return (before - stats_.currentHealth) * 100.0f;
    }

    PoisonBuff& poison_;
    CharacterStats& stats_;
    PoisonBuffConfig config_;
    PoisonBuffConfig pvpConfig_;
};

TEST_F(PoisonBuffTest, AFirstDoseHurtsOnTheNextUpdateThenEveryTickTime) {
    poison_.OnAdded();
    EXPECT_TRUE(stats_.poisoned);
    EXPECT_NEAR(LossOver({0.1f}), 2.0f, 1e-4f) << "first tick at once";
    EXPECT_NEAR(LossOver({0.3f, 0.3f, 0.3f}), 0.0f, 1e-4f);
    // The tick goes from 1.0 to 0.7, 0.4, 0.1 and here to -0.2; the frame that passes zero only
    // counts down, and the next one hurts.
    EXPECT_NEAR(LossOver({0.3f}), 0.0f, 1e-4f) << "the tick time counts down first";
    EXPECT_NEAR(LossOver({0.3f}), 2.0f, 1e-4f);
    EXPECT_EQ(stats_.LastDamageType, DamageType::PoisonTick);
}

TEST_F(PoisonBuffTest, TwoDosesAddTheirDurationsWithoutRestartingTheRhythm) {
    poison_.OnAdded();
    poison_.OnUpdate(0.5f);
    const float tick = poison_.tick;
    poison_.OnAdded();
    // 10 - 0.5 + 10 = 19.5: the second dose adds to the time left.
    EXPECT_FLOAT_EQ(poison_.duration, 19.5f);
    EXPECT_EQ(poison_.tick, tick);
}

TEST_F(PoisonBuffTest, TheFrameInWhichTheTimeRunsOutDealsNoTick) {
    SetConfig(config_, 1.0f, 2.0f, 0.4f);
    poison_.OnAdded();
    // With a tick time of 0.4 the first and fourth frames hurt, 2 + 2 = 4. The 0.6 s used leave
    // 0.4 s, less than the 0.5 s frame that follows.
    EXPECT_NEAR(LossOver({0.1f, 0.2f, 0.2f, 0.1f}), 4.0f, 1e-4f);
    EXPECT_NEAR(LossOver({0.5f}), 0.0f, 1e-4f) << "the time ran out in this frame";
    EXPECT_FALSE(poison_.active);
    EXPECT_FALSE(stats_.poisoned);
    // A tick back at zero lets the next first dose hurt at once.
    EXPECT_EQ(poison_.tick, 0.0f);
}

TEST_F(PoisonBuffTest, EachDoseChoosesItsConfigurationByTheRoom) {
    NetworkRoomPresence::Get().inRoom = [] { return true; };
    LobbyController::room().isPvPRoom = true;
    poison_.OnAdded();
    EXPECT_FLOAT_EQ(poison_.duration, 4.0f);
    EXPECT_NEAR(LossOver({0.1f}), 5.0f, 1e-4f);
    EXPECT_FLOAT_EQ(poison_.tick, 0.5f);

    LobbyController::room().isPvPRoom = false;
    poison_.OnAdded();
    // The 3.9 s left of the PvP dose plus 10 s of the other configuration; the damage is replaced,
    // not added.
    EXPECT_FLOAT_EQ(poison_.duration, 13.9f);
    EXPECT_FLOAT_EQ(poison_.damage, 2.0f);
}

TEST_F(PoisonBuffTest, ARestoredPoisonTicksWithTheRoomsConfiguration) {
    PoisonBuffSaveData saved;
    saved.active = true;
    saved.duration = 3.0f;
    saved.damage = 2.0f;
    poison_.SetSaveData(saved);
    EXPECT_TRUE(stats_.poisoned);
    EXPECT_NEAR(LossOver({0.1f}), 2.0f, 1e-4f);
    EXPECT_FLOAT_EQ(poison_.tick, 1.0f) << "the tick time of the configuration chosen";
    const auto copy = poison_.GetSaveData();
    EXPECT_TRUE(copy->active);
}

TEST_F(PoisonBuffTest, PoisonTicksOnlyWhilePlayRuns) {
    poison_.OnAdded();
    manager_.ChangeState(Torvane::GameState::Pause);
    const float before = stats_.currentHealth;
    // Two seconds would cover several ticks if the pause didn't hold the buff.
    app().StepSeconds(2.0f);
    EXPECT_EQ(stats_.currentHealth, before);
    EXPECT_FLOAT_EQ(poison_.duration, 10.0f) << "the time left waits too";
    manager_.ChangeState(Torvane::GameState::InGame);
    app().Step(1);
    EXPECT_LT(stats_.currentHealth, before);
}

TEST_F(PoisonBuffTest, AnEntityWithoutAPoisonBuffIgnoresADose) {
    // Dosing and clearing must both pass quietly on an entity with no poison component.
    auto& entity = engine::SceneObject::Create("Crab").AddComponent<BuffableEntity>();
    entity.AddBuff(BuffType::Poison);
    entity.RemoveBuffAll();
    player_.GetComponent<BuffableEntity>()->AddBuff(BuffType::None);
    EXPECT_FALSE(poison_.active);
}

TEST_F(PoisonBuffTest, ACustomizedBodyGetsItsOwnColoursBackAfterThePoison) {
    PoisonBuffView& view = *player_.GetComponent<PoisonBuffView>();
    auto& skin = engine::SceneObject::Create("Skin").AddComponent<engine::MeshRenderer>();
    auto& shirt = engine::SceneObject::Create("Shirt").AddComponent<engine::MeshRenderer>();
    skin.SetSharedMaterial(std::make_shared<engine::Material>("Standard"));
    shirt.SetSharedMaterial(std::make_shared<engine::Material>("Standard"));
    const engine::Color tan{0.8f, 0.6f, 0.4f, 1.0f};
    skin.material()->SetColor(tan);
    // The shirt already wears the normal colour and the skin doesn't, so resetting every mesh to
    // normalColor would satisfy the shirt and fail on the skin.
    shirt.material()->SetColor(view.normalColor);
    view.thirdPersonMeshs = {engine::Ref<engine::Renderer>(skin), engine::Ref<engine::Renderer>(shirt)};

    poison_.OnAdded();
    EXPECT_EQ(skin.material()->color(), view.poisonedColor);
    poison_.OnEnd();
    EXPECT_EQ(skin.material()->color(), tan);
    EXPECT_EQ(shirt.material()->color(), view.normalColor);
}

}  // namespace
}  // namespace player_test
