#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"

namespace engine {
class Sprite;
}

struct CustomizationItemData {
    std::string id;
    int32_t priceShellPearl = 0;
    std::shared_ptr<engine::Sprite> preview;
};

// One cosmetic item worn by a dressed model; its object is the item's look.
class CustomizationItemDataContainer : public engine::Behaviour {
public:
    CustomizationItemData data;
};

// A dressed mannequin or model and the cosmetic items it can wear, one shown at a time.
class CustomizationContainer : public engine::Behaviour {
public:
    std::vector<engine::Ref<CustomizationItemDataContainer>> items;

    // An item drawn uniformly with the engine's generator; none for an empty list.
    CustomizationItemDataContainer* GetRandomItem() const;
    CustomizationItemDataContainer* GetItem(const std::string& id) const;
    // Hides every item and shows that one.
    void ShowItem(CustomizationItemDataContainer* item) const;
};
