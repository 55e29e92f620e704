/*
 * Holds the current flower and decides which items may be added. An item is accepted only while
 * the place is empty and the item is in its list. Adding and removing both end in OnFlowerChanged.
 */
#include "game/devices/flowers/FlowerPlace.hpp"

#include <algorithm>

using Torvane::ItemType;

bool FlowerPlace::CanAddFlower(ItemType item) const {
    return currentType == FlowerType::None &&
           std::find(canAddedFlowerTypes.begin(), canAddedFlowerTypes.end(), item) !=
               canAddedFlowerTypes.end();
}

void FlowerPlace::AddFlower(FlowerType type) {
    currentType = type;
    // Called after the assignment, so an override already reads the new flower.
    OnFlowerChanged();
}

void FlowerPlace::RemoveFlower() {
    currentType = FlowerType::None;
    OnFlowerChanged();
}

FlowerPlace::FlowerType FlowerPlace::FlowerOf(ItemType item) {
    switch (item) {
        case ItemType::PoinsettiaFlower:
            return FlowerType::Poinsettia;
        case ItemType::HerbarFlower:
            return FlowerType::Herbar;
        case ItemType::StrelitziaFlower:
            return FlowerType::Strelitzia;
        default:
            return FlowerType::None;
    }
}
