/*
 * Keeps one moment's components in a vector sorted by order, so a slot is found by its order
 * alone. Run, Pause and Drop change a slot's state, while Purge and Clear remove slots and must
 * wait until no pass runs. An insertion is the one change that moves slots under a pass, so Run
 * corrects cursor_ and raises insertions_, which ForEachRunning compares after each visit. The
 * paused and dropped counts must match the slots' states, because runningCount is derived from
 * them.
 */
#include "engine/core/MomentList.hpp"

#include <algorithm>

namespace engine {

std::vector<MomentList::Entry>::iterator MomentList::Find(uint64_t order) {
    // Components of new objects come last: no search.
    if (entries_.empty() || entries_.back().order < order) return entries_.end();
    // Gives the first slot at or after `order`, which may belong to another component, so callers
    // compare the order before they use it.
    return std::lower_bound(entries_.begin(), entries_.end(), order,
                            [](const Entry& entry, uint64_t key) { return entry.order < key; });
}

void MomentList::Run(Component& component, uint64_t order) {
    DRIFTWOOD_ASSERT(order < (uint64_t{1} << kOrderBits), "frame orders fit their bits");
    const auto at = Find(order);
    if (at != entries_.end() && at->order == order) {
        at->component = &component;
        SetState(*at, State::Unchecked);
        return;
    }
    // Taken before the insert, which may reallocate and invalidate `at`. With cursor_ at 3, an
    // insert at 1 moves cursor_ to 4.
    const auto index = static_cast<size_t>(at - entries_.begin());
    entries_.insert(at, Entry{&component, order, static_cast<uint64_t>(State::Unchecked)});
    ++insertions_;
    // A pass keeps visiting the entry it is at.
    if (cursor_ != kIdle && index <= cursor_) ++cursor_;
}

void MomentList::Pause(uint64_t order) {
    const auto at = Find(order);
    if (at != entries_.end() && at->order == order &&
        (at->Is() == State::Running || at->Is() == State::Unchecked))
        SetState(*at, State::Paused);
}

void MomentList::Drop(uint64_t order) {
    const auto at = Find(order);
    if (at != entries_.end() && at->order == order) Drop(*at);
}

void MomentList::Drop(Entry& entry) {
    SetState(entry, State::Dropped);
    entry.component = nullptr;
}

void MomentList::SetState(Entry& entry, State state) {
    const auto count = [this](State s) -> size_t* {
        if (s == State::Paused) return &paused_;
        if (s == State::Dropped) return &dropped_;
        return nullptr;
    };
    // The old state must be read before it is overwritten. Dropping a slot twice takes one off
    // dropped_ and adds it back.
    if (size_t* from = count(entry.Is())) --*from;
    if (size_t* to = count(state)) ++*to;
    entry.state = static_cast<uint64_t>(state);
}

void MomentList::Purge() {
    DRIFTWOOD_ASSERT(cursor_ == kIdle, "a moment's list is purged only between passes");
    // With 9 slots, 5 paused and 1 dropped, 3 run, so the paused ones go too; 4 paused beside 4
    // running stay.
    const bool purgePaused = paused_ > runningCount();
    if (dropped_ == 0 && !purgePaused) return;
    std::erase_if(entries_, [purgePaused](const Entry& entry) {
        return entry.Is() == State::Dropped || (purgePaused && entry.Is() == State::Paused);
    });
    dropped_ = 0;
    if (purgePaused) paused_ = 0;
}

void MomentList::Clear() {
    DRIFTWOOD_ASSERT(cursor_ == kIdle, "a moment's list is cleared only between passes");
    entries_.clear();
    paused_ = 0;
    dropped_ = 0;
}

}  // namespace engine
