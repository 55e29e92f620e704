#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/utils/assets/i_AssetCatalogs.hpp"

// Catalogs whose contents and timing the caller decides, for tests. Each identifier delivers what
// its delivery returns (an object, or null for nothing) or the failure it throws; an identifier
// without one delivers nothing. Loads stay pending until CompletePending or a blocking wait.
class z_ScriptedAssetCatalogs : public i_AssetCatalogs {
public:
    using Delivery = std::function<engine::Object*()>;

    void Set(std::string guid, Delivery delivery) { deliveries_[std::move(guid)] = std::move(delivery); }
    // Completes every pending load, in the order they started.
    void CompletePending();
    int LoadCount(std::string_view guid) const;
    // Marks an object as instantiated by the catalogs, so that they release it.
    void AddInstance(engine::SceneObject& instance) { instances_.emplace_back(&instance); }
    const std::vector<std::string>& released() const { return released_; }

    std::shared_ptr<z_CatalogLoad> LoadTemplate(const z_CatalogAssetReference& reference) override {
        return Start(reference);
    }
    std::shared_ptr<z_CatalogLoad> LoadDataAsset(const z_CatalogAssetReference& reference) override {
        return Start(reference);
    }
    bool ReleaseInstance(engine::SceneObject& instance) override;

private:
    class Load;

    std::shared_ptr<z_CatalogLoad> Start(const z_CatalogAssetReference& reference);

    std::map<std::string, Delivery, std::less<>> deliveries_;
    std::map<std::string, int, std::less<>> loadCounts_;
    std::vector<std::weak_ptr<Load>> pending_;
    std::vector<engine::Ref<engine::SceneObject>> instances_;
    std::vector<std::string> released_;
};
