#pragma once

#include <algorithm>
#include <map>
#include <memory>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/App.hpp"

// Items waiting to be removed from a collection, per collection object and item type, each item
// at most once and in the order first recorded. Held per app.
class PendingRemovals {
public:
    static PendingRemovals& Get() { return engine::AppStatic<PendingRemovals>::Get(); }

    template <class Item>
    void Add(const void* collection, const Item& item) {
        auto& slot = sets_[Key{collection, typeid(Item)}];
        if (!slot) slot = std::make_shared<std::vector<Item>>();
        auto& items = *std::static_pointer_cast<std::vector<Item>>(slot);
        if (std::find(items.begin(), items.end(), item) == items.end()) items.push_back(item);
    }

    // The pending items of the collection, forgotten here; empty when none.
    template <class Item>
    std::vector<Item> Take(const void* collection) {
        const auto found = sets_.find(Key{collection, typeid(Item)});
        if (found == sets_.end()) return {};
        std::vector<Item> items = std::move(*std::static_pointer_cast<std::vector<Item>>(found->second));
        sets_.erase(found);
        return items;
    }

private:
    using Key = std::pair<const void*, std::type_index>;
    std::map<Key, std::shared_ptr<void>> sets_;
};
