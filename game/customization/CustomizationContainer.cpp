/*
 * Switches item objects between their full and short looks and lets a holder pick, find and show
 * its items. The choice of look is made by the caller: WasBeAlternate only answers whether the
 * worn items call for the short one.
 */
#include "game/customization/CustomizationContainer.hpp"

#include "engine/core/App.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/math/Random.hpp"
#include "game/customization/CustomizationManager.hpp"
#include "game/customization/CustomizationPlayer.hpp"

void CustomizationItemDataContainer::SetAlternateView(bool visible) const {
    if (shortVariant) shortVariant->SetActive(visible);
    if (normalVariant) normalVariant->SetActive(!visible);
}

bool CustomizationItemDataContainer::WasBeAlternate() const {
    CustomizationManager* manager = CustomizationManager::Instance();
    const CustomizationPlayer* current = manager ? manager->CurrentCustomizationPlayer() : nullptr;
    // Without a manager or a current model the item counts as not shortened.
    if (!current) return false;
    for (const auto& link : data.alternateViewItems)
        if (const auto item = link.lock(); item && current->IsWorn(item->id)) return true;
    return false;
}

CustomizationItemDataContainer* CustomizationContainer::GetRandomItem() const {
    if (items.empty()) return nullptr;
    // The size is given as the end of the range, which must be exclusive: three items allow
    // indices 0 to 2.
    const int32_t index = engine::SharedRandom().Range(0, static_cast<int32_t>(items.size()));
    return items[static_cast<size_t>(index)].get();
}

CustomizationItemDataContainer* CustomizationContainer::GetItem(const std::string& id) const {
    for (const auto& item : items)
        if (item && item->data.id == id) return item.get();
    return nullptr;
}

void CustomizationContainer::ShowItem(CustomizationItemDataContainer* item) const {
    // Hiding comes first, so a null item leaves the holder empty.
    HideAllItems();
    if (item) item->gameObject().SetActive(true);
}

void CustomizationContainer::HideAllItems() const {
    for (const auto& each : items)
        if (each) each->gameObject().SetActive(false);
}
