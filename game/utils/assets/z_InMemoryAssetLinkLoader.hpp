#pragma once

#include "game/utils/assets/i_AssetLinkLoader.hpp"

// The loader of an asset inside the build: the link's own reference.
class z_InMemoryAssetLinkLoader : public i_AssetLinkLoader {
public:
    explicit z_InMemoryAssetLinkLoader(engine::Ref<engine::Object> asset) : asset(std::move(asset)) {}

    bool IsLoaded() const override { return true; }
    // Null for a missing or destroyed asset.
    engine::Object* GetSyncAs(const z_AssetType&) override { return asset.get(); }
    // Fails with NotImplementedError: there is no asynchronous form.
    engine::Task<engine::Object*> GetAsyncAs(const z_AssetType& type) override;

    engine::Ref<engine::Object> asset;
};
