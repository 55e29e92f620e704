/*
 * Groups objects by their most derived class, which typeid reports for a reference to a
 * polymorphic object.
 */
#include "game/utils/assets/z_Registry.hpp"

#include <algorithm>

void z_Registry::Register(engine::Object& item) {
    std::vector<engine::Ref<engine::Object>>& items = registries[typeid(item)];
    if (std::find(items.begin(), items.end(), &item) == items.end()) items.emplace_back(&item);
}

void z_Registry::UnRegister(engine::Object& item) {
    const auto it = registries.find(typeid(item));
    if (it == registries.end()) return;
    // An emptied list stays in the map, so GetItems then gives an empty vector, not nullopt.
    std::erase(it->second, engine::Ref<engine::Object>(&item));
}
