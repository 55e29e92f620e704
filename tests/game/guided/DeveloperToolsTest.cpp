/*
 * Drives a set of in-game debugging tools inside a stepped test application and checks their
 * visible effects. Tools that react to keys or to time get scripted presses and whole frames,
 * while the others are called directly with a value, a ray or a toggle change. Results are read
 * back from the scene, from the shared quality settings, from the captured log or from a written
 * file. Several tests build their object inactive and activate it last, so the tool wakes with its
 * references already set.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "engine/anim/Animator.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/input/ScriptedInput.hpp"
#include "engine/physics/Colliders.hpp"
#include "engine/physics/LayerMask.hpp"
#include "engine/physics/NavMeshAgent.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/QualitySettings.hpp"
#include "engine/ui/Toggle.hpp"
#include "game/guided/devtools/BuildRepainter.hpp"
#include "game/guided/devtools/CubeInStatemachineBehavior.hpp"
#include "game/guided/devtools/Customizationtest.hpp"
#include "game/guided/devtools/DirectedAgent.hpp"
#include "game/guided/devtools/HiResScreenShots.hpp"
#include "game/guided/devtools/MoverCube.hpp"
#include "game/guided/devtools/RaycastDestinationSetter.hpp"
#include "game/guided/devtools/Repainter.hpp"
#include "game/guided/devtools/Tamsk_ObjectSwitcher.hpp"
#include "game/guided/devtools/Tamsk_OnKeyInvoke.hpp"
#include "game/guided/devtools/TestShadowToggle.hpp"
#include "game/guided/devtools/TestTreeDisable.hpp"
#include "game/guided/devtools/settingsTestExmaple.hpp"
#include "game/utils/time/z_TimeScaleControl.hpp"
#include "tests/support/TestApp.hpp"

namespace {

class DeveloperToolsTest : public testing_support::AppTest {
protected:
    // One press costs two frames: the key is down during the first and up during the second. The
    // release frame lets a following press of the same key count as a new one, which tests that
    // press one key repeatedly depend on.
    void Press(engine::KeyCode key) {
        engine::ScriptedInput::PressKey(key);
        app().Step();
        engine::ScriptedInput::ReleaseKey(key);
        app().Step();
    }
};

TEST_F(DeveloperToolsTest, TheTimeScaleStopsAtZeroAndPauseAtZeroRestoresTheRememberedScale) {
    // The keys act in a development build; with this flag off they leave the scale alone, as the
    // next test shows.
    app().application().isDevelopmentBuild = true;
    auto& control = engine::SceneObject::Create("Control").AddComponent<z_TimeScaleControl>();
    // The start value is smaller than one step down, so plain subtraction would go below zero. The
    // expected 0 shows that the result is clamped.
    app().time().SetTimeScale(0.05f);
    Press(control.minusKeyCode);
    EXPECT_FLOAT_EQ(app().time().timeScale(), 0.0f) << "not -0.05";
    // Overwrites the remembered scale with a value that no earlier step produced, so a 3 after the
    // pause key can have come from this field alone.
    control.prevTimeScale = 3.0f;
    Press(control.pauseKeyCode);
    EXPECT_FLOAT_EQ(app().time().timeScale(), 3.0f);
}

TEST_F(DeveloperToolsTest, AReleaseBuildNeverChangesTheTimeScale) {
    app().application().isDevelopmentBuild = false;
    auto& control = engine::SceneObject::Create("Control").AddComponent<z_TimeScaleControl>();
    app().time().SetTimeScale(0.5f);
    // The keys are taken from the component's own fields, so the test follows its bindings. A
    // starting scale of 0.5 differs from both a paused 0 and a normal 1, so a pause or a reset
    // that got through would show.
    for (engine::KeyCode key : {control.minusKeyCode, control.plusKeyCode, control.pauseKeyCode,
                                control.resetKeyCode, control.boostKeyCode})
        Press(key);
    EXPECT_FLOAT_EQ(app().time().timeScale(), 0.5f);
    // Removing the component must leave the scale alone as well, not just the key presses.
    engine::DestroyImmediate(control);
    EXPECT_FLOAT_EQ(app().time().timeScale(), 0.5f);
}

TEST_F(DeveloperToolsTest, TheQualityToolSetsTheMipmapLimitOnlyForItsThreeValues) {
    auto& tool = engine::SceneObject::Create("Quality").AddComponent<settingsTestExmaple>();
    // Held by reference, so each check in the loop reads the current setting rather than a copy
    // taken before the calls.
    int32_t& limit = engine::QualitySettings::current().globalTextureMipmapLimit;
    // The rows run in order and share one setting. After 2 is accepted, 3 and -1 must leave it at
    // 2; then 1 and 0 are accepted in turn.
    const struct {
        int32_t value;
        int32_t limit;
    } cases[] = {{2, 2}, {3, 2}, {-1, 2}, {1, 1}, {0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        tool.SetQualitySettings(c.value);
        EXPECT_EQ(limit, c.limit);
    }
}

TEST_F(DeveloperToolsTest, TheKeyToolsAlternateOnEachPress) {
    auto& invoker = engine::SceneObject::Create("Invoker").AddComponent<Tamsk_OnKeyInvoke>();
    invoker.key = engine::KeyCode::F9;
    int on = 0;
    int off = 0;
    invoker.DoOn.Subscribe([&on] { ++on; });
    invoker.DoOff.Subscribe([&off] { ++off; });
    engine::SceneObject& a = engine::SceneObject::Create("A");
    engine::SceneObject& b = engine::SceneObject::Create("B");
    auto& switcher = engine::SceneObject::Create("Switcher").AddComponent<Tamsk_ObjectSwitcher>();
    // Both tools listen to the same key, so a single press drives the event pair and the object
    // pair together.
    switcher.keyToSwitch = engine::KeyCode::F9;
    switcher.object_A = a;
    switcher.object_B = b;
    // The counters are running totals. The first press raises on and shows A, the second raises
    // off and shows B, and the third raises on again, giving 2 and 1 with A back in view.
    const struct {
        int on;
        int off;
        bool aShown;
    } presses[] = {{1, 0, true}, {1, 1, false}, {2, 1, true}};
    for (const auto& press : presses) {
        Press(engine::KeyCode::F9);
        EXPECT_EQ(on, press.on);
        EXPECT_EQ(off, press.off);
        EXPECT_EQ(a.activeSelf(), press.aShown);
        EXPECT_NE(b.activeSelf(), press.aShown);
    }
    // A is visible after the third press, so another switch would hide it. Its staying visible
    // proves that the press was ignored once B was missing.
    switcher.object_B = {};
    Press(engine::KeyCode::F9);
    EXPECT_TRUE(a.activeSelf()) << "without both objects nothing switches";
}

TEST_F(DeveloperToolsTest, TheMoverCubeGoesAlongItsRightAndTurnsOnTime) {
    // Four frames of 0.25 add up to exactly one second, with no rounding, so the turn falls on a
    // known frame.
    app().SetFrameDeltaTime(0.25f);
    auto& cube = engine::SceneObject::Create("Cube").AddComponent<MoverCube>();
    cube.movementOffsetStartPos = 1.0f;
    app().Step();
    EXPECT_FLOAT_EQ(cube.transform().localPosition().x, 0.0f) << "no speed, no move";
    cube.movementSpeed = 1.0f;
    // With offset 1 and speed 1 the cube moves one whole unit per frame, not one unit per second,
    // so three frames reach 3.
    app().Step(3);
    EXPECT_FLOAT_EQ(cube.transform().localPosition().x, 3.0f);
    // One still frame and three moving ones make up the second. Both of these frames therefore go
    // backwards: 3, then 2, then 1.
    app().Step(2);  // a second has passed: back
    EXPECT_FLOAT_EQ(cube.transform().localPosition().x, 1.0f);
}

TEST_F(DeveloperToolsTest, TheItemFilterTakesByTheIncludeFlagsAndAnswersTheExcludeOnes) {
    constexpr int32_t kDiscount = static_cast<int32_t>(CreationSkinItemFilter::DiscountItems);
    constexpr int32_t kNew = static_cast<int32_t>(CreationSkinItemFilter::NewItems);
    constexpr int32_t kNormal = static_cast<int32_t>(CreationSkinItemFilter::NormalItems);
    SkinModel discounted;
    discounted.discount = 20;
    // A viewed timestamp other than zero keeps this model from counting as new, so the discount is
    // its one distinguishing mark.
    discounted.viewedTimestamp = 5;
    SkinModel fresh;  // never seen: new
    SkinModel normal;
    normal.viewedTimestamp = 5;
    // The include flags decide whether an item is considered at all, and the exclude flags then
    // decide the answer. The third row shows the order: a normal item with exclude set to normal
    // still gives false, because including discounts did not take it. The models are held by
    // reference and must outlive the table.
    const struct {
        const char* name;
        const SkinModel& model;
        int32_t include;
        int32_t exclude;
        bool filtered;
    } cases[] = {{"discount taken, excluded as discount", discounted, kDiscount, kDiscount, true},
                 {"discount taken, not new", discounted, kDiscount, kNew | kNormal, false},
                 {"normal not taken by discount", normal, kDiscount, kNormal, false},
                 {"normal taken by normal, excluded", normal, kNormal, kNormal, true},
                 {"new taken by new, excluded as new", fresh, kNew, kNew, true},
                 {"nothing excluded", fresh, kNormal, 0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Customizationtest::IsFilteredItem(c.include, c.model, c.exclude), c.filtered);
    }
}

TEST_F(DeveloperToolsTest, TheShadowToggleShowsAndSetsTheShadows) {
    // Starts from a value that is neither off nor full, so the toggle has to show any enabled
    // shadow mode as on.
    engine::QualitySettings::current().shadows = engine::ShadowQuality::HardOnly;
    engine::SceneObject& object = engine::SceneObject::Create("Shadows");
    // Kept inactive until the toggle reference is assigned, because the tool reads the current
    // setting into the toggle when it wakes.
    object.SetActive(false);
    auto& toggle = object.AddComponent<engine::ui::Toggle>();
    object.AddComponent<TestShadowToggle>().toggle = engine::Ref<engine::ui::Toggle>(toggle);
    object.SetActive(true);
    EXPECT_TRUE(toggle.isOn());
    toggle.SetIsOn(false);
    EXPECT_EQ(engine::QualitySettings::current().shadows, engine::ShadowQuality::Disable);
    // Switching back on gives All, not the HardOnly that was set at the start: the earlier mode is
    // not remembered.
    toggle.SetIsOn(true);
    EXPECT_EQ(engine::QualitySettings::current().shadows, engine::ShadowQuality::All);
}

TEST_F(DeveloperToolsTest, TheLargeScreenshotIsAPngUnderTheDataFoldersScreenshots) {
    auto& tool = engine::SceneObject::Create("Shots").AddComponent<HiResScreenShots>();
    tool.camera =
        engine::Ref<engine::Camera>(engine::SceneObject::Create("Camera").AddComponent<engine::Camera>());
    // A tiny picture keeps the capture quick, and its unequal sides would reveal swapped width and
    // height in the file name.
    tool.resWidth = 8;
    tool.resHeight = 6;
    const std::optional<std::string> path = tool.TakeHiResShot();
    // The path is absent when no picture was taken, so this stops the test before the value is
    // dereferenced below.
    ASSERT_TRUE(path);
    const std::filesystem::path written(*path);
    EXPECT_EQ(written.parent_path(),
              std::filesystem::path(app().application().persistentDataPath) / "screenshots");
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // test. The rest of the name is left open.
    EXPECT_EQ(written.filename().string().rfind("screen_8x6_", 0), 0u) << *path;
    EXPECT_EQ(written.extension(), ".png");
    EXPECT_GT(std::filesystem::file_size(written), 0u);
    EXPECT_TRUE(log().Contains("Took screenshot to: " + *path));
}

TEST_F(DeveloperToolsTest, TheStateBehaviourLogsItsStatesMoments) {
    // The behaviour is not attached to a controller; the test calls its enter and exit methods by
    // hand and passes the animator merely as an argument.
    CubeInStatemachineBehavior behaviour;
    auto& animator = engine::SceneObject::Create("Cube").AddComponent<engine::Animator>();
    engine::AnimatorStateInfo state;
    state.length = 2.5f;
    state.normalizedTime = 0.5f;
    behaviour.OnStateEnter(animator, state, 0);
    state.normalizedTime = 1.25f;
    behaviour.OnStateExit(animator, state, 0);
    EXPECT_TRUE(log().Contains("Awake"));
    EXPECT_TRUE(log().Contains("OnStateEnter 2.5 0.5"));
    // The text is matched exactly, including the two spaces between the numbers.
    EXPECT_TRUE(log().Contains("Exit 1.25  1.25"));
}

TEST_F(DeveloperToolsTest, TheTreeToolSwitchesOnlyTheTreesAndBushesUnderItsParent) {
    engine::SceneObject& island = engine::SceneObject::Create("Island");
    // Returns a plain pointer for later checks; the renderer stays owned by its scene object,
    // which lives under the island.
    const auto plant = [&island](const char* name, const char* material) {
        engine::SceneObject& object = engine::SceneObject::Create(name);
        object.transform().SetParent(&island.transform());
        auto& renderer = object.AddComponent<engine::MeshRenderer>();
        renderer.SetSharedMaterials({std::make_shared<engine::Material>("Standard", material)});
        return &renderer;
    };
    // The material names put the plant word in capitals inside a longer name, or after another
    // word, so neither case nor position may matter. The rock is the control that must stay
    // untouched.
    engine::MeshRenderer* conifer = plant("Conifer", "Big_CONIFER_01");
    engine::MeshRenderer* ivy = plant("Ivy", "wall ivy");
    engine::MeshRenderer* rock = plant("Rock", "rock");
    engine::SceneObject& object = engine::SceneObject::Create("Trees");
    object.SetActive(false);
    auto& toggle = object.AddComponent<engine::ui::Toggle>();
    // Sets the starting state without raising a change event, so the later switch to off is a real
    // change and the first one the tool is told about.
    toggle.SetIsOnWithoutNotify(true);
    auto& tool = object.AddComponent<TestTreeDisable>();
    tool.parent = island;
    tool.toggle = engine::Ref<engine::ui::Toggle>(toggle);
    object.SetActive(true);
    // Collects the matching renderers under the parent into the tool's list, two of the three
    // here, before the toggle is used.
    tool.FindAllTrees();
    EXPECT_EQ(tool.trees.size(), 2u);
    toggle.SetIsOn(false);
    EXPECT_FALSE(conifer->enabled());
    EXPECT_FALSE(ivy->enabled());
    EXPECT_TRUE(rock->enabled());
    toggle.SetIsOn(true);
    EXPECT_TRUE(conifer->enabled());
}

TEST_F(DeveloperToolsTest, TheRepainterPaintsOnlyAnInteractablePieceOnTheInteractionsLayer) {
    constexpr int kInteractions = 14;
    engine::LayerMask::SetLayerName(kInteractions, "Interactions");
    const engine::Color red{1.0f, 0.0f, 0.0f, 1.0f};
    auto& repainter = engine::SceneObject::Create("Repainter").AddComponent<Repainter>();
    repainter.colors = {engine::Color{0.0f, 0.0f, 1.0f, 1.0f}, red};
    // Picks the second colour. Blue comes first, so a tool that ignored the index would paint the
    // wrong one.
    repainter.indexColor = 1;
    const auto piece = [](const char* name, float x, const char* tag, int layer) {
        engine::SceneObject& object = engine::SceneObject::Create(name);
        // Pieces stand ten units apart, so a ray aimed at one cannot touch its neighbours.
        object.transform().SetPosition({x, 0.0f, 0.0f});
        object.SetTag(tag);
        object.SetLayer(layer);
        object.AddComponent<engine::BoxCollider>();
        auto& renderer = object.AddComponent<engine::MeshRenderer>();
        object.AddComponent<BuildRepainter>().Renderers = {engine::Ref<engine::Renderer>(&renderer)};
        return &renderer;
    };
    engine::MeshRenderer* wall = piece("Wall", 0.0f, "Interactable", kInteractions);
    // Each refused piece breaks a single condition: this one has the right layer but the wrong
    // tag, and the next has the right tag but the wrong layer.
    engine::MeshRenderer* untagged = piece("Untagged", 10.0f, "Untagged", kInteractions);
    engine::MeshRenderer* otherLayer = piece("OtherLayer", 20.0f, "Interactable", 0);
    // Colliders were moved through their transforms, so the physics scene must take over the new
    // positions before any ray is cast.
    engine::Physics::SyncTransforms();
    const auto shoot = [&repainter](float x) {
        return repainter.PaintAlong(engine::Ray({x, 0.0f, -5.0f}, {0.0f, 0.0f, 1.0f}));
    };
    EXPECT_TRUE(shoot(0.0f));
    EXPECT_FALSE(shoot(10.0f));
    EXPECT_FALSE(shoot(20.0f));
    // Paint is stored in the renderer's property block rather than in its material, so a piece
    // that was not painted has no block at all.
    engine::MaterialPropertyBlock block;
    wall->GetPropertyBlock(block);
    EXPECT_EQ(block.GetColor("_Color"), red);
    EXPECT_FALSE(untagged->HasPropertyBlock());
    EXPECT_FALSE(otherLayer->HasPropertyBlock());
}

TEST_F(DeveloperToolsTest, AClickedPointSendsTheAgentOnOnlyWhenTheRayHits) {
    engine::SceneObject::Create("Ground").AddComponent<engine::BoxCollider>();
    engine::Physics::SyncTransforms();
    engine::SceneObject& walker = engine::SceneObject::Create("Walker");
    auto& agent = walker.AddComponent<engine::NavMeshAgent>();
    auto& directed = walker.AddComponent<DirectedAgent>();
    auto& setter = engine::SceneObject::Create("Setter").AddComponent<RaycastDestinationSetter>();
    setter.directedAgent = engine::Ref<DirectedAgent>(directed);
    // Stopped beforehand so that resuming is visible: the ray at x = 50 misses the ground box at
    // the origin and leaves the agent stopped, while the one at x = 0 hits and sets it going.
    agent.SetIsStopped(true);
    EXPECT_FALSE(setter.SendAlong(engine::Ray({50.0f, 0.0f, -5.0f}, {0.0f, 0.0f, 1.0f})));
    EXPECT_TRUE(agent.isStopped());
    EXPECT_TRUE(setter.SendAlong(engine::Ray({0.0f, 0.0f, -5.0f}, {0.0f, 0.0f, 1.0f})));
    EXPECT_FALSE(agent.isStopped()) << "resumed towards the hit";
}

}  // namespace
