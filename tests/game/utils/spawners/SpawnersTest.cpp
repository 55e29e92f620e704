/*
 * Runs the spawner, trigger, event and activation components inside a test app whose frames last
 * 0.1 s, so waits are written as frame counts or seconds. Components that act on being enabled are
 * mostly added to an inactive object, configured and then activated; on an active object they
 * would start with default fields. Callbacks count or log into shared state that the assertions
 * read. Ref handles are used where an object is expected to be destroyed, because a plain
 * reference would dangle.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/App.hpp"
#include "engine/core/Find.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/input/ScriptedInput.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Colliders.hpp"
#include "engine/physics/Collision.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/ui/EventSystem.hpp"
#include "game/utils/spawners/z_EventComponents.hpp"
#include "game/utils/spawners/z_Spawners.hpp"
#include "game/utils/spawners/z_Triggers.hpp"
#include "tests/support/TestApp.hpp"

namespace {

using engine::SceneObject;
using engine::Vector3;

class SpawnersTest : public testing_support::AppTest {
protected:
    SpawnersTest() {
        app().SetFrameDeltaTime(0.1f);
        // The template has a rotation, a position and an inactive root so that the tests can tell
        // which of these a copy keeps: a grid copy keeps the 30 degrees, loses the x of 7 and is
        // switched on.
        app().templates().Register("Crate", [](SceneObject& root) {
            root.transform().SetLocalEulerAngles({0.0f, 30.0f, 0.0f});
            root.transform().SetPosition({7.0f, 0.0f, 0.0f});
            root.SetActive(false);
        });
    }
};

TEST_F(SpawnersTest, TheGridMakesItsCopiesInOrderAndReplacesThemOnASecondSpawn) {
    SceneObject& grid = SceneObject::Create("Grid");
    auto& spawner = grid.AddComponent<z_Grid2dSpawner>();
    spawner.size = {2, 3};
    spawner.offset = {0.5f, 1.0f};
    spawner.template_ = "Crate";
    spawner.Spawn();
    // The values match index minus offset, with z running fastest: x is 0 - 0.5 = -0.5, then 1 -
    // 0.5 = 0.5, and z is 0 - 1 = -1, then 0 and 1. Two by three gives six children.
    const std::vector<Vector3> expected{{-0.5f, 0.0f, -1.0f}, {-0.5f, 0.0f, 0.0f}, {-0.5f, 0.0f, 1.0f},
                                        {0.5f, 0.0f, -1.0f},  {0.5f, 0.0f, 0.0f},  {0.5f, 0.0f, 1.0f}};
    ASSERT_EQ(grid.transform().childCount(), 6u);
    for (size_t i = 0; i < expected.size(); ++i) {
        const engine::Transform& child = grid.transform().GetChild(i);
        EXPECT_EQ(child.localPosition(), expected[i]) << i;
        EXPECT_NEAR(child.localEulerAngles().y, 30.0f, 1e-3f);
        EXPECT_TRUE(child.gameObject().activeSelf());
    }
    // The earlier copies are gone once a frame has passed, so the count is read after Step and
    // stays 6 instead of growing to 12.
    spawner.Spawn();
    app().Step();
    EXPECT_EQ(grid.transform().childCount(), 6u);

    // One zero dimension makes the product zero: the old copies are removed and no new ones are
    // made.
    spawner.size = {0, 3};
    spawner.Spawn();
    app().Step();
    EXPECT_EQ(grid.transform().childCount(), 0u);
}

TEST_F(SpawnersTest, TheTemplateSpawnerCopiesEachTemplateAtItsOwnPlaceAndGoes) {
    app().templates().Register("Barrel", [](SceneObject& root) {
        root.transform().SetPosition({1.0f, 2.0f, 3.0f});
    });
    SceneObject& object = SceneObject::Create("Spawner");
    object.SetActive(false);
    auto& spawner = object.AddComponent<z_TemplateSpawner>();
    spawner.templates = {"Crate", "Barrel"};
    // With this off, the barrel keeps the position set by its own template rather than taking the
    // spawner's.
    spawner.setPositionAndRotation = false;
    const engine::Ref<SceneObject> spawnerRef = &object;
    object.SetActive(true);
    // Found before a frame has run, so the copying happens within SetActive(true).
    const SceneObject* barrel = engine::FindObjectByName("Barrel(Clone)");
    ASSERT_NE(barrel, nullptr);
    EXPECT_EQ(barrel->transform().position(), Vector3(1.0f, 2.0f, 3.0f));
    // Copies sit at the scene root and so do not disappear with the spawner, which is gone after
    // the next frame.
    EXPECT_EQ(barrel->transform().parent(), nullptr);
    app().Step();
    EXPECT_FALSE(spawnerRef);
}

// Sets up a trigger box with sides of 4 and a start timeout of 2 s, plus a 1 s timeout that
// applies after an exit. Enter and exit events are logged in order, and bodies placed near the
// origin begin inside the box.
class TriggerTest : public SpawnersTest {
protected:
    TriggerTest() {
        auto& volume = zone.AddComponent<engine::BoxCollider>();
        volume.SetSize(Vector3(4.0f));
        volume.SetIsTrigger(true);
        // Kept inactive until the timeouts and callbacks are in place, so that the trigger does
        // not start with its defaults.
        zone.SetActive(false);
        trigger = &zone.AddComponent<z_PhysicsTrigger>();
        trigger->startTimeout = 2.0f;
        trigger->timeout = 1.0f;
        // The callback copies the shared pointer, so the log lives as long as the callback does,
        // independent of the fixture.
        trigger->onEnter.AddCall([log = heard] { log->push_back("enter"); });
        trigger->onExit.AddCall([log = heard] { log->push_back("exit"); });
        zone.SetActive(true);
    }
    // Gravity is off so that the body stays where it was put; otherwise it would fall during the
    // seconds the tests wait.
    SceneObject& Body(const std::string& name, const Vector3& at) {
        SceneObject& object = SceneObject::Create(name);
        object.transform().SetPosition(at);
        object.AddComponent<engine::SphereCollider>().SetRadius(0.2f);
        object.AddComponent<engine::Rigidbody>().SetUseGravity(false);
        return object;
    }
    SceneObject& zone = SceneObject::Create("Zone");
    z_PhysicsTrigger* trigger = nullptr;
    std::shared_ptr<std::vector<std::string>> heard = std::make_shared<std::vector<std::string>>();
};

TEST_F(TriggerTest, AStandingObjectIsTakenOnlyAfterTheStartTimeout) {
    SceneObject& player = Body("Player", {0.0f, 0.0f, 0.0f});
    // Stops just short of the 2.0 s start timeout; the next 0.2 s brings the total to 2.1 s and
    // the object is taken without having moved.
    app().StepSeconds(1.9f);
    EXPECT_FALSE(trigger->isObjectInTrigger);
    app().StepSeconds(0.2f);
    EXPECT_TRUE(trigger->isObjectInTrigger);
    EXPECT_EQ(trigger->objectInTrigger.get(), &player);
    EXPECT_EQ(*heard, std::vector<std::string>{"enter"});
}

TEST_F(TriggerTest, AfterAnExitNothingIsTakenForTheTimeout) {
    SceneObject& first = Body("First", {0.0f, 0.0f, 0.0f});
    app().StepSeconds(2.2f);
    ASSERT_EQ(trigger->objectInTrigger.get(), &first);
    // Deactivation has to count as leaving, though the body never crosses the edge of the box.
    first.SetActive(false);
    app().Step();
    EXPECT_FALSE(trigger->isObjectInTrigger) << "deactivated inside the volume";
    EXPECT_EQ(*heard, (std::vector<std::string>{"enter", "exit"}));
    // Stands at x 0.5, inside the half width of 2, so just the 1.0 s timeout holds it back:
    // refused after 0.8 s, taken by 1.2 s.
    SceneObject& second = Body("Second", {0.5f, 0.0f, 0.0f});
    app().StepSeconds(0.8f);
    EXPECT_FALSE(trigger->isObjectInTrigger);
    app().StepSeconds(0.4f);
    EXPECT_EQ(trigger->objectInTrigger.get(), &second);
}

TEST_F(TriggerTest, OnlyTaggedObjectsAreTakenWhenTagsAreSet) {
    // Body sets a name but no tag, so nothing here matches "Player". The 2.5 s wait is past the
    // start timeout, which rules that out as the reason for the refusal.
    trigger->tags = {"Player"};
    Body("Crate", {0.0f, 0.0f, 0.0f});
    app().StepSeconds(2.5f);
    EXPECT_FALSE(trigger->isObjectInTrigger);
}

class ImpactTest : public SpawnersTest {
protected:
    // Builds a collision by hand, so the tests can call Impact directly without a physics step.
    // The impulse lies along y alone, which makes its magnitude equal to the argument.
    engine::Collision Hit(float impulse) { return engine::Collision(other, {0.0f, impulse, 0.0f}, {}); }
    z_PhysicsImpactTrigger& impact = SceneObject::Create("Hull").AddComponent<z_PhysicsImpactTrigger>();
    engine::SphereCollider& other = SceneObject::Create("Rock").AddComponent<engine::SphereCollider>();
    std::shared_ptr<int> fired = std::make_shared<int>(0);
};

TEST_F(ImpactTest, OnlyImpulsesAboveTheMinimumFire) {
    impact.onImpact.AddCall([count = fired] { ++*count; });
    // Equal to the default minimum and therefore refused; the comparison is strict, so 100.5
    // fires.
    impact.Impact(Hit(100.0f));
    EXPECT_EQ(*fired, 0);
    impact.Impact(Hit(100.5f));
    EXPECT_EQ(*fired, 1);
    // Newest line first. The refused 100 is listed too, so the text records impulses whether or
    // not they fire the event.
    EXPECT_EQ(impact.lastImpulsesDebug, "100.5\n100\n");

    impact.disableAfterImpact = true;
    // Fires once more and then switches the component off; the identical call below reaches a
    // disabled component and leaves the count at 2.
    impact.Impact(Hit(150.0f));
    EXPECT_EQ(*fired, 2);
    EXPECT_FALSE(impact.enabled());
    impact.Impact(Hit(150.0f));
    EXPECT_EQ(*fired, 2);
}

TEST_F(ImpactTest, TheDebugTextKeepsTheNewestLines) {
    // The rock has no tag set and is matched by "Untagged", so the impulses that follow pass the
    // tag filter.
    impact.tags = {"Untagged"};
    for (int i = 1; i <= 25; ++i) impact.Impact(Hit(static_cast<float>(i)));
    // rfind with position 0 can match at the very start alone, which makes it a prefix test. Of
    // the 25 lines the newest 20 remain, 25 down to 6, so 5 is the first one dropped.
    EXPECT_EQ(impact.lastImpulsesDebug.rfind("25\n24\n", 0), 0u);
    EXPECT_EQ(std::count(impact.lastImpulsesDebug.begin(), impact.lastImpulsesDebug.end(), '\n'), 20);
    EXPECT_NE(impact.lastImpulsesDebug.find("\n6\n"), std::string::npos);
    EXPECT_EQ(impact.lastImpulsesDebug.find("\n5\n"), std::string::npos);
    impact.tags = {"Shark"};
    // The tag is checked before the text is written: 500 leaves no line, and 25 is still on top.
    impact.Impact(Hit(500.0f));
    EXPECT_EQ(impact.lastImpulsesDebug.rfind("25\n", 0), 0u) << "another tag is not counted";
}

TEST_F(SpawnersTest, TimeFreezesForItsFramesAtMostOncePerTimeout) {
    SceneObject& object = SceneObject::Create("Freeze");
    auto& freeze = object.AddComponent<z_GameTimeFreeze>();
    // The component begins enabled, and one frame later it has set the scale to 1.0 instead of
    // keeping this 0.5, then disabled itself.
    app().time().SetTimeScale(0.5f);
    app().Step();
    EXPECT_FLOAT_EQ(app().time().timeScale(), 1.0f) << "left enabled at start";
    EXPECT_FALSE(freeze.enabled());

    freeze.timeScale = 0.1f;
    freeze.frameCount = 3;
    freeze.timeout = 5.0f;
    // Takes effect within the call, before a frame has run; after frameCount frames, here 3, the
    // scale is back at 1.0.
    freeze.TryToFreeze();
    EXPECT_FLOAT_EQ(app().time().timeScale(), 0.1f);
    app().Step(3);
    EXPECT_FLOAT_EQ(app().time().timeScale(), 1.0f);
    // Only three frames have passed since the first freeze, far less than the 5 s timeout, so the
    // request is dropped and the scale stays as it is.
    freeze.TryToFreeze();
    EXPECT_FLOAT_EQ(app().time().timeScale(), 1.0f) << "within the timeout";
}

TEST_F(SpawnersTest, ObjectsOfTheFirstSceneAreDisabledAndLaterOnesStay) {
    SceneObject& early = SceneObject::Create("Early");
    // The object is active, so the component acts inside AddComponent, before the first frame.
    // Once a frame has run, the same call leaves the object named Late active.
    early.AddComponent<z_DisableInPlayMode>();
    EXPECT_FALSE(early.activeSelf());
    app().Step();
    SceneObject& late = SceneObject::Create("Late");
    late.AddComponent<z_DisableInPlayMode>();
    EXPECT_TRUE(late.activeSelf());

    SceneObject& delayed = SceneObject::Create("Delayed");
    delayed.SetActive(false);
    // A delay works after the first frame as well: still active at 0.3 s, switched off by 0.6 s.
    delayed.AddComponent<z_DisableInPlayMode>().delay = 0.5f;
    delayed.SetActive(true);
    app().Step(3);
    EXPECT_TRUE(delayed.activeSelf());
    app().Step(3);
    EXPECT_FALSE(delayed.activeSelf());
}

TEST_F(SpawnersTest, DelayedEventsRunEachCallAfterDisableButNotAfterDestruction) {
    auto count = std::make_shared<int>(0);
    SceneObject& object = SceneObject::Create("Timer");
    auto& timer = object.AddComponent<z_EngineEventWithDelay>();
    timer.onTime.AddCall([count] { ++*count; });
    // The two waits are independent: 0.25 s has passed by the third frame (0.3 s) and 0.45 s by
    // the fifth (0.5 s). Disabling the component cancels neither.
    timer.Invoke(0.25f);
    timer.Invoke(0.45f);
    timer.SetEnabled(false);
    app().Step(3);
    EXPECT_EQ(*count, 1);
    app().Step(2);
    EXPECT_EQ(*count, 2);

    timer.Invoke(0.25f);
    // Destroying the object drops the pending call; five more frames give 0.5 s, twice what it
    // needed.
    engine::Destroy(object);
    app().Step(5);
    EXPECT_EQ(*count, 2);
}

TEST_F(SpawnersTest, InputFlipsBothTargetsAndListsSwitchOppositeWays) {
    SceneObject& lamp = SceneObject::Create("Lamp");
    auto& light = lamp.AddComponent<z_EntityEvents>();
    SceneObject& door = SceneObject::Create("Door");
    auto& input = SceneObject::Create("Input").AddComponent<z_EnableByInput>();
    input.keyCode = engine::KeyCode::G;
    input.targetComponent = &light;
    input.targetEntity = &door;
    // Both targets start enabled, so one key press turns both off. The door is left inactive,
    // which the list part below relies on.
    engine::ScriptedInput::PressKey(engine::KeyCode::G);
    app().Step();
    EXPECT_FALSE(light.enabled());
    EXPECT_FALSE(door.activeSelf());

    SceneObject& owner = SceneObject::Create("Owner");
    owner.SetActive(false);
    auto& list = owner.AddComponent<z_EntityList>();
    list.enableWhenEnabled = {&door};
    // The empty second element produces a warning that carries its index, 1, and does not keep the
    // lamp at index 0 from being handled.
    list.disableWhenEnable = {&lamp, {}};
    // Clears earlier messages so that a warning found below must come from the activation.
    log().ClearCapture();
    owner.SetActive(true);
    EXPECT_TRUE(door.activeSelf());
    EXPECT_FALSE(lamp.activeSelf());
    EXPECT_TRUE(log().Contains("Object is null 1", engine::LogLevel::Warning));
    // Deactivating the owner reverses both lists: the door goes off and the lamp comes back on.
    owner.SetActive(false);
    EXPECT_FALSE(door.activeSelf());
    EXPECT_TRUE(lamp.activeSelf());
}

TEST_F(SpawnersTest, ARandomObjectIsActivatedAndTheOthersHidden) {
    SceneObject& parent = SceneObject::Create("Variants");
    for (int i = 0; i < 3; ++i) SceneObject::Create("V" + std::to_string(i), &parent.transform());
    parent.SetActive(false);
    parent.AddComponent<z_ActivateRandomObject>();
    parent.SetActive(true);
    int active = 0;
    // Reads each child's own flag rather than the parent's effect on it. The three children were
    // created active, so a count of 1 means that two were hidden.
    for (const engine::Transform* child : parent.transform().children())
        active += child->gameObject().activeSelf();
    EXPECT_EQ(active, 1);

    SceneObject& empty = SceneObject::Create("Empty");
    empty.SetActive(false);
    empty.AddComponent<z_ActivateRandomObject>();
    log().ClearCapture();
    empty.SetActive(true);
    // With zero children there is no valid index. The failure shows up as a logged error, and
    // SetActive still returns normally.
    EXPECT_TRUE(log().Contains("range", engine::LogLevel::Error)) << "no child to activate";
}

TEST_F(SpawnersTest, TheLastSelectionIsRestoredWhenCleared) {
    auto& events = SceneObject::Create("EventSystem").AddComponent<engine::ui::EventSystem>();
    SceneObject& button = SceneObject::Create("Button");
    SceneObject::Create("Group").AddComponent<z_PreventDeselectionGroup>();
    app().Step();
    events.SetSelectedGameObject(&button);
    // A frame passes with the button selected so that the group can notice it; the clearing then
    // needs one more frame to be undone.
    app().Step();
    events.SetSelectedGameObject(nullptr);
    app().Step();
    EXPECT_EQ(events.currentSelectedGameObject(), &button);
}

}  // namespace
