#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/core/Assert.hpp"
#include "engine/core/FrameMoment.hpp"

namespace engine {

class Component;

// The components that take one per-frame moment, in frame order (their object's creation order,
// then their place on the object), each beside the flag that says whether it runs now. Disabling
// clears the flag and keeps the slot, so enabling again is a flag write; destroyed and unused slots
// go in Purge. A pass visits, in order, every component that runs when its turn comes, so a
// component re-enabled ahead of the pass still takes its moment.
class MomentList {
public:
    // Frame orders fit in this many bits.
    static constexpr int kOrderBits = 62;

    // Runs `component` from now on; adds it or sets its slot running again.
    void Run(Component& component, uint64_t order);
    // Keeps the slot for a component that stopped running (disabled or deactivated).
    void Pause(uint64_t order);
    // Forgets a component that is destroyed or does not take the moment.
    void Drop(uint64_t order);

    // Calls `visit` for each running component in order; `visit` may add, pause or drop any. After a
    // component's first visit since it joined, `takes` says whether it takes the moment at all; one
    // that does not is dropped.
    template <class Visit, class Takes>
    void ForEachRunning(Visit&& visit, Takes&& takes);

    // Frees dropped slots, and paused ones once they outnumber the running ones.
    void Purge();
    void Clear();
    size_t runningCount() const { return entries_.size() - paused_ - dropped_; }

private:
    // Unchecked: running, not yet known to take the moment.
    enum class State : uint8_t { Unchecked, Running, Paused, Dropped };
    struct Entry {
        Component* component;
        uint64_t order : kOrderBits;
        uint64_t state : 2;
        State Is() const { return static_cast<State>(state); }
    };
    static constexpr size_t kIdle = std::numeric_limits<size_t>::max();
    // How far ahead a pass asks for the components it will visit: their first three cache lines, which
    // hold the virtual table pointer, the engine's flags and the first members of a typical behaviour.
    static constexpr size_t kPrefetchDistance = 16;
    static constexpr uintptr_t kCacheLine = 64;
    static constexpr uintptr_t kPrefetchLines = 3;
    static void Prefetch(const Component* component) {
        const auto address = reinterpret_cast<uintptr_t>(component);
        for (uintptr_t line = 0; line < kPrefetchLines; ++line)
            __builtin_prefetch(reinterpret_cast<const void*>(address + line * kCacheLine));
    }

    std::vector<Entry>::iterator Find(uint64_t order);
    void SetState(Entry& entry, State state);
    void Drop(Entry& entry);

    std::vector<Entry> entries_;
    size_t paused_ = 0;
    size_t dropped_ = 0;
    size_t cursor_ = kIdle;  // the entry being visited, while a pass runs
    uint64_t insertions_ = 0;
};

// The app's lists, one per frame moment.
struct MomentLists {
    std::array<MomentList, kFrameMomentCount> lists;
    MomentList& operator[](FrameMoment moment) { return lists[static_cast<size_t>(moment)]; }
};

template <class Visit, class Takes>
void MomentList::ForEachRunning(Visit&& visit, Takes&& takes) {
    DRIFTWOOD_ASSERT(cursor_ == kIdle, "passes over one moment do not nest");
    // The pass runs on locals; an insertion moves the slots, and the pass then reloads where it is.
    Entry* data = entries_.data();
    size_t size = entries_.size();
    for (size_t i = 0; i < size; ++i) {
        if (i + kPrefetchDistance < size) Prefetch(data[i + kPrefetchDistance].component);
        const State state = data[i].Is();
        if (state != State::Running && state != State::Unchecked) continue;
        Component& component = *data[i].component;
        cursor_ = i;
        const uint64_t insertions = insertions_;
        visit(component);
        if (insertions_ != insertions) {
            i = cursor_;
            data = entries_.data();
            size = entries_.size();
        }
        if (data[i].Is() == State::Unchecked) {
            if (takes(component)) {
                SetState(data[i], State::Running);
            } else {
                Drop(data[i]);
            }
        }
    }
    cursor_ = kIdle;
}

}  // namespace engine
