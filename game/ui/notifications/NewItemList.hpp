#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "game/items/ItemType.hpp"
#include "game/utils/files/z_FileSystemType.hpp"
#include "game/utils/savable/z_SavableVar.hpp"

namespace Torvane::UI {

// The new entries of each save slot, kept in the player's unsynced savable variables under
// "<declaring class>.notificationForItemTypes" as a map from the slot index (its decimal text) to
// item ids. Only the current slot's list is read or changed.
class NewItemList {
public:
    using Map = std::map<std::string, std::vector<ItemType>>;

    template <class Declaring>
    explicit NewItemList(DeclaredBy<Declaring> declaring)
        : notificationForItemTypes(z_FileSystemType::PlayerNotSynced, Map{}, declaring,
                                   "notificationForItemTypes") {}

    int32_t currentSlotIndex = 0;

    // Appends the item to the current slot's list, making the list when there is none; false when
    // the item was already listed.
    bool Add(ItemType itemType);
    // False when the current slot has no list or the item was not in it.
    bool Remove(ItemType itemType);
    bool Has(ItemType itemType) const;
    int32_t Count() const;
    int32_t CountWhere(const std::function<bool(ItemType)>& test) const;

private:
    const std::vector<ItemType>* Current() const;

    mutable z_SavableVar<Map> notificationForItemTypes;
};

}  // namespace Torvane::UI
