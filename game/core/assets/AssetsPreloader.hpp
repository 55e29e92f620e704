#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.hpp"
#include "engine/tasks/Routine.hpp"
#include "game/core/assets/AssetCatalogRegistry.hpp"
#include "game/core/assets/AssetDownload.hpp"
#include "game/core/assets/IDownloader.hpp"
#include "game/utils/singletons/Singleton.hpp"

namespace engine {
class Material;
namespace ui {
class Text;
}
}  // namespace engine

// Answers asset requests through a chain of downloaders (store asset packs, then the content
// catalog), one merged download per asset, retried and passed down the chain; preloads the raft
// scene's assets and frees everything when a scene is left. Kept across scene loads.
class AssetsPreloader : public Torvane::Utils::Singleton<AssetsPreloader> {
public:
    static constexpr int MAX_TRY_LOAD_ASSET = 5;

    template <class T>
    using Completion = std::function<void(const AssetDownloadResponse<T>&)>;

    AssetsPreloader() { doNotDestroyOnLoad = true; }

    std::shared_ptr<AssetCatalogRegistry> registry = std::make_shared<AssetCatalogRegistry>();
    float loadingProgress = 0.0f;
    bool isStartingLoading = false;
    float timerForceIncrPercent = 0.0f;
    engine::Ref<engine::ui::Text> loadingText;
    // The downloaders in the order they are asked.
    std::vector<engine::Ref<IDownloader>> downloaders;

    // Builds the chain anew: the store asset packs when the device has them, then the catalog.
    void AddDownloaderService();
    static bool IsStoreAssetPackAvailable();

    // Throws std::runtime_error "Not found materials with asset name : <name>" for a name the
    // registry lacks.
    void GetMaterial(const std::string& assetName, Completion<engine::Material> completion);
    // The template of a catalog address among the entities, then the customization models; throws
    // std::runtime_error for an address the registry lacks.
    static void GetGameTemplate(const std::string& assetReference, Completion<GameTemplate> completion,
                                AssetProgress progress = {});
    // The root template of the island about to be loaded; a failure drops that request's waiting
    // callbacks and the downloaders' hold on its pack and bundle.
    static void GetIslandTemplate(AssetProgress progress, Completion<GameTemplate> completion);

    // Requests every material and customization model and ends when every request is done.
    engine::Routine PreloadSurvivalMaterials();
    // Stops every download, frees every downloader and forgets every request.
    void FreeMemory();
    // Raises the shown progress (never lowers it) and restarts the creep timer.
    void SetProgress(float progress);

    // The request of a task id, or null.
    const AnyAssetRequest* FindRequest(const std::string& taskId) const;

protected:
    void Update() override;

private:
    template <class T>
    void Request(const DownloadableAsset<T>& asset, Completion<T> completion, AssetProgress progress);
    void GetAssetProxy(const DownloadableAssetBase& asset, AssetCompletion completion,
                       AssetProgress progress);
    engine::Routine GetAsset(DownloadableAssetBase asset, std::shared_ptr<AnyAssetRequest> request,
                             AssetProgress progress);
    void RefreshText();
    void ForgetFailedIsland(const std::string& assetReference);

    std::map<std::string, std::shared_ptr<AnyAssetRequest>> requests_;
};

template <class T>
void AssetsPreloader::Request(const DownloadableAsset<T>& asset, Completion<T> completion,
                              AssetProgress progress) {
    GetAssetProxy(
        asset,
        [completion = std::move(completion)](const AnyAssetResponse& response) {
            if (completion) completion({response.code, std::dynamic_pointer_cast<T>(response.result)});
        },
        std::move(progress));
}
