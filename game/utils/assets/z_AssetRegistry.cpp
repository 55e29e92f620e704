/*
 * Finds assets by text id: type names and asset ids are joined into full ids, which lead through
 * the link tables to each link's loader. Add fills both tables, and Instance supplies the registry
 * that LoadFromRegistry uses.
 */
#include "game/utils/assets/z_AssetRegistry.hpp"

#include <stdexcept>

#include "game/utils/assets/z_BuiltInAssets.hpp"

namespace scriptable_detail {

// Looks the type up under its bare name, without an asset id. No registry gives null, while an
// unlisted type throws.
engine::Object* LoadFromRegistry(const z_AssetType& type) {
    z_AssetRegistry* registry = z_AssetRegistry::Instance();
    if (!registry) return nullptr;
    return registry->GetByFullIdAs(
        z_AssetRegistry::GetFullId(type_name::WithoutNamespace(type_name::Demangle(type.type.name())), ""),
        type);
}

}  // namespace scriptable_detail

z_AssetRegistry* z_AssetRegistry::Instance() {
    auto& slot = Slot::Get();
    // A failed load or a resource of another type leaves the slot empty, so the next call tries
    // again.
    if (!slot.instance)
        slot.instance = dynamic_cast<z_AssetRegistry*>(z_BuiltInAssets::Current().Load(kResourceName));
    return slot.instance.get();
}

std::string z_AssetRegistry::GetFullId(std::string_view typeName, std::string_view assetId) {
    std::string fullId(typeName);
    // "Chest" with "gold" becomes "Chest_gold"; with an empty id it stays "Chest", without the
    // underscore.
    if (!assetId.empty()) fullId.append("_").append(assetId);
    return fullId;
}

std::string z_AssetRegistry::GetFullId(const i_AssetRegistryItem& item) {
    return GetFullId(type_name::WithoutNamespace(type_name::Demangle(typeid(item).name())),
                     item.GetAssetId());
}

void z_AssetRegistry::Add(std::shared_ptr<z_AssetLink> link) {
    if (link->isCatalogAsset) guidToAssetLinks[link->guid] = link;
    // Must come last, since it moves the link away. A repeated id replaces the earlier link.
    idToAssetLinks[link->fullId] = std::move(link);
}

z_AssetLink& z_AssetRegistry::Link(const Links& links, const std::string& key) {
    const auto it = links.find(key);
    if (it == links.end() || !it->second)
        throw std::out_of_range("The asset registry lists no asset '" + key + "'");
    return *it->second;
}

// Returns copies of the ids, so GetAll loads assets while walking its own list, not the table.
std::vector<std::string> z_AssetRegistry::FullIdsStartingWith(const std::string& prefix) const {
    std::vector<std::string> fullIds;
    for (const auto& [fullId, link] : idToAssetLinks)
        if (fullId.starts_with(prefix)) fullIds.push_back(fullId);
    return fullIds;
}
