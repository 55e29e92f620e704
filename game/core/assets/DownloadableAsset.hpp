#pragma once

#include <string>

#include "engine/core/Object.hpp"

namespace engine {
class Material;
}

// An object template delivered as an asset: the name of a template in the app's registry.
class GameTemplate : public engine::Object {
public:
    explicit GameTemplate(std::string templateName)
        : engine::Object(templateName), templateName(std::move(templateName)) {}

    const std::string templateName;
};

// Where one downloadable asset is found: its catalog address, the store pack and bundle that hold
// it, and its name inside the bundle.
struct DownloadableAssetBase {
    std::string assetReference;
    std::string bundleName;
    std::string assetName;

    // Keys the request tables: the whole asset name, so two assets never share a request.
    const std::string& GetTaskId() const { return assetName; }
};

// A downloadable asset of kind T (a material or an object template).
template <class T>
struct DownloadableAsset : DownloadableAssetBase {
    using AssetType = T;
};

struct DownloableMaterial : DownloadableAsset<engine::Material> {};
struct DownloableEntity : DownloadableAsset<GameTemplate> {};
struct DownloableIsland : DownloadableAsset<GameTemplate> {};
