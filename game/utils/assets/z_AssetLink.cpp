/*
 * Chooses a link's loader on first use and keeps it, so later calls share its state.
 */
#include "game/utils/assets/z_AssetLink.hpp"

#include "game/utils/assets/z_CatalogLinkLoader.hpp"
#include "game/utils/assets/z_InMemoryAssetLinkLoader.hpp"

i_AssetLinkLoader& z_AssetLink::loader() {
    if (!_loader) {
        // For assets inside the build, `isDataAsset` plays no part in the choice.
        if (!isCatalogAsset)
            _loader = std::make_unique<z_InMemoryAssetLinkLoader>(asset);
        else if (isDataAsset)
            _loader = std::make_unique<z_CatalogDataAssetLinkLoader>(guid);
        else
            _loader = std::make_unique<z_CatalogAssetLinkLoader>(guid);
    }
    return *_loader;
}
