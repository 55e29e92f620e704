/*
 * Drives small behaviours one at a time through real frames: a test builds a scene object, adds
 * the behaviour, sets its fields, steps the app and reads the effect. Scripted input has to be
 * queued before the Step that should see it. Where a behaviour acts as soon as it is enabled, its
 * object stays inactive until the fields are set. Several expectations are made without a Step,
 * which shows that the effect comes with adding or enabling the component. Fixtures that depend on
 * elapsed time set a fixed frame length, so frame counts translate into seconds.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/App.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/input/Input.hpp"
#include "engine/input/ScriptedInput.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/Mesh.hpp"
#include "engine/render/MeshFilter.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/ReflectionProbe.hpp"
#include "game/utils/behaviours/z_CheatCodeActivator.hpp"
#include "game/utils/behaviours/z_ConditionTriggers.hpp"
#include "game/utils/behaviours/z_EngineCallbackListener.hpp"
#include "game/utils/behaviours/z_InEditorMyBehaviour.hpp"
#include "game/utils/behaviours/z_MovingLooks.hpp"
#include "game/utils/behaviours/z_PlanarUv.hpp"
#include "game/utils/behaviours/z_SmallBehaviours.hpp"
#include "tests/support/TestApp.hpp"

namespace {

using engine::KeyCode;
using engine::SceneObject;
using engine::ScriptedInput;

class CheatCodeTest : public testing_support::AppTest {
protected:
    CheatCodeTest() {
        // The callback holds its own share of the counter, because the activator is not owned by
        // the fixture and may outlive its members.
        activator.onActivated.AddCall([count = fired] { ++*count; });
        // One frame passes before any typing, so the first typed key does not fall into the
        // activator's first frame.
        app().Step();
    }
    // One key going down in a frame that reports `typed`.
    void Type(const std::string& typed) {
        // The key is A whatever the text is: the activator needs some key to go down, but takes
        // the characters from the typed text.
        ScriptedInput::PressKey(KeyCode::A);
        ScriptedInput::ReleaseKey(KeyCode::A);
        ScriptedInput::Type(typed);
        app().Step();
    }
    void TypeEach(const std::string& text) {
        for (char c : text) Type(std::string(1, c));
    }
    std::shared_ptr<int> fired = std::make_shared<int>(0);
    z_CheatCodeActivator& activator = SceneObject::Create("Cheat").AddComponent<z_CheatCodeActivator>();
};

TEST_F(CheatCodeTest, TheWordAfterAnyCharacterFiresOnceAndNotAgainAfterIt) {
    // The last six characters count. Here they are xquidr, which does not match; the next o pushes
    // out the x and gives quidro, and the z after it gives uidroz, so the match is gone again.
    TypeEach("xquidr");
    EXPECT_EQ(*fired, 0);
    Type("o");
    EXPECT_EQ(*fired, 1);
    EXPECT_EQ(activator.lastEnteredCode, "quidro");
    Type("z");
    EXPECT_EQ(*fired, 1);
    EXPECT_EQ(activator.lastEnteredCode, "uidroz");
}

TEST_F(CheatCodeTest, UpperCaseNeverMatchesAndLettersOfOneFrameGoTogether) {
    TypeEach("QUIDRO");
    EXPECT_EQ(*fired, 0);
    // Two frames with three letters each complete the word, and the upper-case letters entered
    // before do not spoil it.
    Type("qui");
    Type("dro");
    EXPECT_EQ(*fired, 1);
}

TEST_F(CheatCodeTest, TypingWithoutAKeyGoingDownIsNotRead) {
    ScriptedInput::Type("quidro");
    app().Step();
    EXPECT_EQ(*fired, 0);
    // Without a key going down the text is not even stored, so it cannot complete a word later.
    EXPECT_TRUE(activator.lastEnteredCode.empty());
}

TEST_F(CheatCodeTest, AnEmptyCodeFiresOnEveryKeyDownFrame) {
    activator.cheatCode.clear();
    Type("a");
    // A mouse button counts as a key going down too. The typed frame and this one fire, the last
    // Step has nothing newly pressed, and the total is 2.
    ScriptedInput::PressMouse(0);
    app().Step();
    app().Step();
    EXPECT_EQ(*fired, 2);
}

class ConditionTriggerTest : public testing_support::AppTest {
protected:
    // Adds a trigger whose callback counts into the shared fired. Triggers of one test add to the
    // same counter, so the expected numbers are running totals.
    template <class T>
    T& Trigger(SceneObject& object, bool invert) {
        auto& trigger = object.AddComponent<T>();
        trigger.invert = invert;
        trigger.onCondition.AddCall([count = fired] { ++*count; });
        return trigger;
    }
    std::shared_ptr<int> fired = std::make_shared<int>(0);
};

TEST_F(ConditionTriggerTest, TheChildrenTriggerFiresWhileAChildIsActiveOrInvertedWhileNone) {
    SceneObject& parent = SceneObject::Create("Parent");
    SceneObject& child = SceneObject::Create("Child", &parent.transform());
    Trigger<z_NoChildrenConditionTrigger>(parent, false);
    // The trigger fires again on each frame while its condition holds, so two frames give 2.
    app().Step(2);
    EXPECT_EQ(*fired, 2);
    child.SetActive(false);
    app().Step(2);
    EXPECT_EQ(*fired, 2);

    SceneObject& empty = SceneObject::Create("Empty");
    // The flag is set before the first frame, so the first firing already disables the trigger.
    // Three frames therefore add one to the 2 from before; the first trigger stays silent because
    // its child is inactive.
    Trigger<z_NoChildrenConditionTrigger>(empty, true).disableAfterCondition = true;
    app().Step(3);
    EXPECT_EQ(*fired, 3) << "once, then disabled";
}

TEST_F(ConditionTriggerTest, TheDisableTriggerFiresOnlyInverted) {
    Trigger<z_DisableConditionTrigger>(SceneObject::Create("Plain"), false);
    app().Step(2);
    EXPECT_EQ(*fired, 0);
    Trigger<z_DisableConditionTrigger>(SceneObject::Create("Inverted"), true);
    // The trigger that is not inverted is still in the scene and adds nothing; both counts come
    // from the inverted one.
    app().Step(2);
    EXPECT_EQ(*fired, 2);
}

TEST_F(ConditionTriggerTest, TheDistanceTriggerFiresWithinItsDistance) {
    SceneObject& a = SceneObject::Create("A");
    SceneObject& b = SceneObject::Create("B");
    auto& trigger = Trigger<z_MaxDistanceConditionTrigger>(a, false);
    trigger.point1 = &a.transform();
    trigger.point2 = &b.transform();
    b.transform().SetPosition({1.0f, 0.0f, 0.0f});
    app().Step();
    // The distance limit is left at its default. A distance of 1 fires and 1.5 does not, so the
    // total stays at 1.
    b.transform().SetPosition({1.5f, 0.0f, 0.0f});
    app().Step();
    EXPECT_EQ(*fired, 1);
}

class SmallBehavioursTest : public testing_support::AppTest {};

TEST_F(SmallBehavioursTest, DestroyWithDelayLeavesANotifiedChildAtTheRoot) {
    app().SetFrameDeltaTime(0.1f);
    SceneObject& parent = SceneObject::Create("Parent");
    // Inactive while it is put together, so the countdown cannot begin before the delay is set.
    parent.SetActive(false);
    SceneObject& kept = SceneObject::Create("Kept", &parent.transform());
    // The child to be kept is inactive itself, which shows that the notification does not depend
    // on its being active.
    kept.SetActive(false);
    kept.AddComponent<z_NotifyMeBeforeYouDestroy>();
    SceneObject& lost = SceneObject::Create("Lost", &parent.transform());
    parent.AddComponent<z_DestroyWithDelay>().delay = 0.5f;
    // These references turn false once their object is destroyed, whereas the plain C++ references
    // above must not be used after that.
    const engine::Ref<SceneObject> parentRef = &parent;
    const engine::Ref<SceneObject> keptRef = &kept;
    const engine::Ref<SceneObject> lostRef = &lost;
    parent.SetActive(true);
    // Four frames of 0.1 s make 0.4 s, short of the 0.5 s delay. The next three reach 0.7 s, which
    // leaves room for rounding around the exact frame.
    app().Step(4);
    EXPECT_TRUE(parentRef);
    app().Step(3);
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(lostRef);
    ASSERT_TRUE(keptRef);
    EXPECT_EQ(keptRef->transform().parent(), nullptr);
}

TEST_F(SmallBehavioursTest, TheCursorHelperLocksAndHidesAndItsKeySwitches) {
    SceneObject::Create("Cursor").AddComponent<z_CursorHelper>();
    // No frame has run yet, so locking and hiding happen as the component is added.
    EXPECT_EQ(engine::Input::cursorLockState(), engine::CursorLockMode::Locked);
    EXPECT_FALSE(engine::Input::cursorVisible());
    ScriptedInput::PressKey(KeyCode::F7);
    app().Step();
    EXPECT_EQ(engine::Input::cursorLockState(), engine::CursorLockMode::None);
    EXPECT_TRUE(engine::Input::cursorVisible());
}

TEST_F(SmallBehavioursTest, DebugOnlyObjectsGoOutsideDevelopmentBuilds) {
    app().application().isDevelopmentBuild = true;
    SceneObject& shown = SceneObject::Create("Shown");
    shown.AddComponent<z_ShowOnlyInDebugBuild>();
    // The flag is read when the component is added: the first object stays active although the
    // flag changes here, because it was added while the flag was true.
    app().application().isDevelopmentBuild = false;
    SceneObject& hidden = SceneObject::Create("Hidden");
    hidden.AddComponent<z_ShowOnlyInDebugBuild>();
    EXPECT_TRUE(shown.activeSelf());
    EXPECT_FALSE(hidden.activeSelf());
}

TEST_F(SmallBehavioursTest, AngleClampingTakesHighAnglesAsNegative) {
    SceneObject& object = SceneObject::Create("Clamped");
    auto& clamp = object.AddComponent<z_ClampAngles>();
    clamp.minAngles = {-30.0f, -180.0f, -180.0f};
    clamp.maxAngles = {30.0f, 180.0f, 180.0f};
    // 300 degrees is taken as -60, which is clamped to the minimum of -30 and read back as 330.
    object.transform().SetEulerAngles({300.0f, 0.0f, 0.0f});
    app().Step();
    EXPECT_NEAR(object.transform().eulerAngles().x, 330.0f, 1e-3f);
}

TEST_F(SmallBehavioursTest, TheProbeRendersAtStartAndOnEnableWhenAsked) {
    SceneObject& object = SceneObject::Create("Probe");
    // Enabling must wait until onEnable is set, because the first render is expected inside
    // SetActive(true), before any frame runs.
    object.SetActive(false);
    auto& probe = object.AddComponent<engine::ReflectionProbe>();
    probe.SetMode(engine::ReflectionProbeMode::Custom);
    object.AddComponent<z_BakeReflectionProbe>().onEnable = true;
    object.SetActive(true);
    EXPECT_TRUE(probe.texture()) << "rendered when enabled";
    EXPECT_TRUE(probe.IsFinishedRendering(1));
    app().Step();
    EXPECT_TRUE(probe.IsFinishedRendering(2)) << "and again at its first frame";
}

TEST_F(SmallBehavioursTest, TheCallbackListenerCallsItsSubscribersInOrder) {
    std::vector<std::string> calls;
    z_EngineCallbackListener& listener = *z_EngineCallbackListener::Instance();
    listener.onUpdate.Subscribe([&calls] { calls.push_back("update 1"); });
    listener.onUpdate.Subscribe([&calls] { calls.push_back("update 2"); });
    listener.onLateUpdate.Subscribe([&calls] { calls.push_back("late"); });
    app().Step();
    // The subscribers refer to the local vector, so they have to be removed before the test
    // returns and the vector is gone.
    listener.onUpdate.Clear();
    listener.onLateUpdate.Clear();
    EXPECT_EQ(calls, (std::vector<std::string>{"update 1", "update 2", "late"}));
}

// Registers a tile template whose mesh filter shares one quad, so a test can tell a private copy
// from the shared mesh by comparing pointers.
class PlanarUvTest : public testing_support::AppTest {
protected:
    PlanarUvTest() {
        quad->SetVertices({{0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f}});
        app().templates().Register("Tile", [this](SceneObject& root) {
            root.AddComponent<engine::MeshFilter>().SetSharedMesh(quad);
            root.AddComponent<engine::MeshRenderer>();
            auto& planar = root.AddComponent<z_PlanarUv>();
            planar.tiling = {2.0f, 2.0f};
            // A copy left over from earlier: a moved tile must replace it, and a tile that did not
            // move must drop it.
            planar.my_Mesh = std::make_shared<engine::Mesh>("stale copy");
        });
    }
    std::shared_ptr<engine::Mesh> quad = std::make_shared<engine::Mesh>("Quad");
};

TEST_F(PlanarUvTest, AMovedObjectGetsProjectedCoordinatesOnItsOwnCopy) {
    SceneObject& tile = *app().templates().Instantiate("Tile", {3.0f, 0.0f, 1.0f}, engine::kIdentityRotation);
    const std::shared_ptr<engine::Mesh> own = tile.GetComponent<engine::MeshFilter>()->sharedMesh();
    ASSERT_NE(own, quad);
    EXPECT_EQ(own->name(), "Quad");
    EXPECT_EQ(own, tile.GetComponent<z_PlanarUv>()->my_Mesh);
    // The shared mesh must stay untouched, because other tiles use it too.
    EXPECT_TRUE(quad->uv().empty());
    // Coordinates are the world x and z times the tiling of 2. With the tile at (3, 0, 1), the
    // vertex (0, 0, 0) gives (6, 2), (1, 0, 0) gives (8, 2) and (0, 0, 1) gives (6, 4).
    EXPECT_EQ(own->uv(), (std::vector<engine::Vector2>{{6.0f, 2.0f}, {8.0f, 2.0f}, {6.0f, 4.0f}}));
}

TEST_F(PlanarUvTest, AnObjectThatDidNotMoveIsLeftAloneAndDropsTheStoredCopy) {
    SceneObject& tile = *app().templates().Instantiate("Tile");
    EXPECT_EQ(tile.GetComponent<engine::MeshFilter>()->sharedMesh(), quad);
    EXPECT_EQ(tile.GetComponent<z_PlanarUv>()->my_Mesh, nullptr);
}

class LooksTest : public testing_support::AppTest {
protected:
    LooksTest() { app().SetFrameDeltaTime(0.1f); }
};

TEST_F(LooksTest, ScrollingMovesTheOwnOrTheSharedMaterial) {
    const auto shared = std::make_shared<engine::Material>("Standard", "Water");
    // Runs with an own material first. If that pass moved the shared one, the second pass would
    // start from a shifted offset and miss its numbers.
    for (bool useShared : {false, true}) {
        SceneObject& sea = SceneObject::Create("Sea");
        sea.SetActive(false);
        auto& renderer = sea.AddComponent<engine::MeshRenderer>();
        renderer.SetSharedMaterial(shared);
        auto& scroll = sea.AddComponent<z_ScrollMaterialOffset>();
        scroll.speed = {1.0f, 0.5f};
        scroll.useSharedMaterial = useShared;
        sea.SetActive(true);
        app().Step(2);
        EXPECT_EQ(scroll.material == shared, useShared);
        // Two frames of 0.1 s at speeds 1 and 0.5 give 0.2 and 0.1. The second pass expects the
        // same although more time has gone by, so the offset grows by frame time and is not
        // derived from total time.
        EXPECT_NEAR(scroll.material->mainTextureOffset().x, 0.2f, 1e-5f);
        EXPECT_NEAR(scroll.material->mainTextureOffset().y, 0.1f, 1e-5f);
        engine::DestroyImmediate(sea);
    }
}

TEST_F(LooksTest, TheSmoothShakerFollowsThePingPongAndItsSine) {
    SceneObject& buoy = SceneObject::Create("Buoy");
    auto& shaker = buoy.AddComponent<z_SmoothShaker>();
    shaker.amplitude = {10.0f, 2.0f};
    shaker.xMask = {1.0f, 0.0f, 0.0f};
    shaker.zMask = {0.0f, 1.0f, 0.0f};
    app().Step(5);
    // a = 0.5 at half a second; x = a, z = 2 sin(a).
    const engine::Vector3 angles = buoy.transform().localEulerAngles();
    EXPECT_NEAR(angles.x, 0.5f, 1e-3f);
    // The sine takes a in radians and is scaled by the second amplitude: 2 sin(0.5) is about
    // 0.959.
    EXPECT_NEAR(angles.z, 2.0f * std::sin(0.5f), 1e-3f);
}

TEST_F(LooksTest, EditorHooksFollowTheApplicationState) {
    std::vector<std::string> calls;
    auto& hooks = SceneObject::Create("Hooks").AddComponent<z_InEditorEventsMyBehaviour>();
    hooks.onUpdateInEditor.AddCall([&calls] { calls.push_back("editing"); });
    hooks.onUpdateUpdateInEditorPlaymode.AddCall([&calls] { calls.push_back("playing"); });
    app().Step();
    EXPECT_TRUE(calls.empty()) << "a running game outside the editor";
    // The app still counts as playing here, so this frame calls the play mode hook; clearing
    // isPlaying below switches to the editing hook. Each state gets one frame and so one entry.
    app().application().platform = engine::RuntimePlatform::Editor;
    app().Step();
    app().application().isPlaying = false;
    app().Step();
    // Both hooks refer to the local vector and must let go of it before the test ends.
    hooks.onUpdateInEditor.Clear();
    hooks.onUpdateUpdateInEditorPlaymode.Clear();
    EXPECT_EQ(calls, (std::vector<std::string>{"playing", "editing"}));
}

TEST_F(LooksTest, KeptObjectsGoToTheRootAndSurviveLoads) {
    SceneObject& parent = SceneObject::Create("Parent");
    SceneObject& kept = SceneObject::Create("Kept", &parent.transform());
    kept.AddComponent<z_DoNotDestroyOnLoad>();
    EXPECT_EQ(kept.transform().parent(), nullptr);
    // Surviving a load rests on the object having moved to another scene than its former parent's;
    // that move is what is compared here, and it needs no frame.
    EXPECT_NE(&kept.scene(), &parent.scene());
}

}  // namespace
