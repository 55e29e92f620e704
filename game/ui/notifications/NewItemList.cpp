/*
 * Reads and edits one save slot's list inside a savable map. Queries go through Current, while Add
 * and Remove change a copy of the whole map and store it with SetValue.
 */
#include "game/ui/notifications/NewItemList.hpp"

#include <algorithm>

namespace Torvane::UI {

const std::vector<ItemType>* NewItemList::Current() const {
    const Map& lists = notificationForItemTypes.Value();
    // Slot 2 is looked up under the key "2"; a slot without a list gives null, which the queries
    // treat as empty.
    const auto found = lists.find(std::to_string(currentSlotIndex));
    return found == lists.end() ? nullptr : &found->second;
}

bool NewItemList::Add(ItemType itemType) {
    Map lists = notificationForItemTypes.Value();
    std::vector<ItemType>& list = lists[std::to_string(currentSlotIndex)];
    const bool added = std::find(list.begin(), list.end(), itemType) == list.end();
    if (added) list.push_back(itemType);
    notificationForItemTypes.SetValue(std::move(lists));
    return added;
}

bool NewItemList::Remove(ItemType itemType) {
    // Without this check the indexing below would make an empty list for the slot.
    if (!Current()) return false;
    Map lists = notificationForItemTypes.Value();
    std::vector<ItemType>& list = lists[std::to_string(currentSlotIndex)];
    const auto found = std::find(list.begin(), list.end(), itemType);
    if (found == list.end()) return false;
    // Add refuses duplicates, so erasing one occurrence is enough. The emptied list stays in the
    // map and counts as 0.
    list.erase(found);
    notificationForItemTypes.SetValue(std::move(lists));
    return true;
}

bool NewItemList::Has(ItemType itemType) const {
    const std::vector<ItemType>* list = Current();
    return list && std::find(list->begin(), list->end(), itemType) != list->end();
}

int32_t NewItemList::Count() const {
    const std::vector<ItemType>* list = Current();
    return list ? static_cast<int32_t>(list->size()) : 0;
}

int32_t NewItemList::CountWhere(const std::function<bool(ItemType)>& test) const {
    const std::vector<ItemType>* list = Current();
    return list ? static_cast<int32_t>(std::count_if(list->begin(), list->end(), test)) : 0;
}

}  // namespace Torvane::UI
