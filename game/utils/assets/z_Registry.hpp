#pragma once

#include <optional>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Object.hpp"
#include "game/utils/singletons/z_Singleton.hpp"

// A service that keeps registered objects by their exact run-time type.
class z_Registry : public z_Singleton<z_Registry> {
public:
    // Once per object; its set is made on first use.
    void Register(engine::Object& item);
    // Nothing when the object is not registered.
    void UnRegister(engine::Object& item);
    // The live objects registered under exactly T, in registration order; none when no T was
    // ever registered.
    template <class T>
    std::optional<std::vector<T*>> GetItems() const {
        const auto it = registries.find(typeid(T));
        if (it == registries.end()) return std::nullopt;
        std::vector<T*> items;
        for (const engine::Ref<engine::Object>& item : it->second)
            if (item) items.push_back(static_cast<T*>(item.get()));
        return items;
    }

protected:
    std::unordered_map<std::type_index, std::vector<engine::Ref<engine::Object>>> registries;
};
