/*
 * Exercises an event object that calls its subscribers in order, and the two components that react
 * to it. The fixture owns one event and one journal; callbacks append to the journal, so its
 * content shows who ran and in which order. Tests that invoke several times clear the journal in
 * between.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/SceneObject.hpp"
#include "game/utils/events/z_GameEvent.hpp"
#include "game/utils/events/z_GameEventListener.hpp"
#include "game/utils/events/z_SetActiveOnGameEvent.hpp"
#include "tests/support/TestApp.hpp"

using engine::SceneObject;
using testing::ElementsAre;

namespace {

// A subscriber whose identity is the object together with the member function, which lets the
// event recognise a repeated subscription and remove it again.
struct Counter {
    void Hit() { journal->push_back(name); }
    std::string name;
    std::vector<std::string>* journal;
};

class GameEventAssetTest : public testing_support::AppTest {
protected:
    // The listener is made on an inactive object, wired, then switched on.
    z_GameEventListener& MakeListener(bool unsubscribeOnDisable) {
        SceneObject& object = SceneObject::Create("Listener");
        // Activation comes last so that the event is already assigned when the component is first
        // enabled and subscribes.
        object.SetActive(false);
        auto& listener = object.AddComponent<z_GameEventListener>();
        listener.gameEvent = &event;
        listener.unsubscribeOnDisable = unsubscribeOnDisable;
        listener.response.AddCall([this] { journal.push_back("response"); });
        object.SetActive(true);
        return listener;
    }

    z_GameEvent event{"Storm"};
    std::vector<std::string> journal;
};

TEST_F(GameEventAssetTest, InvokeWithoutSubscribersOnlyLogs) {
    event.Invoke();
    EXPECT_TRUE(log().Contains("Invoke Game Event Storm"));
}

TEST_F(GameEventAssetTest, AMemberCallbackIsHeldOnceAndMovesToTheEnd) {
    Counter a{"a", &journal}, b{"b", &journal};
    event.Subscribe(&a, &Counter::Hit);
    event.Subscribe(&b, &Counter::Hit);
    // Subscribing a second time replaces the earlier entry and puts it at the end: a, b becomes b,
    // a, and the next invoke reaches each of them once.
    event.Subscribe(&a, &Counter::Hit);
    event.Invoke();
    EXPECT_THAT(journal, ElementsAre("b", "a"));

    event.Unsubscribe(&a, &Counter::Hit);
    journal.clear();
    event.Invoke();
    EXPECT_THAT(journal, ElementsAre("b"));
}

TEST_F(GameEventAssetTest, FreeCallbacksAreNeverEqualAndAFailingOneStopsTheRest) {
    event.Subscribe([this] { journal.push_back("first"); });
    // The two lambdas do the same thing, yet both are kept, which is why "first" appears twice.
    // The exception leaves Invoke at the third callback, so "after" is never recorded.
    event.Subscribe([this] { journal.push_back("first"); });
    event.Subscribe([]() { throw std::runtime_error("broken"); });
    event.Subscribe([this] { journal.push_back("after"); });
    EXPECT_THROW(event.Invoke(), std::runtime_error);
    EXPECT_THAT(journal, ElementsAre("first", "first"));
}

TEST_F(GameEventAssetTest, ListenerFiresWhileDisabledOnlyWhenItKeepsItsSubscription) {
    struct Case {
        bool unsubscribeOnDisable;
        std::vector<std::string> whileDisabled;
    };
    // With false the disabled listener still responds; with true it is silent until enabled again.
    // In both cases enabling must not add a second subscription.
    for (const Case& c : {Case{false, {"response"}}, Case{true, {}}}) {
        z_GameEventListener& listener = MakeListener(c.unsubscribeOnDisable);
        event.Invoke();
        EXPECT_THAT(journal, ElementsAre("response"));

        journal.clear();
        listener.SetEnabled(false);
        event.Invoke();
        EXPECT_EQ(journal, c.whileDisabled) << c.unsubscribeOnDisable;

        journal.clear();
        listener.SetEnabled(true);
        event.Invoke();
        EXPECT_THAT(journal, ElementsAre("response")) << "enabled again, held once";
        EXPECT_TRUE(listener.subscribed);

        journal.clear();
        // The listener of the finished case still exists. Were it left subscribed, the next case
        // would record two responses for one invoke.
        event.UnsubscribeAll();
    }
}

TEST_F(GameEventAssetTest, SetActiveSwitchesObjectsTheObjectsOfComponentsAndTheComponents) {
    SceneObject& host = SceneObject::Create("Host");
    host.SetActive(false);
    auto& play = host.AddComponent<z_SetActiveOnGameEvent>();
    play.gameEvent = &event;
    SceneObject& lamp = SceneObject::Create("Lamp");
    SceneObject& door = SceneObject::Create("Door");
    auto& hinge = door.AddComponent<z_GameEventListener>();
    hinge.gameEvent = &event;
    // The null sits at index 1, the number reported in the warning checked at the end. It does not
    // keep the other entries from being switched.
    play.entities = {&lamp, nullptr};
    play.components = {&hinge};
    host.SetActive(true);

    // Everything starts active, so false comes first to show a real switch off, and true then
    // brings it back. The door is listed only through its component, yet both the object and the
    // component follow the value.
    for (bool value : {false, true}) {
        play.value = value;
        event.Invoke();
        EXPECT_EQ(lamp.activeSelf(), value);
        EXPECT_EQ(door.activeSelf(), value);
        EXPECT_EQ(hinge.enabled(), value);
    }
    EXPECT_TRUE(log().Contains("Object is null 1", engine::LogLevel::Warning));
}

}  // namespace
