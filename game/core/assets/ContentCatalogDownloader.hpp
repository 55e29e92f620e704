#pragma once

#include <map>
#include <memory>
#include <string>

#include "game/core/assets/ContentCatalog.hpp"
#include "game/core/assets/IDownloader.hpp"

// Assets from the content catalog, one load per asset kept until FreeMemory. It always reports
// NoError; a failed load shows only as a missing result.
class ContentCatalogDownloader : public IDownloader {
public:
    engine::Routine Get(DownloadableAssetBase asset, AssetCompletion completion,
                        AssetProgress progress) override;
    void FreeMemory() override;
    void FreeMemoryIslandLoad(const DownloadableAssetBase& /*asset*/) override {}

private:
    std::map<std::string, std::shared_ptr<CatalogLoad>> loads_;
};
