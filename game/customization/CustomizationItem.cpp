/*
 * Resolves an item's non-owning exclusion links to live items and gathers the materials of a skin
 * colour.
 */
#include "game/customization/CustomizationItem.hpp"

std::vector<std::shared_ptr<const CustomizationItem>> CustomizationItem::GetExcludeItems() const {
    std::vector<std::shared_ptr<const CustomizationItem>> excluded;
    const auto take = [&](std::shared_ptr<const CustomizationItem> item) {
        // An excluded category may hold this very item, which must not exclude itself. Duplicates
        // stay: an item named both by category and directly appears twice.
        if (item && item->id != id) excluded.push_back(std::move(item));
    };
    for (const auto& link : excludeCategory)
        if (const auto category = link.lock())
            for (const auto& item : category->items) take(item);
    for (const auto& link : excludeItems) take(link.lock());
    return excluded;
}

std::vector<std::shared_ptr<engine::Material>> SkinColorItem::GetAllMaterials() const {
    std::vector<std::shared_ptr<engine::Material>> all;
    all.reserve(skinMaterials.size());
    for (const SkinConfig& config : skinMaterials) all.push_back(config.material);
    return all;
}
