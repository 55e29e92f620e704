#include "game/customization/CustomizationContainer.hpp"

#include "engine/core/App.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/math/Random.hpp"

CustomizationItemDataContainer* CustomizationContainer::GetRandomItem() const {
    if (items.empty()) return nullptr;
    const int32_t index = engine::SharedRandom().Range(0, static_cast<int32_t>(items.size()));
    return items[static_cast<size_t>(index)].get();
}

CustomizationItemDataContainer* CustomizationContainer::GetItem(const std::string& id) const {
    for (const auto& item : items)
        if (item && item->data.id == id) return item.get();
    return nullptr;
}

void CustomizationContainer::ShowItem(CustomizationItemDataContainer* item) const {
    for (const auto& each : items)
        if (each) each->gameObject().SetActive(false);
    if (item) item->gameObject().SetActive(true);
}
