// The server's queue for one peer that falls behind.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/net/server/SendQueue.hpp"

namespace {

using Queue = engine::SendQueue<std::string>;

// Popping until the queue has nothing left gives the order in which packets would be sent, and it
// also resets the queue for whatever the test pushes next.
std::vector<std::string> Drain(Queue& queue) {
    std::vector<std::string> order;
    while (auto packet = queue.Pop()) order.push_back(*packet);
    return order;
}

TEST(SendQueue, RoomStateChangesOvertakeWaitingTraffic) {
    Queue queue(1000);
    // Three events of 100 bytes stay far below the limit of 1000, so nothing is refused here and
    // only the order is under test.
    for (const char* event : {"event 1", "event 2", "event 3"})
        EXPECT_EQ(queue.Push(event, 100, true, false), Queue::Outcome::Queued);
    // The last argument marks a push as urgent. Urgent packets pass the waiting events but keep
    // their own order, so "master changed" still comes before "player left".
    EXPECT_EQ(queue.Push("master changed", 10, true, true), Queue::Outcome::Queued);
    EXPECT_EQ(queue.Push("player left", 10, true, true), Queue::Outcome::Queued);
    EXPECT_EQ(Drain(queue),
              (std::vector<std::string>{"master changed", "player left", "event 1", "event 2", "event 3"}));
    EXPECT_TRUE(queue.empty());
    EXPECT_EQ(queue.ordinaryBytes(), 0u);
}

struct Overflow {
    const char* name;
    bool reliable;
    bool urgent;
    Queue::Outcome outcome;
};

TEST(SendQueue, OrdinaryTrafficIsBoundedAndStateChangesAreNot) {
    const std::vector<Overflow> cases = {
        {"stream update", false, false, Queue::Outcome::Dropped},
        {"reliable event", true, false, Queue::Outcome::Overflowed},
        {"room-state change", true, true, Queue::Outcome::Queued},
    };
    for (const Overflow& test : cases) {
        SCOPED_TRACE(test.name);
        // Two packets of 100 fit under 250; a third would bring the total to 300, so its flags
        // alone decide the outcome.
        Queue queue(250);
        EXPECT_EQ(queue.Push("a", 100, true, false), Queue::Outcome::Queued);
        EXPECT_EQ(queue.Push("b", 100, true, false), Queue::Outcome::Queued);
        EXPECT_EQ(queue.Push("over", 100, test.reliable, test.urgent), test.outcome);
        // All three cases end at 200: a dropped or overflowing packet is not stored, and an urgent
        // one is stored without being counted.
        EXPECT_EQ(queue.ordinaryBytes(), 200u) << "only ordinary traffic counts";
        Drain(queue);
        // Popping gave the 200 bytes back, so an overflow does not leave the queue refusing for
        // good.
        EXPECT_EQ(queue.Push("fits again", 100, test.reliable, false), Queue::Outcome::Queued);
    }
}

}  // namespace
