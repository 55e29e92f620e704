/*
 * Serves assets from store packs in stages: retrieve the pack, ask about mobile data if the
 * download is waiting for Wi-Fi, load the bundle, then take the asset out of it. Both the
 * retrieval and the bundle load are remembered under the bundle name, so later requests join the
 * work already begun. The store's errors are turned into load result codes before they reach the
 * completion.
 */
#include "game/core/assets/StoreAssetPackDownloader.hpp"

#include "engine/core/Log.hpp"
#include "engine/tasks/Waits.hpp"

IslandLoadResultCode StoreAssetPackDownloader::MapError(AssetPackError error) {
    switch (error) {
        case AssetPackError::NoError:
            return IslandLoadResultCode::NoError;
        case AssetPackError::BundleUnavailable:
            return IslandLoadResultCode::BundleUnavailable;
        case AssetPackError::NetworkError:
            return IslandLoadResultCode::NetworkError;
        case AssetPackError::InsufficientStorage:
            return IslandLoadResultCode::InsufficientStorage;
        default:
            return IslandLoadResultCode::UnknowError;
    }
}

engine::Routine StoreAssetPackDownloader::Get(DownloadableAssetBase asset, AssetCompletion completion,
                                              AssetProgress progress) {
    const auto complete = [&completion](IslandLoadResultCode code, std::shared_ptr<engine::Object> result) {
        if (completion) completion({code, std::move(result)});
    };
    std::shared_ptr<AssetPackRetrieval>& remembered = retrievals_[asset.bundleName];
    if (!remembered) {
        const std::shared_ptr<StoreAssetPackService> store = StoreAssetPackService::Current();
        try {
            if (store) remembered = store->RetrieveAssetPack(asset.bundleName);
        } catch (const std::exception& failure) {
            engine::LogException(failure);
        }
        if (!remembered) {
            // The lookup above made an empty entry; removing it lets a later request try again and
            // keeps null out of FreeMemory, which calls Cancel on each entry.
            retrievals_.erase(asset.bundleName);
            complete(IslandLoadResultCode::UnknowError, nullptr);
            co_return;
        }
    }
    // Copied because the map entry can be removed during a wait, which would leave the reference
    // dangling.
    const std::shared_ptr<AssetPackRetrieval> retrieval = remembered;
    IslandLoadResultCode dialogCode = IslandLoadResultCode::NoError;
    while (!retrieval->isDone() && dialogCode == IslandLoadResultCode::NoError) {
        if (retrieval->status() == AssetPackStatus::WaitingForWifi) {
            const std::shared_ptr<StoreAssetPackService> store = StoreAssetPackService::Current();
            const std::shared_ptr<CellularDataConfirmation> dialog =
                store ? store->ShowCellularDataConfirmation() : nullptr;
            while (dialog && !dialog->isDone()) co_await engine::WaitForNextFrame();
            if (dialog && dialog->accepted()) {
                // Waits for the accepted download to leave WaitingForWifi; otherwise the outer
                // loop would show the dialog again.
                while (!retrieval->isDone() && retrieval->status() == AssetPackStatus::WaitingForWifi)
                    co_await engine::WaitForNextFrame();
            } else {
                // A refusal without an error must still end the outer loop, so NoError becomes
                // UnknowError here. With no service or no dialog, Other gives the same code.
                const AssetPackError error = dialog ? dialog->error() : AssetPackError::Other;
                dialogCode =
                    error == AssetPackError::NoError ? IslandLoadResultCode::UnknowError : MapError(error);
            }
            continue;
        }
        if (progress) progress(retrieval->downloadProgress());
        co_await engine::WaitForEndOfFrame();
    }
    // Tested first so that the retrieval's own error wins over a code from the dialog.
    if (retrieval->error() != AssetPackError::NoError) {
        complete(MapError(retrieval->error()), nullptr);
        co_return;
    }
    // A retrieval still unfinished here means the loop ended through dialogCode, which is
    // therefore an error.
    if (!retrieval->isDone()) {
        complete(dialogCode, nullptr);
        co_return;
    }
    std::shared_ptr<AssetBundleLoad>& load = bundleLoads_[asset.bundleName];
    if (!load) load = retrieval->LoadBundle();
    const std::shared_ptr<AssetBundleLoad> bundleLoad = load;
    while (bundleLoad && !bundleLoad->isDone()) co_await engine::WaitForNextFrame();
    const std::shared_ptr<AssetBundle> bundle = bundleLoad ? bundleLoad->bundle() : nullptr;
    // A bundle without the asset yields NoError with a null result, so receivers must check the
    // result too.
    complete(bundle ? IslandLoadResultCode::NoError : IslandLoadResultCode::UnknowError,
             bundle ? bundle->LoadAsset(asset.assetName) : nullptr);
}

void StoreAssetPackDownloader::FreeMemory() {
    for (auto& [name, retrieval] : retrievals_) retrieval->Cancel();
    retrievals_.clear();
    // False leaves objects already taken from a bundle loaded, while FreeMemoryIslandLoad passes
    // true and unloads them as well.
    for (auto& [name, load] : bundleLoads_)
        if (load && load->isDone() && load->bundle()) load->bundle()->Unload(false);
    bundleLoads_.clear();
}

void StoreAssetPackDownloader::FreeMemoryIslandLoad(const DownloadableAssetBase& asset) {
    retrievals_.erase(asset.bundleName);
    const auto found = bundleLoads_.find(asset.bundleName);
    if (found != bundleLoads_.end() && found->second && found->second->isDone() && found->second->bundle())
        found->second->bundle()->Unload(true);
    bundleLoads_.clear();
}
