/*
 * Tests debug helpers that turn engine callbacks into log lines or into entries on a debug panel.
 * Some callbacks are produced by stepping, pausing or connecting the app, others are called
 * directly with made-up arguments. The results are read from the captured log or from the panel's
 * items, so what was logged before the part under test matters.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/net/LoopbackNetwork.hpp"
#include "engine/net/RoomService.hpp"
#include "engine/physics/Colliders.hpp"
#include "engine/ui/EventData.hpp"
#include "game/utils/debug/z_AnimatorStateToDebugVars.hpp"
#include "game/utils/debug/z_CollisionDebugHelper.hpp"
#include "game/utils/debug/z_DebugVars.hpp"
#include "game/utils/debug/z_EntityDebugEvents.hpp"
#include "tests/support/LoopbackRoomServer.hpp"
#include "tests/support/TestApp.hpp"

namespace {

class DebugEventsTest : public testing_support::AppTest {
protected:
    // Copies the messages in the order they were captured, so later logging can't change the list
    // while it is searched.
    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        for (const engine::LogEntry& entry : app_->log().captured()) lines.push_back(entry.message);
        return lines;
    }
};

TEST_F(DebugEventsTest, EntityEventsLogEachCallbackWithItsArguments) {
    engine::SceneObject& object = engine::SceneObject::Create("Crate");
    auto& events = object.AddComponent<z_EntityDebugEvents>();
    // One frame brings Start, Update and LateUpdate, the pause its own line, and the deactivation
    // OnDisable; all of these have to happen before Lines takes its copy.
    app().Step();
    app().SetPaused(true);
    object.SetActive(false);
    const std::vector<std::string> lines = Lines();
    // Each line is looked up on its own, so neither order nor repeats matter here, and a failure
    // names the absent line.
    for (const char* expected :
         {"Crate.Awake", "Crate.OnEnable", "Crate.Start", "Crate.Update", "Crate.LateUpdate",
          "Crate.OnApplicationPause | pauseStatus = True", "Crate.OnDisable"})
        EXPECT_NE(std::find(lines.begin(), lines.end(), expected), lines.end()) << expected;
    EXPECT_EQ(app().log().captured().front().context, "Crate");

    engine::ui::PointerEventData pointer;
    // Pointer callbacks are not logged like the others: calling one gives an error that names the
    // method.
    events.OnPointerDown(pointer);
    EXPECT_TRUE(log().Contains("z_EntityDebugEvents does not handle OnPointerDown", engine::LogLevel::Error));
}

TEST_F(DebugEventsTest, EntityEventsLogTheInterfacePassAndTheRoomServiceConnection) {
    engine::SceneObject::Create("Crate").AddComponent<z_EntityDebugEvents>();
    // Connecting after the component was added means it is already there when the connection
    // callback is sent.
    const auto network = testing_support::ConnectToLoopbackServer(app());
    const std::vector<std::string> lines = Lines();
    for (const char* expected : {"Crate.OnGUI", "Crate.OnConnectedToServer"})
        EXPECT_NE(std::find(lines.begin(), lines.end(), expected), lines.end()) << expected;
}

// The using lines place the inherited handlers in a public section, so a test can call them
// without staging a physics contact.
class ContactProbe : public z_CollisionDebugHelper {
public:
    using z_CollisionDebugHelper::OnTriggerEnter;
    using z_CollisionDebugHelper::OnTriggerExit;
};

TEST_F(DebugEventsTest, TheCollisionHelperLogsOnlyTheSwitchedOnEvents) {
    auto& probe = engine::SceneObject::Create("Probe").AddComponent<ContactProbe>();
    auto& other = engine::SceneObject::Create("Shark").AddComponent<engine::BoxCollider>();
    probe.onTriggerEnter = true;
    // Drops what the set-up may have logged, so the count of 1 below covers just the two calls
    // that follow.
    log().ClearCapture();

    probe.OnTriggerEnter(other);
    probe.OnTriggerExit(other);

    ASSERT_EQ(log().captured().size(), 1u);
    EXPECT_EQ(log().captured()[0].message, "OnTriggerEnter. Collider Shark. SceneObject: Shark");
    // The line is filed under the object that was touched and not under the probe.
    EXPECT_EQ(log().captured()[0].context, "Shark");
}

TEST_F(DebugEventsTest, AnimatorStatesArePostedAsPersistentValues) {
    // No animator drives this object; the state is filled in by hand, and its hash shows up as
    // plain decimal text.
    z_AnimatorStateToDebugVars states;
    engine::AnimatorStateInfo state;
    state.shortNameHash = 12345;
    auto& animator = engine::SceneObject::Create("Arms").AddComponent<engine::Animator>();

    states.OnStateEnter(animator, state, 0);  // no panel yet: nothing posted
    auto& panel = engine::SceneObject::Create("Debug").AddComponent<z_DebugVars>();
    states.OnStateEnter(animator, state, 0);
    states.OnStateExit(animator, state, 0);

    // Three calls leave two entries: the first came before the panel existed and is not made up
    // for later, and enter and exit use separate names.
    ASSERT_EQ(panel.items().size(), 2u);
    EXPECT_EQ(panel.items()[0].first, "Animator State Enter");
    EXPECT_EQ(panel.items()[0].second.value, "12345");
    EXPECT_TRUE(panel.items()[0].second.persistant);
    EXPECT_EQ(panel.items()[1].first, "Animator State Exit");
}

}  // namespace
