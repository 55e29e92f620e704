#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "game/utils/assets/i_AssetCatalogs.hpp"

// Local downloadable content catalogs. Each catalog is a folder that holds one entry file per
// asset, named after the asset's identifier ("<guid>.json"), which says what the asset is:
// {"template": "<object template name>"} or {"dataAsset": "<built-in data asset name>"}. The
// first folder that has the entry delivers it. A load reads the entry on a worker thread and makes
// the object on the main thread; an identifier no folder lists delivers nothing.
class z_FolderAssetCatalogs : public i_AssetCatalogs {
public:
    explicit z_FolderAssetCatalogs(std::vector<std::filesystem::path> folders = {});

    std::shared_ptr<z_CatalogLoad> LoadTemplate(const z_CatalogAssetReference& reference) override;
    std::shared_ptr<z_CatalogLoad> LoadDataAsset(const z_CatalogAssetReference& reference) override;
    // These catalogs instantiate nothing.
    bool ReleaseInstance(engine::SceneObject&) override { return false; }

    const std::vector<std::filesystem::path>& folders() const { return folders_; }

private:
    std::vector<std::filesystem::path> folders_;
};
