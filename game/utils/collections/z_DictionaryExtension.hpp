#pragma once

#include <utility>

#include "game/utils/collections/z_ArrayExtension.hpp"

// Operations on dictionaries; the dictionary comes first.
namespace z_DictionaryExtension {

template <z_ArrayExtension::Dictionary Map>
typename Map::mapped_type GetOrDefault(const Map& map, const typename Map::key_type& key,
                                       typename Map::mapped_type defaultValue) {
    return z_ArrayExtension::GetSafe(map, key, std::move(defaultValue));
}

// Stores `updateValue(old)` under a present key, else adds the key with `setValue` as given.
template <z_ArrayExtension::Dictionary Map, class Update>
void SetOrUpdate(Map& map, const typename Map::key_type& key, typename Map::mapped_type setValue,
                 Update&& updateValue) {
    const auto found = map.find(key);
    if (found == map.end())
        map.emplace(key, std::move(setValue));
    else
        found->second = updateValue(found->second);
}

}  // namespace z_DictionaryExtension
