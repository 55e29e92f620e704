#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/core/Assert.hpp"

namespace engine {

class Component;

// The moments the frame loop calls on running components every frame or fixed step.
enum class FrameMoment : uint8_t { FixedUpdate, Update, LateUpdate };
inline constexpr size_t kFrameMomentCount = 3;
constexpr uint8_t MomentBit(FrameMoment moment) {
    return static_cast<uint8_t>(1u << static_cast<unsigned>(moment));
}
inline constexpr uint8_t kAllFrameMoments = (1u << kFrameMomentCount) - 1;

// The components that take one per-frame moment, in frame order (their object's creation order,
// then their place on the object), each beside the flag that says whether it runs now. Disabling
// clears the flag and keeps the slot, so enabling again is a flag write; destroyed and unused slots
// go in Purge. A pass visits, in order, every component that runs when its turn comes, so a
// component re-enabled ahead of the pass still takes its moment.
class MomentList {
public:
    // Runs `component` from now on; adds it or sets its slot running again.
    void Run(Component& component, uint64_t order);
    // Keeps the slot for a component that stopped running (disabled or deactivated).
    void Pause(uint64_t order);
    // Forgets a component that is destroyed or does not take the moment.
    void Drop(uint64_t order);

    // Calls `visit` for each running component in order. `visit` may add, pause or drop any, and
    // returns false when the component turned out not to take the moment, which drops it.
    template <class Visit>
    void ForEachRunning(Visit&& visit);

    // Frees dropped slots, and paused ones once they outnumber the running ones.
    void Purge();
    void Clear();
    size_t runningCount() const { return entries_.size() - paused_ - dropped_; }

private:
    enum class State : uint8_t { Running, Paused, Dropped };
    struct Entry {
        uint64_t order;
        Component* component;
        State state;
    };
    static constexpr size_t kIdle = std::numeric_limits<size_t>::max();

    std::vector<Entry>::iterator Find(uint64_t order);
    void SetState(Entry& entry, State state);
    void Drop(Entry& entry);

    std::vector<Entry> entries_;
    size_t paused_ = 0;
    size_t dropped_ = 0;
    size_t cursor_ = kIdle;  // the entry being visited, while a pass runs
};

template <class Visit>
void MomentList::ForEachRunning(Visit&& visit) {
    DRIFTWOOD_ASSERT(cursor_ == kIdle, "passes over one moment do not nest");
    for (cursor_ = 0; cursor_ < entries_.size(); ++cursor_) {
        if (entries_[cursor_].state != State::Running) continue;
        if (!visit(*entries_[cursor_].component)) Drop(entries_[cursor_]);
    }
    cursor_ = kIdle;
}

}  // namespace engine
