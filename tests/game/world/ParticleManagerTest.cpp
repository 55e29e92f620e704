/*
 * Spawns game effects in a small test scene and checks what reaches it. Template builders
 * registered under fixed names count the instances they build and remember the newest root, so
 * most tests judge an effect by which builders ran and then inspect that root's particle system.
 * The fixture wires those names into the manager and runs one frame before a test body starts. The
 * icon tests add a source, a counter and a clock of their own, while the last two tests drive a
 * periodic and a radius component directly.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/core/SceneObject.hpp"
#include "engine/effects/ParticleSystem.hpp"
#include "engine/pool/ObjectPool.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "game/core/settings/SettingsGameManager.hpp"
#include "game/world/effects/MeshParticle.hpp"
#include "game/world/effects/ParticleDestructionView.hpp"
#include "game/world/effects/ParticleManager.hpp"
#include "game/world/effects/ParticlePeriod.hpp"
#include "game/world/effects/WoodImpactDistance.hpp"
#include "tests/support/TestApp.hpp"

namespace {

using engine::Vector3;

class ParticleManagerTest : public testing_support::AppTest {
protected:
    ParticleManagerTest() {
        for (const char* name :
             {"Blood", "Lightning", "Splash", "Impact", "Build", "Dust", "Stone", "Repaint"})
            app().templates().Register(name, [this, name](engine::SceneObject& root) {
                // Runs when an instance is built, not when a spawn method is called, so a spawn
                // that the setting blocks leaves no entry in the map.
                ++made[name];
                root.AddComponent<engine::ParticleSystem>();
                // The particle system has to be added first, because this list is filled by
                // looking it up on the same root.
                root.AddComponent<MeshParticle>()._particleSystems = {
                    root.GetComponent<engine::ParticleSystem>()};
                last = &root;
            });
        engine::SceneObject::Create("PoolObject").AddComponent<engine::ObjectPool>().Initialize();
        engine::SceneObject& object = engine::SceneObject::Create("effects");
        settings = &object.AddComponent<SettingsGameManager>();
        effects = &object.AddComponent<ParticleManager>();
        // These values must match the names registered above, since the counts are kept under the
        // registered names.
        effects->bloodTemplate = "Blood";
        effects->lightningTemplate = "Lightning";
        effects->splashWater = "Splash";
        effects->pickAxeIron = "Impact";
        effects->buildEffect = "Build";
        effects->destroyBuildingTemplateDust = "Dust";
        effects->destroyBuildingTemplateStone = "Stone";
        effects->repaintingEffect = "Repaint";
        view = &object.AddComponent<ParticleDestructionView>();
        app().Step();
    }

    std::map<std::string, int> made;
    // Not owned here, and overwritten by every build. Read it only after checking that the
    // expected template was the one built.
    engine::SceneObject* last = nullptr;
    SettingsGameManager* settings = nullptr;
    ParticleManager* effects = nullptr;
    ParticleDestructionView* view = nullptr;
};

TEST_F(ParticleManagerTest, EachEffectShowsOnlyAsFarAsTheParticleSettingAllows) {
    struct Case {
        ParticlesType setting;
        bool blood, pooled;
    };
    // All lets both groups through, Small keeps blood and lightning but drops the pooled bursts,
    // and Off drops everything.
    for (const Case c : {Case{ParticlesType::All, true, true}, Case{ParticlesType::Small, true, false},
                         Case{ParticlesType::Off, false, false}}) {
        // Without this the counts would add up across settings, and the blood count would read 2
        // in the Small round.
        made.clear();
        settings->model().particles = c.setting;
        effects->SpawnBlood(Vector3{0.0f}, engine::vec3::up);
        effects->SpawnLightning(Vector3{0.0f});
        effects->SpawnSplashWater(Vector3{0.0f});
        effects->SpawnPickAxeIronImpact(Vector3{0.0f}, engine::vec3::up);
        effects->SpawnBuildingEffect(effects->transform(), view);
        effects->SpawnDestroyBuilding(Vector3{0.0f}, engine::kIdentityRotation, view);
        effects->SpawnRepaintingEffect(Vector3{0.0f}, engine::kIdentityRotation, view,
                                       engine::Color{1, 0, 0, 1});
        EXPECT_EQ(made["Blood"], c.blood ? 1 : 0) << engine::EnumName(c.setting);
        EXPECT_EQ(made["Lightning"], c.blood ? 1 : 0) << engine::EnumName(c.setting);
        // Stone is not in the list because the view keeps its initial particle type here, which
        // selects Dust.
        for (const char* pooled : {"Splash", "Impact", "Build", "Dust", "Repaint"})
            EXPECT_EQ(made[pooled], c.pooled ? 1 : 0) << engine::EnumName(c.setting) << " " << pooled;
    }
}

TEST_F(ParticleManagerTest, BurstsNeedTheirViewAndTheBuildPuffCanBeSuppressed) {
    effects->SpawnDestroyBuilding(Vector3{0.0f}, engine::kIdentityRotation, nullptr);
    effects->SpawnRepaintingEffect(Vector3{0.0f}, engine::kIdentityRotation, nullptr, engine::Color{});
    // The flag is static, so it outlives this fixture. It must be switched back before the test
    // ends, or later tests in the same process would get no building effect.
    ParticleManager::SetDoNotSpawnBuildingEffect(true);
    effects->SpawnBuildingEffect(effects->transform(), view);
    ParticleManager::SetDoNotSpawnBuildingEffect(false);
    // Stricter than comparing counts with 0: no builder may have run at all. Indexing the map
    // beforehand would insert an entry and make this fail.
    EXPECT_TRUE(made.empty());
}

TEST_F(ParticleManagerTest, ABurstTakesThePieceBoxAndTheTintKeepsTheAlphas) {
    view->particleType = BuildingDestructionType::Stone;
    view->position = Vector3{0.0f, 1.0f, 0.0f};
    view->offsetRotation = Vector3{0.0f, 0.0f, 10.0f};
    view->scale = Vector3{2.0f, 1.0f, 2.0f};
    // The spawn point (5, 0, 0) differs from the view's own position (0, 1, 0), so the shape check
    // below can tell which of the two ends up in the box.
    effects->SpawnDestroyBuilding(Vector3{5.0f, 0.0f, 0.0f}, engine::AngleAxis(90.0f, engine::vec3::up),
                                  view);
    ASSERT_EQ(made["Stone"], 1);
    const auto& shape = last->GetComponent<engine::ParticleSystem>()->shape();
    EXPECT_EQ(shape.shapeType, engine::ParticleSystemShapeType::Box);
    EXPECT_EQ(shape.position, view->position);
    EXPECT_EQ(shape.scale, view->scale);
    EXPECT_NEAR(shape.rotation.x, 10.0f, 1e-4f);  // the offset vector turned a quarter about y
    EXPECT_NEAR(shape.rotation.z, 0.0f, 1e-4f);

    auto& tinted = *last->GetComponent<MeshParticle>();
    // The two ends of the gradient get different alphas, 0.25 and 0.75, and the tint carries a
    // third, 1. The result shows that SetColor replaces red, green and blue at both ends and
    // leaves each alpha alone.
    last->GetComponent<engine::ParticleSystem>()->main().startColor =
        engine::MinMaxGradient(engine::Color{0, 0, 0, 0.25f}, engine::Color{0, 0, 0, 0.75f});
    tinted.SetColor(engine::Color{0.5f, 0.6f, 0.7f, 1.0f});
    const auto& colour = last->GetComponent<engine::ParticleSystem>()->main().startColor;
    EXPECT_EQ(colour.colorMin, (engine::Color{0.5f, 0.6f, 0.7f, 0.25f}));
    EXPECT_EQ(colour.colorMax, (engine::Color{0.5f, 0.6f, 0.7f, 0.75f}));
}

// The counter of a flight of five icons of 20, read every 0.1 s for 2.2 s.
class FlyingIconsTest : public ParticleManagerTest {
protected:
    FlyingIconsTest() {
        // The base constructor has already run its first frame with the earlier frame time. From
        // here on ten steps make one second.
        app().SetFrameDeltaTime(0.1f);
        app().templates().Register("Icon", [](engine::SceneObject&) {});
        engine::SceneObject& interface = engine::ui::CreateUiObject("Interface");
        source = &engine::ui::RectOf(engine::ui::CreateUiObject("Source", &engine::ui::RectOf(interface)));
        counter = &engine::ui::CreateUiObject("Counter", &engine::ui::RectOf(interface))
                       .AddComponent<engine::ui::Text>();
        counter->transform().SetPosition(Vector3{300.0f, 200.0f, 0.0f});
        // Starting at 7 instead of 0 shows that arrivals add to the number already displayed: 7 +
        // 5 * 20 = 107.
        counter->SetText("7");
        container = &interface.transform();
    }
    void Fly() {
        // The end action stores the test's own clock, which moves only after a step returns. An
        // action that runs during step 20 therefore records 1.9, not 2.0.
        effects->FlyItemUI(*source, *counter, 5, "Icon", 20, *container, [this] { endedAt = elapsed; });
    }

    engine::ui::RectTransform* source = nullptr;
    engine::ui::Text* counter = nullptr;
    engine::Transform* container = nullptr;
    float elapsed = 0.0f;
    // Stays negative if the end action never runs, which keeps that case apart from an action that
    // runs at once and records 0.
    float endedAt = -1.0f;
};

TEST_F(FlyingIconsTest, FiveIconsArriveOneFifthOfTheFlightApartAndTheEndActionRunsAfterTwoFlights) {
    settings->model().animationUISpeed = AnimationSpeedUIType::Normal;
    Fly();
    std::map<int, std::string> readings;  // tenths of a second -> counter
    for (int tenth = 1; tenth <= 22; ++tenth) {
        app().Step();
        elapsed = static_cast<float>(tenth) / 10.0f;
        readings[tenth] = counter->text();
    }
    // Icons land at 1.0, 1.2, 1.4, 1.6 and 1.8 s. The odd tenths lie halfway between landings, so
    // small rounding in the summed frame times cannot change a reading.
    EXPECT_EQ(readings[9], "7") << "no icon lands before its one-second flight";
    EXPECT_EQ(readings[11], "27");
    EXPECT_EQ(readings[13], "47");
    EXPECT_EQ(readings[15], "67");
    EXPECT_EQ(readings[17], "87");
    EXPECT_EQ(readings[19], "107");
    // The tolerance is one frame plus a little rounding room, because the recorded time can lag by
    // one step.
    EXPECT_NEAR(endedAt, 2.0f, 0.101f);
}

TEST_F(FlyingIconsTest, WithTheAnimationOffTheCounterGainsEverythingAtOnce) {
    settings->model().animationUISpeed = AnimationSpeedUIType::Off;
    Fly();
    // No frame is stepped after Fly, so both the full gain and the end action must happen inside
    // the call itself.
    EXPECT_EQ(counter->text(), "107");
    EXPECT_FLOAT_EQ(endedAt, 0.0f);
}

TEST_F(ParticleManagerTest, APeriodicEffectRestartsAfterItsSystemsDuration) {
    app().SetFrameDeltaTime(0.1f);
    engine::SceneObject& object = engine::SceneObject::Create("Periodic");
    // The period is the duration divided by the simulation speed, 2 / 4 = 0.5 s, which is five
    // frames of 0.1 s.
    object.AddComponent<engine::ParticleSystem>().main().duration = 2.0f;
    object.GetComponent<engine::ParticleSystem>()->main().simulationSpeed = 4.0f;
    auto& period = object.AddComponent<ParticlePeriod>();
    app().Step();
    EXPECT_FLOAT_EQ(period.PeriodTime, 0.5f);
    EXPECT_TRUE(period.ParticleActiveNow);
    app().Step(5);
    EXPECT_FALSE(period.ParticleActiveNow) << "cleared when the period ran out";
    // Running out clears only the flag; the object itself stays active.
    EXPECT_TRUE(object.activeSelf());
}

TEST_F(ParticleManagerTest, TheWoodImpactReachFollowsItsRadius) {
    engine::SceneObject& object = engine::SceneObject::Create("WoodImpact");
    auto& reach = object.AddComponent<WoodImpactDistance>();
    engine::SceneObject& end = engine::SceneObject::Create("End");
    end.transform().SetParent(&object.transform());
    reach.cocretTr = &end.transform();
    reach.radiusPs = &object.AddComponent<engine::ParticleSystem>();
    // SetRadius moves the end point at once, with no frame in between.
    reach.SetRadius(1.5f);
    EXPECT_EQ(end.transform().localPosition(), (Vector3{0.0f, 0.0f, 1.5f}));
    // Writing the field directly takes effect on the next frame, which is why a step comes before
    // the checks.
    reach.radius = 3.0f;
    app().Step();
    EXPECT_FLOAT_EQ(reach.radiusPs->shape().radius, 3.0f);
    EXPECT_EQ(end.transform().localPosition(), (Vector3{0.0f, 0.0f, 3.0f}));
}

}  // namespace
