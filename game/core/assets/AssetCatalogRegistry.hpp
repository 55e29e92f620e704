#pragma once

#include <vector>

#include "engine/core/Object.hpp"
#include "game/core/assets/DownloadableAsset.hpp"

// Every downloadable asset of the game.
class AssetCatalogRegistry : public engine::Object {
public:
    AssetCatalogRegistry() : engine::Object("AssetCatalogRegistry") {}

    std::vector<DownloableMaterial> materials;
    // Object templates; the island roots are among them or among the customization models.
    std::vector<DownloableEntity> entities;
    std::vector<DownloableEntity> customizationObjects;
};
