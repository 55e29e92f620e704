#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/Object.hpp"

namespace engine {

// Components of one kind that are enabled on active objects, kept in creation order. Components
// add themselves in OnEnable and remove themselves in OnDisable.
template <class T>
class EnabledList {
public:
    void Add(T& item) {
        const int32_t id = item.GetInstanceID();
        const auto at = std::lower_bound(items_.begin(), items_.end(), id, [](const Ref<T>& c, int32_t key) {
            return c.get()->GetInstanceID() < key;
        });
        items_.insert(at, Ref<T>(item));
    }
    void Remove(T& item) {
        std::erase_if(items_, [&](const Ref<T>& c) { return !c || c == &item; });
    }

    // The live items now listed; safe to keep while their moments add or remove items.
    std::vector<T*> Snapshot() const {
        std::vector<T*> live;
        live.reserve(items_.size());
        for (const Ref<T>& item : items_)
            if (item) live.push_back(item.get());
        return live;
    }
    template <class Pred>
    T* FindFirst(Pred&& pred) const {
        for (const Ref<T>& item : items_)
            if (item && pred(*item)) return item.get();
        return nullptr;
    }

private:
    std::vector<Ref<T>> items_;
};

}  // namespace engine
