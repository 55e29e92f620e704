/*
 * Checks the order in which an Event calls its handlers, what changes made during a raise do, and
 * how handlers are removed.
 */
#include <gtest/gtest.h>

#include "engine/core/Event.hpp"

namespace {

struct Listener {
    std::vector<std::string>* journal;
    std::string name;
    void OnRaised(int value) { journal->push_back(name + ":" + std::to_string(value)); }
};

TEST(EventTest, ARaiseCallsTheHandlersSubscribedWhenItBeganInOrder) {
    engine::Event<int> event;
    std::vector<std::string> journal;
    // Declared ahead of its subscription so that the first handler can capture it.
    engine::Event<int>::Id second = 0;
    event.Subscribe([&](int v) {
        journal.push_back("first:" + std::to_string(v));
        event.Subscribe([&](int w) { journal.push_back("added:" + std::to_string(w)); });
        event.Unsubscribe(second);
    });
    second = event.Subscribe([&](int v) { journal.push_back("second:" + std::to_string(v)); });
    event.Raise(1);
    // The second handler was removed and another added during this raise, yet the raise keeps to
    // the handlers it began with.
    EXPECT_EQ(journal, (std::vector<std::string>{"first:1", "second:1"}));
    journal.clear();
    event.Raise(2);
    // The handler added during this raise waits for the next one.
    EXPECT_EQ(journal, (std::vector<std::string>{"first:2", "added:2"}));
}

TEST(EventTest, RemovingAMethodRemovesItsMostRecentAddition) {
    engine::Event<int> event;
    std::vector<std::string> journal;
    Listener a{&journal, "a"};
    Listener b{&journal, "b"};
    event.Subscribe(&a, &Listener::OnRaised);
    event.Subscribe(&b, &Listener::OnRaised);
    event.Subscribe(&a, &Listener::OnRaised);
    // Of a, b, a the last entry goes, so a still comes before b.
    EXPECT_TRUE(event.Unsubscribe(&a, &Listener::OnRaised));
    event.Raise(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"a:1", "b:1"}));
    // Takes out the remaining a by its object alone and leaves b.
    event.UnsubscribeOwner(&a);
    EXPECT_EQ(event.Count(), 1u);
    EXPECT_FALSE(event.Unsubscribe(&a, &Listener::OnRaised));
}

TEST(EventTest, AThrowingHandlerPropagatesToTheRaiser) {
    engine::Event<> event;
    event.Subscribe([] { throw std::runtime_error("handler failed"); });
    EXPECT_THROW(event.Raise(), std::runtime_error);
}

}  // namespace
