/*
 * Fetches catalog assets by polling one shared load per task id once a frame, then passing its
 * result to the completion; FreeMemory releases and forgets these loads.
 */
#include "game/core/assets/ContentCatalogDownloader.hpp"

#include "engine/tasks/Waits.hpp"

engine::Routine ContentCatalogDownloader::Get(DownloadableAssetBase asset, AssetCompletion completion,
                                              AssetProgress progress) {
    std::shared_ptr<CatalogLoad>& load = loads_[asset.GetTaskId()];
    if (!load) load = ContentCatalog::Current().LoadAssetAsync(asset.assetReference);
    // This copy keeps the load alive if FreeMemory clears the map during a wait; the released load
    // then reports done with a null result.
    const std::shared_ptr<CatalogLoad> handle = load;
    while (!handle->IsDone()) {
        if (progress) progress(handle->PercentComplete());
        co_await engine::WaitForNextFrame();
    }
    if (completion) completion({IslandLoadResultCode::NoError, handle->Result()});
}

void ContentCatalogDownloader::FreeMemory() {
    for (auto& [id, load] : loads_)
        if (load->IsValid()) load->Release();
    loads_.clear();
}
