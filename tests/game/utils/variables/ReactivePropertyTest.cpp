/*
 * Pins down when z_ReactiveProperty tells its subscribers: on the first assignment whatever the
 * value, and afterwards only on a real change. The tests subscribe callbacks that count or journal
 * their calls, assign values and compare the result, including nested assignments, callbacks that
 * throw, references to scene objects, and a property that was saved and restored.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/SceneObject.hpp"
#include "engine/serial/Record.hpp"
#include "game/utils/variables/z_ReactiveProperty.hpp"
#include "tests/support/TestApp.hpp"

using testing::ElementsAre;

namespace {

enum class SpeedUpState { None, Running, Done };

// The names are indexed by the enum's value, so their order must follow its declaration.
std::string ToString(SpeedUpState state) {
    static const char* const names[] = {"None", "Running", "Done"};
    return names[static_cast<int>(state)];
}

template <class T>
std::vector<T> Follow(z_ReactiveProperty<T>& property) {
    std::vector<T> seen;
    property.onChanged1().Subscribe([&seen](const T& value) { seen.push_back(value); });
    return seen;
}

TEST(ReactivePropertyTest, TheFirstAssignmentAlwaysNotifiesAndLaterOnesOnlyOnChange) {
    z_ReactiveProperty<bool> online;
    std::vector<bool> seen;
    online.onChanged1().Subscribe([&seen](const bool& value) { seen.push_back(value); });

    online.SetValue(false);  // the default, but the first assignment
    online.SetValue(false);
    online.SetValue(true);
    online.SetValue(true);

    // Four assignments give two calls: the first one, and the change to true.
    EXPECT_THAT(seen, ElementsAre(false, true));
}

TEST(ReactivePropertyTest, AnInitialValueStillNotifiesOnItsFirstAssignment) {
    // A value passed to the constructor does not count as an assignment, so setting the same value
    // below still notifies.
    z_ReactiveProperty<SpeedUpState> state(SpeedUpState::Running);
    std::vector<SpeedUpState> seen;
    state.onChanged1().Subscribe([&seen](const SpeedUpState& value) { seen.push_back(value); });
    EXPECT_TRUE(seen.empty());  // subscribing calls nothing

    state.SetValue(SpeedUpState::Running);

    EXPECT_THAT(seen, ElementsAre(SpeedUpState::Running));
    EXPECT_EQ(state.ToString(), "Running");
}

TEST(ReactivePropertyTest, ACallbackSubscribedTwiceRunsTwiceUntilUnsubscribedOnce) {
    struct Counter {
        int calls = 0;
        void Count(const int&) { ++calls; }
    } counter;
    z_ReactiveProperty<int> value;
    value.onChanged1().Subscribe(&counter, &Counter::Count);
    value.onChanged1().Subscribe(&counter, &Counter::Count);
    value.SetValue(1);
    EXPECT_EQ(counter.calls, 2);

    // Object and method together identify the subscription, and one call removes one of the two.
    // The next change therefore adds 1 to the 2 calls so far.
    value.onChanged1().Unsubscribe(&counter, &Counter::Count);
    value.SetValue(2);
    EXPECT_EQ(counter.calls, 3);
}

TEST(ReactivePropertyTest, ANestedAssignmentNotifiesAtOnceAndTheOuterListKeepsItsValue) {
    z_ReactiveProperty<int> value;
    std::vector<std::string> journal;
    value.onChanged1().Subscribe([&](const int& v) {
        journal.push_back("first " + std::to_string(v) + " reads " + std::to_string(value.Value()));
        // The guard ends the recursion: the nested call arrives with 2 and assigns nothing.
        if (v == 1) value.SetValue(2);
    });
    value.onChanged1().Subscribe([&](const int& v) { journal.push_back("second " + std::to_string(v)); });

    value.SetValue(1);

    // The nested assignment runs both callbacks with 2 before the outer pass goes on. "second"
    // then still receives the outer 1, although the property already holds 2, so the last value a
    // callback hears need not be the current one.
    EXPECT_THAT(journal, ElementsAre("first 1 reads 1", "first 2 reads 2", "second 2", "second 1"));
}

TEST(ReactivePropertyTest, AFailingCallbackStopsTheRestAndKeepsTheValue) {
    z_ReactiveProperty<int> value;
    int laterCalls = 0;
    value.onChanged1().Subscribe([](const int&) { throw std::runtime_error("broken"); });
    value.onChanged1().Subscribe([&laterCalls](const int&) { ++laterCalls; });

    // The value is stored before the callbacks run, so it stays 5 when the first one throws. The
    // exception reaches the caller and the second callback is not called.
    EXPECT_THROW(value.SetValue(5), std::runtime_error);
    EXPECT_EQ(value.Value(), 5);
    EXPECT_EQ(laterCalls, 0);
    value.SetValue(5);  // already assigned: nobody is told
}

class ReactiveReferenceTest : public testing_support::AppTest {};

TEST_F(ReactiveReferenceTest, AnEmptyReferenceNotifiesOnlyAsTheFirstAssignment) {
    z_ReactiveProperty<engine::Ref<engine::SceneObject>> selected;
    int calls = 0;
    selected.onChanged1().Subscribe([&calls](const engine::Ref<engine::SceneObject>&) { ++calls; });
    EXPECT_FALSE(selected.HasValue());

    selected.SetValue(nullptr);
    // An empty reference counts as a first assignment once; repeating it changes nothing.
    selected.SetValue(nullptr);
    EXPECT_EQ(calls, 1);

    engine::SceneObject& chest = engine::SceneObject::Create("Chest");
    selected.SetValue(&chest);
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(selected.HasValue());
    EXPECT_EQ(selected.ToString(), "Chest (SceneObject)");

    // No assignment happens here: the property loses its value because the object it refers to is
    // gone.
    engine::DestroyImmediate(chest);
    EXPECT_FALSE(selected.HasValue());
}

struct Panel {
    z_ReactiveProperty<int> count;
};
// Lists the field for the record, which gives the JSON its "count" key.
DRIFTWOOD_FIELDS(Panel, count)

TEST(ReactivePropertyTest, OnlyTheValueIsSavedAndARestoredPropertyNotifiesOnItsFirstAssignment) {
    Panel saved;
    saved.count.SetValue(3);
    // Only the value is written, with no trace that it was assigned. That is why the restored
    // property still treats SetValue(3) as its first assignment and notifies although it already
    // holds 3.
    EXPECT_EQ(engine::SerializeRecord(saved), R"({"count":{"_value":3}})");

    Panel restored;
    ASSERT_TRUE(engine::DeserializeRecord(engine::SerializeRecord(saved), restored));
    EXPECT_EQ(restored.count.Value(), 3);
    int calls = 0;
    restored.count.onChanged1().Subscribe([&calls](const int&) { ++calls; });
    restored.count.SetValue(3);
    EXPECT_EQ(calls, 1);
}

}  // namespace
