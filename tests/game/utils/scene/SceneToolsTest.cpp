/*
 * Drives small scene helper components through a test app, one frame at a time, and checks what
 * they leave behind in transforms, active flags, colliders, logs and render settings. Fixtures
 * build their scene in member initialisers, constructors or a helper, and input comes from
 * scripted keys that take effect at the next step. The scene owns the objects, so the fixtures
 * hold plain references to them. Where a component removes itself or its object, the test takes an
 * engine::Ref beforehand, since that can be asked afterwards whether its target still exists.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/anim/AnimatorController.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/input/ScriptedInput.hpp"
#include "engine/physics/Colliders.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/render/Mesh.hpp"
#include "engine/render/MeshFilter.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/ReflectionProbe.hpp"
#include "engine/render/RenderSettings.hpp"
#include "game/utils/scene/z_AnimatorPreviewController.hpp"
#include "game/utils/scene/z_BasePlayerTeleporter.hpp"
#include "game/utils/scene/z_ChildrenControl.hpp"
#include "game/utils/scene/z_DarkSkyboxFix.hpp"
#include "game/utils/scene/z_EditorTrigger.hpp"
#include "tests/support/TestApp.hpp"

namespace {

using engine::KeyCode;
using engine::SceneObject;
using engine::ScriptedInput;
using engine::Vector3;

// Moves its own object as the player's camera.
class OwnCameraTeleporter : public z_BasePlayerTeleporter {
public:
    // Player and camera are the same object here, so a recorded point is read from this transform
    // and a jump shows up in it as well.
    engine::Transform& GetPlayerCameraTransform() override { return transform(); }
    void SetPlayerCameraPositionAndRotation(const Vector3& position,
                                            const engine::Quaternion& rotation) override {
        transform().SetPositionAndRotation(position, rotation);
    }
};

class TeleporterTest : public testing_support::AppTest {
protected:
    // The second step lets the app see the key up. Without it, two taps in a row would look like
    // one key held down and the second would not count as a new press.
    void Tap(KeyCode key) {
        ScriptedInput::PressKey(key);
        app().Step();
        ScriptedInput::ReleaseKey(key);
        app().Step();
    }
    void AddPointAt(float x) {
        // The point is taken from where the camera stands when the key goes down, so the move
        // comes first.
        teleporter.transform().SetPosition({x, 0.0f, 0.0f});
        Tap(KeyCode::LeftBracket);
    }
    // Member initialisers run after the AppTest base has been constructed, so there is an app to
    // create the object in.
    OwnCameraTeleporter& teleporter = SceneObject::Create("Camera").AddComponent<OwnCameraTeleporter>();
};

TEST_F(TeleporterTest, ATenthPointDropsTheOldest) {
    // Points at x 1 to 10 are recorded and nine are kept: the tenth pushes out x 1, which leaves 2
    // at the front and 10 at the back.
    for (int i = 1; i <= 10; ++i) AddPointAt(static_cast<float>(i));
    ASSERT_EQ(teleporter.data.points.size(), 9u);
    EXPECT_FLOAT_EQ(teleporter.data.points.front().position.x, 2.0f);
    EXPECT_FLOAT_EQ(teleporter.data.points.back().position.x, 10.0f);
}

TEST_F(TeleporterTest, TravelStartsAtTheSecondPointAndCycles) {
    for (float x : {1.0f, 2.0f, 3.0f}) AddPointAt(x);
    // No point lies at 50, so each position noted below must come from a jump.
    teleporter.transform().SetPosition({50.0f, 0.0f, 0.0f});
    std::vector<float> visited;
    for (int i = 0; i < 4; ++i) {
        Tap(KeyCode::RightBracket);
        visited.push_back(teleporter.transform().position().x);
    }
    // After three points the first jump goes to the second one, at 2; then come 3, the wrap to 1,
    // and 2 again.
    EXPECT_EQ(visited, (std::vector<float>{2.0f, 3.0f, 1.0f, 2.0f}));
}

TEST_F(TeleporterTest, HoldingBothKeysForgetsEveryPointEachFrame) {
    AddPointAt(1.0f);
    // Both keys go down before the same step. A frame that saw just one of them would travel or
    // record a point instead of clearing the list.
    ScriptedInput::PressKey(KeyCode::RightBracket);
    ScriptedInput::PressKey(KeyCode::LeftBracket);
    app().Step();
    EXPECT_TRUE(teleporter.data.points.empty());
    EXPECT_FLOAT_EQ(teleporter.transform().position().x, 1.0f) << "no travel either";
    // The keys are still held, so a point added by hand also goes in the next frame; clearing is
    // not tied to the moment of the press.
    teleporter.data.points.push_back({});
    app().Step();
    EXPECT_TRUE(teleporter.data.points.empty());

    teleporter.transform().SetPosition({7.0f, 0.0f, 0.0f});
    // Disabling the component stores where the camera stands at that moment, without a further
    // step.
    teleporter.SetEnabled(false);
    EXPECT_FLOAT_EQ(teleporter.data.lastPointOnPreviousPlayMode.position.x, 7.0f);
}

class ChildrenControlTest : public testing_support::AppTest {
protected:
    // The children are made before the control is added, so it finds them in place. At most one is
    // shown: an active of -1 equals no index and hides them all.
    z_ChildrenControl& Control(int children, int active) {
        SceneObject& parent = SceneObject::Create("Parent");
        for (int i = 0; i < children; ++i) {
            SceneObject& child = SceneObject::Create("Child" + std::to_string(i), &parent.transform());
            child.SetActive(i == active);
        }
        return parent.AddComponent<z_ChildrenControl>();
    }
    // Reads each child's own flag, in sibling order, so the result does not depend on whether the
    // parent is active.
    static std::vector<bool> Shown(const z_ChildrenControl& control) {
        std::vector<bool> shown;
        for (const engine::Transform* child : control.transform().children())
            shown.push_back(child->gameObject().activeSelf());
        return shown;
    }
};

struct StepCase {
    int children;
    int active;  // -1: none
    bool next;
    // The expected flags in child order, compared with the result of Shown.
    std::vector<bool> shown;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// StepCase; otherwise a failing case is printed as raw bytes.
void PrintTo(const StepCase& c, std::ostream* os) {
    *os << (c.next ? "next" : "previous") << " of " << c.children << " with " << c.active << " active";
}
class ChildrenSteps : public ChildrenControlTest, public testing::WithParamInterface<StepCase> {};

TEST_P(ChildrenSteps, ShowOneChildAfterOrBeforeTheActiveOne) {
    z_ChildrenControl& control = Control(GetParam().children, GetParam().active);
    if (GetParam().next)
        control.ShowNext();
    else
        control.ShowPrevious();
    EXPECT_EQ(Shown(control), GetParam().shown);
}
// With none of three children active, next shows index 1, as if child 0 had been the active one,
// while previous shows the last. At the ends the choice wraps: next from 2 gives 0 and previous
// from 0 gives 2. A single child wraps onto itself.
INSTANTIATE_TEST_SUITE_P(
    Cases, ChildrenSteps,
    testing::Values(StepCase{3, -1, true, {false, true, false}}, StepCase{1, -1, true, {true}},
                    StepCase{3, 2, true, {true, false, false}}, StepCase{3, 0, true, {false, true, false}},
                    StepCase{3, 0, false, {false, false, true}}, StepCase{3, -1, false, {false, false, true}},
                    StepCase{3, 2, false, {false, true, false}}));

TEST_F(ChildrenControlTest, RandomChoicesShowSomeChildrenOrDelegate) {
    z_ChildrenControl& control = Control(4, 0);
    // The choice is random, so only its limits can be checked: of four children at least one is
    // shown and at least one stays hidden.
    control.ShowRandomMultiple();
    int shown = 0;
    for (bool on : Shown(control)) shown += on ? 1 : 0;
    EXPECT_GE(shown, 1);
    EXPECT_LE(shown, 3);
    // Whatever the call above left visible, this one ends with exactly one child shown.
    control.ShowRandom();
    shown = 0;
    for (bool on : Shown(control)) shown += on ? 1 : 0;
    EXPECT_EQ(shown, 1);

    z_ChildrenControl& empty = Control(0, -1);
    EXPECT_THROW(empty.ShowRandom(), std::out_of_range);
    // One child on each level leaves chance no room. The outer control picks Nested, whose own
    // control then has to show Leaf.
    SceneObject& nested = SceneObject::Create("Nested", &empty.transform());
    SceneObject::Create("Leaf", &nested.transform()).SetActive(false);
    nested.AddComponent<z_ChildrenControl>();
    empty.ShowRandom();
    EXPECT_TRUE(nested.transform().GetChild(0).gameObject().activeSelf());
}

TEST_F(ChildrenControlTest, SiblingOrderAndColliderChecks) {
    SceneObject& parent = SceneObject::Create("Parent");
    SceneObject& first = SceneObject::Create("First", &parent.transform());
    first.AddComponent<engine::BoxCollider>();
    SceneObject& bare = SceneObject::Create("Bare", &parent.transform());
    bare.SetActive(false);
    // Bare is inactive and still gets reported, so the check covers hidden children too.
    auto& check = parent.AddComponent<z_CheckNoColliderOnChildren>();
    check.Check();
    ASSERT_EQ(check.result.size(), 1u);
    EXPECT_EQ(check.result[0].get(), &bare);

    first.AddComponent<z_ChangeSibling>();
    EXPECT_EQ(first.transform().GetSiblingIndex(), 1) << "moved last when created";
    auto& toFront = bare.AddComponent<z_ChangeSibling>();
    // The position is set after the component was added, so it takes effect through the explicit
    // UpdateSibling call.
    toFront.position = z_SiblingPosition::FIRST;
    toFront.UpdateSibling();
    EXPECT_EQ(bare.transform().GetSiblingIndex(), 0);
}

TEST_F(ChildrenControlTest, MeshCollidersGoOnEveryRendererWithAMeshAndTheToolGoes) {
    SceneObject& root = SceneObject::Create("Boat");
    root.AddComponent<engine::Rigidbody>();
    SceneObject& hull = SceneObject::Create("Hull", &root.transform());
    hull.AddComponent<engine::MeshFilter>().SetSharedMesh(std::make_shared<engine::Mesh>("hull"));
    hull.AddComponent<engine::MeshRenderer>();
    // Sail has a renderer but no mesh filter. It must be skipped with an error, without keeping
    // Hull from getting its collider.
    SceneObject& sail = SceneObject::Create("Sail", &root.transform());
    sail.AddComponent<engine::MeshRenderer>();
    auto& tool = root.AddComponent<z_AddMeshColliderToAllMeshes>();
    // Reset ends by removing the tool, after which the plain reference must not be used; the Ref
    // can still be asked.
    const engine::Ref<z_AddMeshColliderToAllMeshes> toolRef = &tool;
    tool.Reset();
    ASSERT_NE(hull.GetComponent<engine::MeshCollider>(), nullptr);
    EXPECT_TRUE(hull.GetComponent<engine::MeshCollider>()->convex());
    EXPECT_EQ(sail.GetComponent<engine::MeshCollider>(), nullptr);
    EXPECT_TRUE(log().Contains("Mesh not found for Sail", engine::LogLevel::Error));
    EXPECT_FALSE(toolRef);
}

// Records the trigger moments its object hears.
class TriggerRecorder : public engine::Behaviour {
public:
    // Kept in order of arrival. The tests compare the whole list, so a repeated enter fails as
    // surely as a missing one.
    std::vector<std::string> heard;

protected:
    void OnTriggerEnter(engine::Collider& other) override {
        heard.push_back("enter " + other.gameObject().name());
    }
    void OnTriggerExit(engine::Collider& other) override {
        heard.push_back("exit " + other.gameObject().name());
    }
};

class EditorTriggerTest : public testing_support::AppTest {
protected:
    // The members below are initialised before this body runs, so Volume and Crate already exist.
    // The crate's sphere, centred at 0.5 with a radius of 0.25, reaches from 0.25 to 0.75 on the x
    // axis, which has to lie inside the scaled box.
    EditorTriggerTest() {
        volume.AddComponent<engine::BoxCollider>();
        volume.transform().SetLocalScale({2.0f, 2.0f, 2.0f});
        recorder = &volume.AddComponent<TriggerRecorder>();
        auto& emulator = SceneObject::Create("Emulator").AddComponent<z_EditorTrigger>();
        emulator.source = &volume.transform();
        crate.AddComponent<engine::SphereCollider>().SetRadius(0.25f);
        crate.transform().SetPosition({0.5f, 0.0f, 0.0f});
    }
    SceneObject& volume = SceneObject::Create("Volume");
    SceneObject& crate = SceneObject::Create("Crate");
    TriggerRecorder* recorder = nullptr;
};

TEST_F(EditorTriggerTest, AColliderInsideGetsOneEnterAndAnExitWhenItLeaves) {
    // Three frames pass with the crate inside, yet one enter is expected; an emulator that forgot
    // who is inside would report it again each frame.
    app().Step(3);
    EXPECT_EQ(recorder->heard, std::vector<std::string>{"enter Crate"});
    // The sphere now reaches from 4.75 to 5.25, clear of the volume, and two further steps must
    // give a single exit.
    crate.transform().SetPosition({5.0f, 0.0f, 0.0f});
    app().Step(2);
    EXPECT_EQ(recorder->heard, (std::vector<std::string>{"enter Crate", "exit Crate"}));
}

TEST_F(EditorTriggerTest, OtherShapesAreNotSupported) {
    SceneObject& capsule = SceneObject::Create("Capsule");
    capsule.AddComponent<engine::CapsuleCollider>();
    // The fixture's own emulator watches a box, which is supported, so the error comes from this
    // one.
    SceneObject::Create("Emulator").AddComponent<z_EditorTrigger>().source = &capsule.transform();
    app().Step();
    EXPECT_TRUE(log().Contains("only box and sphere colliders", engine::LogLevel::Error));
}

class PreviewerTest : public testing_support::AppTest {
protected:
    // The previewer already exists as a member but gets its animator here, before the first step,
    // in which it can start and count the frames of the current state.
    PreviewerTest() {
        auto& animator = SceneObject::Create("Body").AddComponent<engine::Animator>();
        auto controller = std::make_shared<engine::AnimatorController>();
        engine::AnimatorControllerLayer layer;
        for (const char* name : {"Idle", "Walk"})
            layer.states.push_back(
                engine::AnimatorState{.name = name,
                                      .clips = {std::make_shared<engine::AnimationClip>(
                                          engine::AnimationClip{name, 30.0f, 1.0f, true, {}})}});
        controller->layers.push_back(std::move(layer));
        animator.SetRuntimeAnimatorController(std::move(controller));
        previewer.animator = &animator;
        app().Step();
    }
    z_AnimatorPreviewController& previewer =
        SceneObject::Create("Previewer").AddComponent<z_AnimatorPreviewController>();
};

TEST_F(PreviewerTest, FramesStayWithinTheStateAndStoppingSwitchesSpeed) {
    EXPECT_EQ(previewer.totalFrames, 31) << "a second at 30 frames counts both ends";
    // The engine keeps no state names, so the name is given as the editor would show it.
    previewer.stateName = "Idle";
    previewer.LastFrame();
    app().Step();
    // Frames count from 0, so the last of 31 is number 30, and the title pairs that index with the
    // total.
    EXPECT_EQ(previewer.currentFrame, 30);
    // Showing a single frame holds the animator at speed 0; StopState has to bring back 1 or the
    // animation would stay frozen.
    EXPECT_FLOAT_EQ(previewer.animator->speed(), 0.0f);
    EXPECT_EQ(previewer.TitleFrames(), "Frame - 30 / 31");
    previewer.StopState();
    EXPECT_FLOAT_EQ(previewer.animator->speed(), 1.0f);
}

TEST_F(PreviewerTest, KeysStepThroughTheListedStatesAndDoNothingWithoutThem) {
    // No state names are listed yet, so the key has nothing to step through and the index stays at
    // 0.
    ScriptedInput::PressKey(KeyCode::F7);
    app().Step();
    EXPECT_EQ(previewer.index, 0);
    ScriptedInput::ReleaseKey(KeyCode::F7);
    previewer.statesNames = {"Idle", "Walk"};
    app().Step();
    // F5 steps back. From index 0 of two states it wraps to 1, and the animator itself has to
    // switch to Walk along with the index.
    ScriptedInput::PressKey(KeyCode::F5);
    app().Step();
    EXPECT_EQ(previewer.index, 1) << "back past the start";
    EXPECT_EQ(previewer.animator->GetCurrentAnimatorStateInfo(0).IsName("Walk"), true);
}

class DarkSkyboxFixTest : public testing_support::AppTest {};

TEST_F(DarkSkyboxFixTest, TheSkyProbeBecomesTheCustomReflectionAndItsObjectGoes) {
    SceneObject& fix = SceneObject::Create("Fix");
    fix.AddComponent<z_DarkSkyboxFix>();
    const engine::Ref<SceneObject> fixRef = &fix;
    // Two frames are enough to install the reflection, but the object must still be there, because
    // its probe is read below. It goes during the following 1.5 seconds.
    app().Step(2);
    engine::RenderSettings& settings = engine::RenderSettings::current();
    EXPECT_EQ(settings.defaultReflectionMode, engine::DefaultReflectionMode::Custom);
    ASSERT_TRUE(settings.customReflection);
    // A mask of 0 selects no layer, which keeps scene objects out of the probe and leaves the sky.
    EXPECT_EQ(fix.GetComponent<engine::ReflectionProbe>()->cullingMask(), 0);
    app().StepSeconds(1.5f);
    EXPECT_FALSE(fixRef);
}

}  // namespace
