#pragma once

#include <map>
#include <memory>
#include <string>

#include "game/core/assets/IDownloader.hpp"
#include "game/core/assets/StoreAssetPackService.hpp"

// Assets from the store's asset packs: one retrieval and one bundle load per bundle name, shared by
// every request for that bundle.
class StoreAssetPackDownloader : public IDownloader {
public:
    engine::Routine Get(DownloadableAssetBase asset, AssetCompletion completion,
                        AssetProgress progress) override;
    void FreeMemory() override;
    void FreeMemoryIslandLoad(const DownloadableAssetBase& asset) override;

    static IslandLoadResultCode MapError(AssetPackError error);

private:
    std::map<std::string, std::shared_ptr<AssetPackRetrieval>> retrievals_;
    std::map<std::string, std::shared_ptr<AssetBundleLoad>> bundleLoads_;
};
