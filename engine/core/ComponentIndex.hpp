#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/Component.hpp"

namespace engine {

// An app's components by class. Every class met gets a small number; each component class keeps its
// live components in frame order (their object's creation order, then their place on the object).
// Whether one class is another, and where the other's part sits in it, is learnt once per pair with
// a cast of the first component asked about, so lookups by class compare numbers.
class ComponentIndex {
public:
    // The class number that ends an object's list; no component is of it.
    static constexpr uint32_t kEndOfList = 0;

    ComponentIndex();
    ComponentIndex(const ComponentIndex&) = delete;
    ComponentIndex& operator=(const ComponentIndex&) = delete;

    // Lists a component; its object has its creation order and the component its place. Answers
    // the component's class number.
    uint32_t Add(Component& component);
    // A listed component was destroyed; Compact forgets it.
    void NoteDestroyed(const Component& component);
    // Forgets the destroyed components; call before they are freed.
    void Compact();
    void Clear();

    // The component as a T, or null when it is none; dynamic_cast through the table.
    template <class T>
    T* As(Component& component) {
        return As<T>(TypeNumber(typeid(T)), component);
    }
    template <class T>
    T* As(uint32_t target, Component& component) {
        int32_t offset = Offset(target, component.typeNumber_);
        if (offset == kUnknown) [[unlikely]]
            offset = Learn(target, component.typeNumber_, &component, dynamic_cast<T*>(&component));
        return offset == kUnrelated ? nullptr : Cast<T>(component, offset);
    }

    // Calls `take` with each live component of an object's list that is a T, in order, until it
    // answers false. `classes` holds each component's class number and then `kEndOfList`, so the
    // search reads one array and takes one branch for each component of another class.
    template <class T, class Components, class Take>
    void ForEachOn(const Components& components, const std::vector<uint32_t>& classes, Take&& take) {
        const int32_t* offsets = RowOf(typeid(T));
        for (size_t i = 0;; ++i) {
            const int32_t coded = offsets[classes[i]];
            if (coded == Coded(kUnrelated)) [[likely]]
                continue;
            int32_t offset = Coded(coded);
            if (offset == kEnd) return;
            Component* c = components[i].get();
            if (offset == kUnknown) [[unlikely]] {
                offset = Learn(TypeNumber(typeid(T)), c->typeNumber_, c, dynamic_cast<T*>(c));
                offsets = RowOf(typeid(T));
                if (offset == kUnrelated) continue;
            }
            if (c->IsDestroyed()) continue;
            if (!take(Cast<T>(*c, offset))) return;
            offsets = RowOf(typeid(T));  // `take` may have numbered more classes
        }
    }

    // The first T in frame order that is live and, unless `includeInactive`, on an active object.
    template <class T>
    T* First(bool includeInactive) {
        const uint32_t target = TypeNumber(typeid(T));
        Component* best = nullptr;
        uint64_t bestOrder = std::numeric_limits<uint64_t>::max();
        ForEachClassOf<T>(target, [&](const std::vector<Entry>& entries) {
            for (const Entry& entry : entries) {
                if (entry.order >= bestOrder) break;
                if (!Qualifies(*entry.component, includeInactive)) continue;
                best = entry.component;
                bestOrder = entry.order;
                break;
            }
        });
        return best ? Cast<T>(*best, Offset(target, best->typeNumber_)) : nullptr;
    }

    // Every such T, in frame order.
    template <class T>
    std::vector<T*> All(bool includeInactive) {
        const uint32_t target = TypeNumber(typeid(T));
        std::vector<Entry> found;
        size_t classes = 0;
        ForEachClassOf<T>(target, [&](const std::vector<Entry>& entries) {
            const size_t before = found.size();
            for (const Entry& entry : entries)
                if (Qualifies(*entry.component, includeInactive)) found.push_back(entry);
            if (found.size() > before) ++classes;
        });
        if (classes > 1)
            std::sort(found.begin(), found.end(),
                      [](const Entry& a, const Entry& b) { return a.order < b.order; });
        std::vector<T*> typed;
        typed.reserve(found.size());
        for (const Entry& entry : found)
            typed.push_back(Cast<T>(*entry.component, Offset(target, entry.component->typeNumber_)));
        return typed;
    }

    // The number of a class; the same class always gets the same number.
    uint32_t TypeNumber(const std::type_info& type) {
        const Slot& slot = slots_[SlotOf(&type, slotMask_)];
        if (slot.type == &type) [[likely]]
            return slot.number;
        return Number(type);
    }

private:
    static constexpr int32_t kUnknown = std::numeric_limits<int32_t>::min();
    static constexpr int32_t kUnrelated = std::numeric_limits<int32_t>::max();
    static constexpr int32_t kEnd = kUnrelated - 1;  // every row's entry for `kEndOfList`
    // Rows hold each value xor `kUnrelated`, so an unrelated class reads as 0: the search's one test
    // is a test for zero. The coding is its own inverse.
    static constexpr int32_t Coded(int32_t value) { return value ^ kUnrelated; }

    struct Entry {
        uint64_t order;
        Component* component;
    };
    // The classes that may be a given one: those not yet known not to be, among the first `seen`.
    struct Candidates {
        std::vector<uint32_t> classes;
        uint32_t seen = kEndOfList + 1;
    };
    // A class's number and its row of offsets; a power of two in size, so a slot's place is a shift.
    struct alignas(32) Slot {
        const std::type_info* type = nullptr;
        const int32_t* row = nullptr;
        uint32_t number = 0;
    };

    static size_t SlotOf(const std::type_info* type, size_t mask) {
        // Type descriptors are aligned; the low bits say nothing.
        return (reinterpret_cast<uintptr_t>(type) >> 4) * 0x9E3779B97F4A7C15ull >> 32 & mask;
    }
    // The number of a class not found at its first slot.
    uint32_t Number(const std::type_info& type);
    // Offsets of the classes that are a `type`, by concrete class number; read without a bound check.
    const int32_t* RowOf(const std::type_info& type) {
        const Slot& slot = slots_[SlotOf(&type, slotMask_)];
        if (slot.type != &type) [[unlikely]]
            return Row(TypeNumber(type));
        return slot.row;
    }
    // The row of `target`, made on first use.
    int32_t* Row(uint32_t target);
    // The row that lookups of `target` read.
    const int32_t* RowRead(uint32_t target) const;
    // Points every slot at its class's row, after rows were made or moved.
    void PointSlotsAtRows();
    static bool Qualifies(const Component& component, bool includeInactive);
    static uint64_t FrameOrder(const Component& component);

    template <class T>
    static T* Cast(Component& component, int32_t offset) {
        if constexpr (requires(Component * c) { static_cast<T*>(c); }) {
            return static_cast<T*>(&component);
        } else {
            return reinterpret_cast<T*>(reinterpret_cast<char*>(&component) + offset);
        }
    }

    int32_t Offset(uint32_t target, uint32_t concrete) const {
        const std::vector<int32_t>& row = isA_[target];
        return row.empty() ? kUnknown : Coded(row[concrete]);
    }
    // Notes what the cast of `component` (of class `concrete`) to class `target` gave.
    int32_t Learn(uint32_t target, uint32_t concrete, const Component* component, const void* cast);
    void Place(const Slot& slot);
    // Brings the candidates of `target` up to the classes now known.
    Candidates& CandidatesOf(uint32_t target);

    // Calls `visit` with the listed components of each class that is a T.
    template <class T, class Visit>
    void ForEachClassOf(uint32_t target, Visit&& visit) {
        std::vector<uint32_t>& classes = CandidatesOf(target).classes;
        for (size_t i = 0; i < classes.size();) {
            const std::vector<Entry>& entries = byClass_[classes[i]];
            if (entries.empty()) {
                ++i;
                continue;
            }
            int32_t offset = Offset(target, classes[i]);
            if (offset == kUnknown) {
                Component* sample = entries.front().component;
                offset = Learn(target, classes[i], sample, dynamic_cast<T*>(sample));
            }
            if (offset == kUnrelated) {
                classes[i] = classes.back();
                classes.pop_back();
                continue;
            }
            visit(entries);
            ++i;
        }
    }

    std::vector<Slot> slots_;                   // open addressing by the type's address
    size_t slotMask_ = 0;                       // slots_.size() - 1
    std::vector<const std::type_info*> types_;  // by number
    // [target][concrete]: offset, unknown or unrelated. A row is empty until its class is asked for,
    // then `rowLength_` long, which is at least the number of classes.
    std::vector<std::vector<int32_t>> isA_;
    size_t rowLength_ = 64;
    std::vector<std::vector<Entry>> byClass_;  // [concrete]: listed components in frame order
    std::vector<Candidates> candidates_;       // [target]
    std::vector<char> dirty_;                  // [concrete]: holds destroyed components
    std::vector<uint32_t> dirtyClasses_;
    size_t used_ = 0;
};

}  // namespace engine
