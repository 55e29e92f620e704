#pragma once

#include <memory>
#include <string>

#include "engine/core/Object.hpp"
#include "game/utils/assets/i_AssetLinkLoader.hpp"

// The asset registry's record of one asset: its full id, where it comes from (a reference inside
// the build, or the downloadable content catalogs by identifier) and whether it is a data asset or
// an object template. It owns the loader that turns it into the asset.
class z_AssetLink {
public:
    // Made on the first read from the flags (which must not change afterwards) and kept.
    i_AssetLinkLoader& loader();

    std::string fullId;
    std::string guid;
    bool isCatalogAsset = false;
    bool isDataAsset = false;
    // For an asset inside the build: a data asset, or a component of a template's prototype.
    engine::Ref<engine::Object> asset;

private:
    std::unique_ptr<i_AssetLinkLoader> _loader;
};
