// The developers' scene tools as tests place them: editor-view shapes, the agent, arrow and burst
// tools, the pose recorder and the small converters.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/input/InputContent.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/anim/AnimatorController.hpp"
#include "engine/core/App.hpp"
#include "engine/core/Find.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Templates.hpp"
#include "engine/core/Transform.hpp"
#include "engine/effects/ParticleSystem.hpp"
#include "engine/input/ControllerElements.hpp"
#include "engine/input/InputManager.hpp"
#include "engine/input/ScriptedInput.hpp"
#include "engine/physics/CharacterController.hpp"
#include "engine/physics/Colliders.hpp"
#include "engine/physics/LayerMask.hpp"
#include "engine/physics/NavMeshAgent.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/pool/ObjectPool.hpp"
#include "engine/render/Camera.hpp"
#include "engine/text/Localization.hpp"
#include "engine/ui/Button.hpp"
#include "game/building/BasePoolingBuilding.hpp"
#include "game/building/BuildItemId.hpp"
#include "game/building/preview/PhantomManager.hpp"
#include "game/building/preview/PhantomScript.hpp"
#include "game/core/input/InputController.hpp"
#include "game/core/scenes/SceneController.hpp"
#include "game/customization/screen/SkinItemUI.hpp"
#include "game/guided/devtools/AIDebugger.hpp"
#include "game/guided/devtools/ArrowSpawnerTest.hpp"
#include "game/guided/devtools/ControllerGlyphs.hpp"
#include "game/guided/devtools/ExpLevelTextTest.hpp"
#include "game/guided/devtools/PhantomDrawerGizmos.hpp"
#include "game/guided/devtools/RotationEaseTest.hpp"
#include "game/guided/devtools/ShowControllerGlyphs.hpp"
#include "game/guided/devtools/Tamsk_Poser.hpp"
#include "game/guided/devtools/TestCameraRaycast.hpp"
#include "game/guided/devtools/TestCutsceneFont.hpp"
#include "game/guided/devtools/TestDestruction.hpp"
#include "game/guided/devtools/TestDovo.hpp"
#include "game/guided/devtools/TestFloatConvert.hpp"
#include "game/guided/devtools/TestPlatform.hpp"
#include "game/guided/devtools/TestPlayerController.hpp"
#include "game/guided/devtools/TestSeeShark.hpp"
#include "game/guided/devtools/TestSounds.hpp"
#include "game/guided/devtools/UtilsBoundsVisualizer.hpp"
#include "game/guided/devtools/rotator.hpp"
#include "game/utils/components/LayerManager.hpp"
#include "game/weapons/arrows/BowArrow.hpp"
#include "game/world/effects/MeshParticle.hpp"
#include "game/world/effects/ParticleDestructionView.hpp"
#include "tests/support/TestApp.hpp"

namespace {

// Two different layers, so that a test can tell a box ignored for its layer from one ignored for
// its distance. Boxes made without a layer land on 0, which is neither of them.
constexpr int kBlockerLayer = 9;
constexpr int kBuildTriggerLayer = 12;

class DeveloperSceneToolsTest : public testing_support::AppTest {
protected:
    DeveloperSceneToolsTest() {
        // The trigger layer gets a name while the blocker layer is published as a mask in
        // LayerManager. Both must be in place before a tool under test runs its queries.
        engine::LayerMask::SetLayerName(kBuildTriggerLayer, "BuildTrigger");
        // The field holds a bit mask, not a layer number: layer 9 becomes 1 << 9, which is 512.
        engine::SceneObject::Create("Layers").AddComponent<LayerManager>().buildBlockerLayerMask =
            1 << kBlockerLayer;
    }
    // A unit box at the point on the layer.
    static engine::SceneObject& Box(const char* name, const engine::Vector3& at, int layer = 0) {
        engine::SceneObject& object = engine::SceneObject::Create(name);
        object.transform().SetPosition(at);
        object.SetLayer(layer);
        object.AddComponent<engine::BoxCollider>();
        // Hands the new position to the physics world at once, so a query can find the box without
        // the app having to step first.
        engine::Physics::SyncTransforms();
        return object;
    }
};

TEST_F(DeveloperSceneToolsTest, EditorViewToolsComputeTheirShapes) {
    engine::SceneObject& crate = Box("Crate", {1.0f, 2.0f, 3.0f});
    const EditorGizmos bounds = crate.AddComponent<UtilsBoundsVisualizer>().Gizmos();
    ASSERT_EQ(bounds.boxes.size(), 1u) << "the collider is found on the object";
    EXPECT_EQ(bounds.boxes[0].center, engine::Vector3(1.0f, 2.0f, 3.0f));
    EXPECT_EQ(bounds.boxes[0].size, engine::Vector3(1.0f));
    EXPECT_EQ(bounds.boxes[0].color, engine::color::blue);

    auto& ease = engine::SceneObject::Create("Ease").AddComponent<RotationEaseTest>();
    EXPECT_TRUE(ease.Gizmos().lines.empty()) << "no target, nothing";
    // The target is a plain pointer to the crate's transform, so the crate has to outlive the
    // tool's use of it. With it set, the shapes are one line ending at the crate and one small
    // sphere.
    ease.target = &crate.transform();
    const EditorGizmos toTarget = ease.Gizmos();
    ASSERT_EQ(toTarget.lines.size(), 1u);
    EXPECT_EQ(toTarget.lines[0].to, engine::Vector3(1.0f, 2.0f, 3.0f));
    ASSERT_EQ(toTarget.spheres.size(), 1u);
    EXPECT_FLOAT_EQ(toTarget.spheres[0].radius, 0.2f);

    // The tool will sit at the origin. The first trigger is 5 away and fits its reach of 8, the
    // second is 20 away and does not, and the wall is near enough but on the wrong layer.
    Box("Near trigger", {0.0f, 0.0f, 5.0f}, kBuildTriggerLayer);
    Box("Far trigger", {0.0f, 0.0f, 20.0f}, kBuildTriggerLayer);
    Box("Near wall", {0.0f, 0.0f, -5.0f});
    const EditorGizmos reach =
        engine::SceneObject::Create("Reach").AddComponent<_Test::TestCameraRaycast>().Gizmos();
    ASSERT_EQ(reach.lines.size(), 1u) << "only the build trigger within 8";
    EXPECT_EQ(reach.lines[0].to, engine::Vector3(0.0f, 0.0f, 5.0f));
    ASSERT_EQ(reach.spheres.size(), 1u);
    EXPECT_TRUE(reach.spheres[0].wire);
    EXPECT_FLOAT_EQ(reach.spheres[0].radius, 8.0f);
}

TEST_F(DeveloperSceneToolsTest, ThePreviewBoxListsOnlyTheBuildBlockersItOverlaps) {
    // The preview's unit box spans -0.5 to 0.5 on x. This blocker spans 0 to 1 and overlaps it;
    // the plain box overlaps too but has the wrong layer, and the far one has the right layer but
    // no contact.
    engine::SceneObject& blocker = Box("Blocker", {0.5f, 0.0f, 0.0f}, kBlockerLayer);
    Box("Plain", {-0.5f, 0.0f, 0.0f});
    Box("Far blocker", {10.0f, 0.0f, 0.0f}, kBlockerLayer);
    engine::SceneObject& preview = engine::SceneObject::Create("Preview");
    preview.AddComponent<engine::BoxCollider>();
    auto& drawer = preview.AddComponent<PhantomDrawerGizmos>();
    drawer.CollectOverlaps();
    ASSERT_EQ(drawer.colliders.size(), 1u);
    EXPECT_EQ(&drawer.colliders[0]->gameObject(), &blocker);
    // At x 30 the preview touches nothing, so an entry left in the list could only come from the
    // previous collection.
    preview.transform().SetPosition({30.0f, 0.0f, 0.0f});
    drawer.CollectOverlaps();
    EXPECT_TRUE(drawer.colliders.empty()) << "refilled, not added to";
}

TEST_F(DeveloperSceneToolsTest, TheSharkIsSeenInViewUnlessABuildBlockerStandsBetween) {
    engine::SceneObject& eye = engine::SceneObject::Create("Eye");
    eye.AddComponent<engine::Camera>();
    auto& test = eye.AddComponent<TestSeeShark>();
    engine::SceneObject& shark = engine::SceneObject::Create("Shark");
    test.sharkTransform = &shark.transform();
    // These cases run before any box exists, so they test the camera's view alone. The last one
    // lies 200 to the side and only 5 ahead, almost 89 degrees off the view axis.
    const struct {
        const char* name;
        engine::Vector3 shark;
        bool seen;
    } cases[] = {{"ahead", {0.0f, 0.0f, 20.0f}, true},
                 {"behind", {0.0f, 0.0f, -20.0f}, false},
                 {"far to the side", {200.0f, 0.0f, 5.0f}, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        shark.transform().SetPosition(c.shark);
        EXPECT_EQ(test.IsSeeShark(), c.seen);
    }
    shark.transform().SetPosition({0.0f, 0.0f, 20.0f});
    // Boxes stay in the scene once made, so the order matters: the plain crate is checked while it
    // stands alone on the sight line, and the blocker is added after it.
    Box("Plain crate", {0.0f, 0.0f, 5.0f});
    EXPECT_TRUE(test.IsSeeShark()) << "only build blockers hide it";
    Box("Wall", {0.0f, 0.0f, 10.0f}, kBlockerLayer);
    EXPECT_FALSE(test.IsSeeShark());
    // Gizmos draws the same situation that IsSeeShark has just judged, and red is the colour for a
    // hidden shark.
    const EditorGizmos line = test.Gizmos();
    ASSERT_EQ(line.lines.size(), 1u);
    EXPECT_EQ(line.lines[0].color, engine::color::red);
}

TEST_F(DeveloperSceneToolsTest, TheRotatorPointsItsUpAtTheCorkAndStaysThere) {
    auto& spinner = engine::SceneObject::Create("Spinner").AddComponent<rotator>();
    engine::SceneObject& cork = engine::SceneObject::Create("Cork");
    cork.transform().SetPosition({3.0f, 3.0f, 0.0f});
    spinner.cork = &cork.transform();
    // The cork lies at (3, 3, 0) from the origin, so the unit direction is 3 / sqrt(18), about
    // 0.7071, on x and y. Checking three frames catches a rotation that is added again on each
    // update instead of settling.
    for (int frame = 0; frame < 3; ++frame) {
        app().Step();
        const engine::Vector3 up = spinner.transform().up();
        EXPECT_NEAR(up.x, 0.70710677f, 1e-4f) << frame;
        EXPECT_NEAR(up.y, 0.70710677f, 1e-4f) << frame;
    }
}

TEST_F(DeveloperSceneToolsTest, TheBoosterTextTakesItsLargestWholeUnit) {
    // Day and second texts are enough, because no case below falls into hours or minutes. {0}
    // takes the multiplier and {1} the amount of time.
    engine::Localization::Current().AddLanguage({"en", "English"},
                                                {{"LevelProgressBar/LeftBonus/Days", "x{0} {1}d"},
                                                 {"LevelProgressBar/LeftBonus/Seconds", "x{0} {1}s"}});
    engine::Localization::Current().SetLanguage("en");
    auto& text = engine::SceneObject::Create("Text").AddComponent<_Test::ExpLevelText::ExpLevelTextTest>();
    // 90000 seconds are 25 hours, shown as one whole day with the spare hour dropped. 59 stays in
    // seconds, and zero or less gives an empty text. The leading space is not part of the
    // registered strings; the component adds it.
    const struct {
        int32_t seconds;
        const char* shown;
    } cases[] = {{90000, " x2 1d"}, {59, " x2 59s"}, {0, ""}, {-5, ""}};
    for (const auto& c : cases) {
        text.secondsLeft = c.seconds;
        EXPECT_EQ(text.CurrentText(), c.shown) << c.seconds;
    }
}

TEST_F(DeveloperSceneToolsTest, TheSampleNumberReadsByEachCulturesSeparators) {
    // Where the dot separates thousands it is skipped, so 0.2 reads as 02 and gives 2. Where it is
    // the decimal point the value stays 0.2.
    EXPECT_EQ(_Test::TestFloatConvert().Convert(), (std::vector<std::string>{"2", "2", "0.2"}));
    EXPECT_TRUE(log().Contains("0.2"));
    // The same amount is written in two ways, with comma and dot swapping roles between the
    // cultures. A second decimal point, letters or an empty text give no value at all, which
    // callers can tell apart from a real zero.
    const struct {
        const char* text;
        _Test::NumberCulture culture;
        std::optional<float> value;
    } cases[] = {{"1,234.5", _Test::TestFloatConvert::kInvariant, 1234.5f},
                 {"1.234,5", _Test::TestFloatConvert::kIndonesian, 1234.5f},
                 {"0.2.3", _Test::TestFloatConvert::kInvariant, std::nullopt},
                 {"abc", _Test::TestFloatConvert::kInvariant, std::nullopt},
                 {"", _Test::TestFloatConvert::kInvariant, std::nullopt}};
    for (const auto& c : cases)
        EXPECT_EQ(_Test::TestFloatConvert::Parse(c.text, c.culture), c.value) << c.text;
}

// A rig: hips with a spine and an arm below the spine.
class PoserTest : public DeveloperSceneToolsTest {
protected:
    // The rig's objects come from the member initialisers further down, which run before this
    // body, so they can be parented here. The list starts with one pose that has a name but no
    // recorded bones; the tool shows it as 0_stand, index first.
    PoserTest() {
        spine.transform().SetParent(&hips.transform());
        arm.transform().SetParent(&spine.transform());
        poser.hips = &hips.transform();
        poser.Poses = {{"", "stand", {}}};
    }
    // Writes a different, recognisable value into each channel: Pose(2) gives a local x of 2, a
    // yaw of 20 degrees and a scale of 2. After a restore each channel therefore shows which pose
    // it came from.
    void Pose(float x) {
        for (engine::SceneObject* bone : {&hips, &spine, &arm}) {
            bone->transform().SetLocalPosition({x, 0.0f, 0.0f});
            bone->transform().SetLocalEulerAngles({0.0f, x * 10.0f, 0.0f});
            bone->transform().SetLocalScale(engine::Vector3(x));
        }
    }
    // Acts like a tick in the inspector: the flag is raised and the change callback runs right
    // after it. The helper never lowers a flag, and tests raise the same one several times.
    void Change(bool Tamsk_Poser::*flag) {
        poser.*flag = true;
        poser.OnFieldsChanged();
    }

    // These are references to objects the scene holds, so the fixture does not own them and
    // destroying one leaves its reference unusable.
    engine::SceneObject& hips = engine::SceneObject::Create("Hips");
    engine::SceneObject& spine = engine::SceneObject::Create("Spine");
    engine::SceneObject& arm = engine::SceneObject::Create("Arm");
    Tamsk_Poser& poser = engine::SceneObject::Create("Poser").AddComponent<Tamsk_Poser>();
};

// Writing and setting a pose both take two steps: the request changes only the info text, and the
// work happens on yes or is dropped on no. The Russian texts ask "overwrite the pose?" and "set
// the pose?", then report "awaiting orders" with the chosen pose, or "pose set".
TEST_F(PoserTest, ARecordedPoseComesBackWithoutItsScales) {
    Pose(1.0f);
    Change(&Tamsk_Poser::writePose);
    EXPECT_EQ(poser.info, "ПЕРЕЗАПИСАТЬ ПОЗУ?\nимя позы: 0_stand") << "asks first";
    EXPECT_TRUE(poser.Poses[0].paths.empty());
    Change(&Tamsk_Poser::yes);
    ASSERT_EQ(poser.Poses[0].paths.size(), 3u);
    EXPECT_EQ(poser.Poses[0].paths[2].name, "Arm") << "depth first";
    EXPECT_EQ(poser.info, "Жду приказаний!\nвыбрана поза: 0_stand");

    // Moves the rig away from the recorded values, so that a restore which did nothing would be
    // noticed.
    Pose(2.0f);
    Change(&Tamsk_Poser::setPose);
    EXPECT_EQ(poser.info, "УСТАНОВИТЬ ПОЗУ?\nимя позы: 0_stand");
    Change(&Tamsk_Poser::no);
    EXPECT_FLOAT_EQ(arm.transform().localPosition().x, 2.0f) << "cancelled";
    Change(&Tamsk_Poser::setPose);
    Change(&Tamsk_Poser::yes);
    EXPECT_EQ(poser.info, "0_stand поза установлена");
    for (engine::SceneObject* bone : {&hips, &spine, &arm}) {
        SCOPED_TRACE(bone->name());
        EXPECT_FLOAT_EQ(bone->transform().localPosition().x, 1.0f);
        EXPECT_NEAR(bone->transform().localEulerAngles().y, 10.0f, 1e-3f);
        EXPECT_FLOAT_EQ(bone->transform().localScale().x, 2.0f) << "scales stay";
    }
}

TEST_F(PoserTest, APoseOnARigMissingBonesLeavesThoseAloneAndThePastTheListIndexAlarms) {
    Pose(1.0f);
    Change(&Tamsk_Poser::writePose);
    Change(&Tamsk_Poser::yes);
    // The recorded pose still lists Arm, which no longer exists. Restoring has to skip that entry
    // and carry on with the other bones, and `arm` must not be used from here on.
    engine::DestroyImmediate(arm);
    engine::SceneObject& hand = engine::SceneObject::Create("Hand");
    hand.transform().SetParent(&spine.transform());
    hand.transform().SetLocalPosition({5.0f, 0.0f, 0.0f});
    // With the spine pushed to 7, its return to 1 proves that the restore ran despite the missing
    // bone. The hand was added after the recording and keeps its 5.
    spine.transform().SetLocalPosition({7.0f, 0.0f, 0.0f});
    Change(&Tamsk_Poser::setPose);
    Change(&Tamsk_Poser::yes);
    EXPECT_FLOAT_EQ(spine.transform().localPosition().x, 1.0f);
    EXPECT_FLOAT_EQ(hand.transform().localPosition().x, 5.0f) << "not in the pose";

    // The list holds one pose, so index 3 is out of range and the info text warns that the list
    // length is exceeded.
    poser.selectedPose = 3;
    Change(&Tamsk_Poser::setPose);
    EXPECT_EQ(poser.info, "АЛЯРМА! ПРЕВЫШЕНА ДЛИННА СПИСКА!");
    // Drops the pending set request first, so that the later yes answers the write request alone.
    Change(&Tamsk_Poser::no);
    Change(&Tamsk_Poser::writePose);
    EXPECT_EQ(poser.info, "АЛЯРМА! ПРЕВЫШЕНА ДЛИННА СПИСКА!");
    Change(&Tamsk_Poser::yes);
    EXPECT_EQ(poser.info, " ну кажись сохранил");
    ASSERT_EQ(poser.Poses.size(), 2u) << "recorded as a new pose";
    EXPECT_EQ(poser.Poses[1].paths.size(), 3u);
}

TEST_F(DeveloperSceneToolsTest, AGlyphIsTheHalfAxisPictureWhenSetElseThePlainOne) {
    auto& glyphs = engine::SceneObject::Create("Glyphs").AddComponent<_Test::ControllerGlyphs>();
    // After the element number come the plain, positive and negative pictures. Element 4 has no
    // negative picture, so its negative half falls back to "stick", while the full range takes the
    // plain one directly. An unknown element or an unknown pad yields no glyph, not an empty name.
    glyphs.controllers = {{"pad-a", {{4, "stick", "stick-right", ""}, {7, "button", "", ""}}}};
    const struct {
        const char* hardware;
        int32_t element;
        engine::AxisRange range;
        std::optional<std::string> glyph;
    } cases[] = {{"pad-a", 4, engine::AxisRange::Positive, "stick-right"},
                 {"pad-a", 4, engine::AxisRange::Negative, "stick"},
                 {"pad-a", 4, engine::AxisRange::Full, "stick"},
                 {"pad-a", 7, engine::AxisRange::Full, "button"},
                 {"pad-a", 9, engine::AxisRange::Full, std::nullopt},
                 {"pad-b", 4, engine::AxisRange::Full, std::nullopt}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.hardware) + " " + std::to_string(c.element));
        EXPECT_EQ(glyphs.GetGlyph(c.hardware, c.element, c.range), c.glyph);
    }
}

TEST_F(DeveloperSceneToolsTest, ThePreviewListTellsEachBuildingTypesCachedPreview) {
    using Torvane::Building::Enums::BuildItemId;
    engine::SceneObject& previews = engine::SceneObject::Create("Previews");
    auto& manager = previews.AddComponent<Torvane::Building::PhantomManager>();
    auto& floor =
        engine::SceneObject::Create("Floor preview").AddComponent<Torvane::Building::PhantomScript>();
    floor.isEnabled = true;
    // A single type is cached, so the list must hold both kinds of line: "Floor : True" with the
    // preview's enabled state, and a bare "Wall :" for a type without a preview. Each enum entry
    // gets its line either way.
    manager.phantomsCache[BuildItemId::Floor] = &floor;
    const std::vector<std::string> lines =
        engine::SceneObject::Create("Sounds").AddComponent<TestSounds>().CheckPhantomsKeys();
    EXPECT_EQ(lines.size(), engine::EnumEntries<BuildItemId>().size());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Floor : True"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Wall :"), lines.end());
    EXPECT_TRUE(log().Contains("Wall :"));
}

TEST_F(DeveloperSceneToolsTest, TheAgentToolKeepsOneAgentAndSendsItWhereTheRayHits) {
    app().templates().Register("Test agent",
                               [](engine::SceneObject& root) { root.AddComponent<engine::NavMeshAgent>(); });
    engine::SceneObject& ground = Box("Ground", {0.0f, -0.5f, 0.0f});
    // Scaled to 40 by 1 by 40 and centred at y -0.5, the box has its top face at y 0. Box()
    // synchronised it at unit size, so physics has to be told again after the scaling.
    ground.transform().SetLocalScale({40.0f, 1.0f, 40.0f});
    engine::Physics::SyncTransforms();
    auto& debugger = engine::SceneObject::Create("Debugger").AddComponent<AIDebugger>();
    // This ray would hit the ground, so the refusal comes from the missing agent and not from a
    // miss.
    EXPECT_FALSE(debugger.SendAgentAlong(engine::Ray({0.0f, 5.0f, 0.0f}, {0.0f, -1.0f, 0.0f}))) << "no agent";
    debugger.agentTemplate = "Test agent";
    ASSERT_TRUE(debugger.SpawnAgentAt({1.0f, 0.0f, 1.0f}));
    engine::SceneObject* first = &debugger.agent->gameObject();
    ASSERT_TRUE(debugger.SpawnAgentAt({2.0f, 0.0f, 2.0f}));
    EXPECT_NE(&debugger.agent->gameObject(), first);
    // The count is taken after a step, so that a destruction put off to the end of the frame has
    // been carried out.
    app().Step();
    EXPECT_EQ(engine::FindObjectsOfType<engine::NavMeshAgent>().size(), 1u) << "the old agent is gone";
    EXPECT_FALSE(debugger.SendAgentAlong(engine::Ray({0.0f, 5.0f, 0.0f}, {0.0f, 1.0f, 0.0f}))) << "a miss";
    // A failed spawn still gives up the previous agent: the call returns false and the reference
    // is empty afterwards, so callers must not expect the old agent to remain.
    debugger.agentTemplate = "No such template";
    EXPECT_FALSE(debugger.SpawnAgentAt({0.0f, 0.0f, 0.0f}));
    EXPECT_FALSE(debugger.agent);
}

TEST_F(DeveloperSceneToolsTest, TheWalkingTestMovesAlongTheCameraOnTheGroundAtThreeTimesTheInput) {
    engine::SceneObject& walker = engine::SceneObject::Create("Walker");
    walker.AddComponent<engine::CharacterController>();
    auto& animator = walker.AddComponent<engine::Animator>();
    auto walking = std::make_shared<engine::AnimatorController>();
    // The controller has to declare these parameters, because the test reads the walk's results
    // back from the animator by name.
    for (const char* name : {"Sprint", "MoveDirX", "MoveDirY", "Speed"})
        walking->parameters.push_back({name});
    animator.SetRuntimeAnimatorController(walking);
    auto& walk = walker.AddComponent<TestPlayerController>();
    engine::SceneObject& view = engine::SceneObject::Create("View");
    view.transform().SetEulerAngles({45.0f, 90.0f, 0.0f});  // looks down towards +x
    walk.cameraTransform = &view.transform();
    // Speed is three times the input's length, 0.5 * 3 = 1.5, and the step multiplies that by the
    // input again: 0.5 * 1.5 * 1 s = 0.75. Distance thus grows with the square of the stick's
    // deflection.
    walk.Walk({0.0f, 0.5f}, true, 1.0f);
    EXPECT_NEAR(walker.transform().position().x, 0.75f, 1e-3f) << "half the input at 1.5 a second";
    EXPECT_NEAR(walker.transform().position().y, 0.0f, 1e-3f) << "the view's pitch is dropped";
    EXPECT_FLOAT_EQ(animator.GetFloat("Speed"), 1.5f);
    EXPECT_FLOAT_EQ(animator.GetFloat("Sprint"), 1.0f);
    EXPECT_FLOAT_EQ(animator.GetFloat("MoveDirY"), 0.5f);
    walk.Walk({0.0f, 0.0f}, true, 1.0f);
    EXPECT_FLOAT_EQ(animator.GetFloat("Sprint"), 0.0f) << "no sprint standing still";
    // The diagonal input has length 1.41 and is cut to 1, so Speed stops at 3 and each axis gets
    // about 0.7071. Sprint is off here, yet the speed follows the same rule as before: the flag
    // reaches the animator without changing the pace.
    walk.Walk({1.0f, 1.0f}, false, 1.0f);
    EXPECT_FLOAT_EQ(animator.GetFloat("Speed"), 3.0f);
    EXPECT_NEAR(animator.GetFloat("MoveDirX"), 0.70710677f, 1e-4f) << "clamped to length 1";
}

TEST_F(DeveloperSceneToolsTest, AFiredArrowLeavesThePoolAlongTheRayWithItsTrail) {
    app().templates().Register("Test arrow", [](engine::SceneObject& root) {
        root.AddComponent<engine::Rigidbody>();
        engine::SceneObject& trail = engine::SceneObject::Create("Trail");
        trail.transform().SetParent(&root.transform());
        // The trail starts switched off, so finding it active later shows that firing turned it
        // on.
        trail.SetActive(false);
        root.AddComponent<BowArrow>().Trail = trail;
    });
    // The pool is set up after the template is registered and before the first shot, since the
    // arrow is taken from it.
    engine::SceneObject::Create("Pool").AddComponent<engine::ObjectPool>().Initialize();
    auto& spawner = engine::SceneObject::Create("Spawner").AddComponent<ArrowSpawnerTest>();
    const engine::Ray ray({1.0f, 2.0f, 3.0f}, {1.0f, 0.0f, 0.0f});
    EXPECT_EQ(spawner.FireAlong(ray), nullptr) << "no template set";
    spawner.arrowTemplate = "Test arrow";
    BowArrow* arrow = spawner.FireAlong(ray);
    ASSERT_NE(arrow, nullptr);
    const engine::Transform& flying = arrow->transform();
    EXPECT_EQ(flying.parent(), nullptr) << "detached from the pool";
    EXPECT_EQ(flying.position(), ray.origin);
    EXPECT_NEAR(glm::dot(flying.forward(), ray.direction), 1.0f, 1e-4f);
    EXPECT_TRUE(arrow->Trail->activeSelf());
    ASSERT_TRUE(arrow->rig);
    EXPECT_FALSE(arrow->rig->isKinematic());
    app().StepSeconds(0.05f);  // the impulse acts at the next physics step
    // An impulse of 20 changes the speed by 20 divided by the mass. The ray is horizontal, so
    // gravity adds nothing to the velocity measured along it.
    EXPECT_NEAR(glm::dot(arrow->rig->velocity(), ray.direction), 20.0f / arrow->rig->mass(), 0.5f);
}

TEST_F(DeveloperSceneToolsTest, TheBurstIsFittedToThePiecesDestructionBox) {
    app().templates().Register("Test burst", [](engine::SceneObject& root) {
        auto& system = root.AddComponent<engine::ParticleSystem>();
        system.shape().enabled = true;
        root.AddComponent<MeshParticle>()._particleSystems = {system};
    });
    engine::SceneObject& wall = engine::SceneObject::Create("Wall");
    wall.transform().SetPosition({10.0f, 0.0f, 0.0f});
    auto& piece = wall.AddComponent<Torvane::Building::BasePoolingBuilding>();
    engine::SceneObject& box = engine::SceneObject::Create("Destruction box");
    box.transform().SetParent(&wall.transform());
    // The box's own place and scale are combined with the view's values below. Position is (0, 1,
    // 0) + 2 * (0.5, 0, 0) = (1, 1, 0), and scale is 2 * (1, 3, 0.5) = (2, 6, 1).
    box.transform().SetLocalPosition({0.0f, 1.0f, 0.0f});
    box.transform().SetLocalScale({2.0f, 2.0f, 2.0f});
    auto& view = box.AddComponent<ParticleDestructionView>();
    view.position = {0.5f, 0.0f, 0.0f};
    view.scale = {1.0f, 3.0f, 0.5f};
    view.offsetRotation = {0.0f, 90.0f, 0.0f};
    auto& test = engine::SceneObject::Create("Destruction").AddComponent<TestDestruction>();
    test.destructionTemplate = "Test burst";
    test.building = &piece;
    EXPECT_EQ(test.Button_Destruct(), nullptr) << "a piece without a destruction view";
    piece.particleDestructionView = &view;
    MeshParticle* burst = test.Button_Destruct();
    ASSERT_NE(burst, nullptr);
    // The burst stands at the wall itself, and the offset to the destruction box lives in the
    // particle shape. Adding the wall's 10 to the shape as well would count it twice.
    EXPECT_EQ(burst->transform().position(), engine::Vector3(10.0f, 0.0f, 0.0f));
    const engine::ParticleSystem::ShapeModule& shape = burst->_particleSystems[0]->shape();
    EXPECT_EQ(shape.position, engine::Vector3(1.0f, 1.0f, 0.0f));
    EXPECT_EQ(shape.scale, engine::Vector3(2.0f, 6.0f, 1.0f));
    EXPECT_EQ(shape.rotation, engine::Vector3(0.0f, 90.0f, 0.0f));
}

TEST_F(DeveloperSceneToolsTest, TheTradeRaftCourseRunsBesideTheRaftOnTheChosenSide) {
    auto& test = engine::SceneObject::Create("Course").AddComponent<TestDovo>();
    engine::SceneObject& marker = engine::SceneObject::Create("Trade raft");
    test.tradeDovoTest = &marker.transform();
    test.lerpPos = 0.25f;
    const struct {
        bool left;
        float startX;
        float z;
    } sides[] = {{true, -250.0f, 30.0f}, {false, 250.0f, -30.0f}};
    for (const auto& side : sides) {
        SCOPED_TRACE(side.left);
        test.isLeftSide = side.left;
        // Computing the gizmos also moves the marker, so the call has a side effect the last check
        // depends on. On the left the course runs from -250 to 250, and a quarter of it gives -250
        // + 0.25 * 500 = -125, half the start value. The right side mirrors both the direction and
        // z.
        const EditorGizmos course = test.Gizmos();
        ASSERT_EQ(course.lines.size(), 1u);
        EXPECT_EQ(course.lines[0].from, engine::Vector3(side.startX, 1.6f, side.z));
        EXPECT_EQ(course.lines[0].to, engine::Vector3(-side.startX, 1.6f, side.z));
        EXPECT_EQ(course.lines[0].color, engine::color::green);
        EXPECT_NEAR(marker.transform().position().x, side.startX / 2.0f, 1e-3f) << "a quarter along";
    }
    EXPECT_EQ(test.GetNearestFloor({0.0f, 0.0f, 0.0f}, 0.0f), nullptr) << "no world, no piece";
}

TEST_F(DeveloperSceneToolsTest, ThePlatformsCellIsItemZeroWhoseClicksDoNothing) {
    engine::SceneObject& cell = engine::SceneObject::Create("Cell");
    // The cell stays inactive while it is wired up, so that the button and item references are set
    // before its components wake on activation.
    cell.SetActive(false);
    auto& click = cell.AddComponent<engine::ui::Button>();
    auto& item = cell.AddComponent<SkinItemUI>();
    item.clickButton = click;
    cell.AddComponent<TestPlatform>().skinItem = item;
    cell.SetActive(true);
    click.onClick().Raise();
    EXPECT_EQ(item.Data().index, 0);
    // Nothing visible is expected from the click, so the captured log is searched instead: an
    // error there would mean the item tried to act on it.
    for (const engine::LogEntry& entry : log().captured())
        EXPECT_NE(entry.level, engine::LogLevel::Error) << entry.message;
}

TEST_F(DeveloperSceneToolsTest, TheActionsPictureShowsOnlyWhileAGamepadIsTheActiveController) {
    content::RegisterInput(app());
    // The order counts: the input content is registered first, then the pad is connected and a
    // step lets it be noticed, and only then does the controller object appear to take it.
    engine::ScriptedInput::ConnectGamepad("Pad", content::kStandardGamepadGuid);
    app().Step();
    engine::SceneObject::Create("Input")
        .AddComponent<Torvane::InputSystem::InputController>();  // takes the pad
    app().Step();
    // The element's number is looked up by name and reused in the glyph table, so the test doesn't
    // depend on how the pad's elements are numbered.
    const auto south = engine::FindElement(engine::ControllerType::Joystick, "Action Bottom");
    ASSERT_TRUE(south);
    const engine::InputAction* jump = engine::InputManager::Current().FindAction(4);
    ASSERT_NE(jump, nullptr);
    engine::SceneObject::Create("Glyphs").AddComponent<_Test::ControllerGlyphs>().controllers = {
        {content::kStandardGamepadGuid, {{south->id, "pad-south", "", ""}}}};
    auto& show = engine::SceneObject::Create("Help").AddComponent<_Test::ShowControllerGlyphs>();
    show.showGlyphHelpForAction = jump->name;
    const auto shown = show.WhatToShow();
    ASSERT_TRUE(shown) << "the first gamepad when nothing acted yet";
    EXPECT_EQ(shown->picture, "pad-south");
    EXPECT_EQ(shown->actionName, jump->descriptiveName);
    // A key press makes the keyboard the last active controller, and the help disappears although
    // the pad is still connected.
    engine::ScriptedInput::PressKey(engine::KeyCode::W);
    app().Step();
    EXPECT_FALSE(show.WhatToShow()) << "the keyboard acted last";
    show.showGlyphHelpForAction = "NoSuchAction";
    EXPECT_FALSE(show.WhatToShow());
}

TEST_F(DeveloperSceneToolsTest, TheCutsceneFontTestLoadsTheCutsceneScene) {
    bool built = false;
    // The builder stands in for the real scene and just records that it was asked for. The test
    // calls nothing on the component, so the load has to start from its own life cycle.
    app().scenes().RegisterBuilder(Torvane::SceneController::CutsceneName,
                                   [&built](engine::Scene&) { built = true; });
    engine::SceneObject::Create("Font test").AddComponent<_Test::TestCutsceneFont>();
    // A scene load may need several frames, so the loop gives it up to five and stops as soon as
    // the builder has run.
    for (int frame = 0; frame < 5 && !built; ++frame) app().Step();
    EXPECT_TRUE(built);
}

}  // namespace
