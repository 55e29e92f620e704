/*
 * Numbers classes on first sight and keeps a sorted component list for each, plus a row of cast
 * offsets for each class asked for. A lookup hashes the type's address to a slot, follows the
 * slot's row pointer and reads the entry of the component's class. Slots hold raw pointers into
 * isA_, so creating or resizing a row must be followed by PointSlotsAtRows. Destroyed components
 * stay listed until NoteDestroyed has marked their class and Compact has run.
 */
#include "engine/core/ComponentIndex.hpp"

#include "engine/core/SceneObject.hpp"

namespace engine {
// Creation order fills the high half: object 3, place 2 gives 0x0000000300000002, which sorts
// before anything on object 4.
uint64_t ComponentIndex::FrameOrder(const Component& component) {
    return (static_cast<uint64_t>(component.owner_->creationOrder_) << 32) | component.attachOrder_;
}

// Looks at the object's active state, not at the component's enabled flag, so a disabled component
// still qualifies.
bool ComponentIndex::Qualifies(const Component& component, bool includeInactive) {
    return !component.IsDestroyed() && (includeInactive || component.owner_->activeInHierarchy_);
}

// The end of the list is numbered first, as a class no component has; its row, all unknown, serves
// the classes not yet asked for.
ComponentIndex::ComponentIndex() : slots_(64), slotMask_(slots_.size() - 1) {
    Row(Number(typeid(void)));
}

uint32_t ComponentIndex::Number(const std::type_info& type) {
    for (size_t i = SlotOf(&type, slotMask_);; i = (i + 1) & slotMask_) {
        if (slots_[i].type == &type) return slots_[i].number;
        if (!slots_[i].type) break;
    }
    // A class seen through another descriptor (another library) keeps its number.
    uint32_t number = 0;
    while (number < types_.size() && *types_[number] != type) ++number;
    if (number == types_.size()) {
        types_.push_back(&type);
        isA_.emplace_back();
        byClass_.emplace_back();
        candidates_.emplace_back();
        dirty_.push_back(0);
        // The 65th class doubles the length from 64 to 128; resizing may move a row's storage,
        // hence the repointing.
        if (types_.size() > rowLength_) {
            rowLength_ *= 2;
            for (std::vector<int32_t>& row : isA_)
                if (!row.empty()) row.resize(rowLength_, Coded(kUnknown));
            PointSlotsAtRows();
        }
    }
    // Kept at most half full.
    if ((used_ + 1) * 2 > slots_.size()) {
        // With 64 slots the 33rd entry triggers this. The free slots that remain are what end the
        // probing loops.
        std::vector<Slot> old = std::exchange(slots_, std::vector<Slot>(slots_.size() * 2));
        slotMask_ = slots_.size() - 1;
        used_ = 0;
        for (const Slot& slot : old)
            if (slot.type) Place(slot);
    }
    Place(Slot{&type, RowRead(number), number});
    return number;
}

void ComponentIndex::Place(const Slot& slot) {
    size_t i = SlotOf(slot.type, slotMask_);
    while (slots_[i].type) i = (i + 1) & slotMask_;
    slots_[i] = slot;
    ++used_;
}

int32_t* ComponentIndex::Row(uint32_t target) {
    std::vector<int32_t>& row = isA_[target];
    if (row.empty()) {
        // Full length from the start, because lookups index the row by class number without a
        // bound check.
        row.assign(rowLength_, Coded(kUnknown));
        row[kEndOfList] = Coded(kEnd);
        PointSlotsAtRows();
    }
    return row.data();
}

const int32_t* ComponentIndex::RowRead(uint32_t target) const {
    const std::vector<int32_t>& row = isA_[target];
    return row.empty() ? isA_[kEndOfList].data() : row.data();
}

void ComponentIndex::PointSlotsAtRows() {
    for (Slot& slot : slots_) {
        if (!slot.type) continue;
        slot.row = RowRead(slot.number);
    }
}

// Stores how many bytes into the component the cast result lies, or kUnrelated for a null cast.
// One sample is enough, since objects of the same concrete class share one layout.
int32_t ComponentIndex::Learn(uint32_t target, uint32_t concrete, const Component* component,
                              const void* cast) {
    const int32_t offset =
        cast ? static_cast<int32_t>(static_cast<const char*>(cast) - reinterpret_cast<const char*>(component))
             : kUnrelated;
    Row(target)[concrete] = Coded(offset);
    return offset;
}

// Resumes at `seen`: with seen 5 and 7 classes known, only 5 and 6 are examined. Classes still
// unknown are kept as candidates, and ForEachClassOf settles them once a component is listed.
ComponentIndex::Candidates& ComponentIndex::CandidatesOf(uint32_t target) {
    Candidates& candidates = candidates_[target];
    for (; candidates.seen < types_.size(); ++candidates.seen)
        if (Offset(target, candidates.seen) != kUnrelated) candidates.classes.push_back(candidates.seen);
    return candidates;
}

uint32_t ComponentIndex::Add(Component& component) {
    // typeid yields the dynamic class, so the component must be fully constructed by now.
    component.typeNumber_ = TypeNumber(typeid(component));
    // Taken after TypeNumber, which may grow byClass_ and so invalidate references into it.
    std::vector<Entry>& entries = byClass_[component.typeNumber_];
    const Entry entry{FrameOrder(component), &component};
    // Components of new objects come last: no search.
    if (entries.empty() || entries.back().order < entry.order) {
        entries.push_back(entry);
    } else {
        // A component added to an older object: order (3, 1) goes between (3, 0) and (5, 0).
        const auto at = std::lower_bound(entries.begin(), entries.end(), entry.order,
                                         [](const Entry& e, uint64_t order) { return e.order < order; });
        entries.insert(at, entry);
    }
    return component.typeNumber_;
}

// The flag puts a class on the dirty list once, however many of its components are destroyed
// before Compact.
void ComponentIndex::NoteDestroyed(const Component& component) {
    char& dirty = dirty_[component.typeNumber_];
    if (dirty) return;
    dirty = 1;
    dirtyClasses_.push_back(component.typeNumber_);
}

void ComponentIndex::Compact() {
    for (const uint32_t concrete : dirtyClasses_) {
        std::erase_if(byClass_[concrete], [](const Entry& e) { return e.component->IsDestroyed(); });
        dirty_[concrete] = 0;
    }
    dirtyClasses_.clear();
}

// Forgets components only; class numbers, rows and slots stay valid for later use.
void ComponentIndex::Clear() {
    for (std::vector<Entry>& entries : byClass_) entries.clear();
    std::fill(dirty_.begin(), dirty_.end(), 0);
    dirtyClasses_.clear();
}

}  // namespace engine
