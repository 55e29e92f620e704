/*
 * Looks up assets in the registry, downloads each one once and answers everyone who asked for it.
 * The public getters find the entry and pass it through Request to GetAssetProxy, which joins an
 * existing request or starts a GetAsset routine; that routine tries the downloaders in order and
 * then calls the waiting callbacks. The map requests_ is the shared state: an entry stays there
 * after it is done, failed or not, until FreeMemory clears it. Apart from this, a loading
 * percentage creeps upward between real progress reports.
 */
#include "game/core/assets/AssetsPreloader.hpp"

#include <algorithm>
#include <stdexcept>

#include "engine/core/App.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/render/Material.hpp"
#include "engine/tasks/Waits.hpp"
#include "engine/ui/Text.hpp"
#include "game/core/assets/ContentCatalogDownloader.hpp"
#include "game/core/assets/StoreAssetPackDownloader.hpp"
#include "game/network/LobbyController.hpp"
#include "game/world/IslandManager.hpp"

namespace {

// One point is added per interval, so creeping from 0 to 99 takes about 198 on the frame clock.
// The limit keeps the timer alone from showing 100.
constexpr float kCreepInterval = 2.0f;
constexpr float kCreepLimit = 99.0f;

// For static methods and late callbacks, which have no instance at hand.
AssetsPreloader& RequiredPreloader() {
    AssetsPreloader* preloader = AssetsPreloader::Instance();
    if (preloader == nullptr) throw std::logic_error("AssetsPreloader: no preloader in the loaded scenes");
    return *preloader;
}

// The result points into the registry's vector, so it holds only as long as that vector is not
// changed. Of several entries with the same reference the first wins.
template <class Entry>
const Entry* FindByReference(const std::vector<Entry>& entries, const std::string& assetReference) {
    const auto found = std::find_if(entries.begin(), entries.end(), [&](const Entry& entry) {
        return entry.assetReference == assetReference;
    });
    return found == entries.end() ? nullptr : &*found;
}

}  // namespace

void AssetsPreloader::AddDownloaderService() {
    // The old components are destroyed before the list is cleared, since the list is the way to
    // reach them.
    for (const engine::Ref<IDownloader>& downloader : downloaders)
        if (downloader) engine::Destroy(*downloader);
    downloaders.clear();
    // Order matters: GetAsset starts with the first entry and moves to the next only when its
    // tries are used up.
    if (IsStoreAssetPackAvailable())
        downloaders.emplace_back(&gameObject().AddComponent<StoreAssetPackDownloader>());
    downloaders.emplace_back(&gameObject().AddComponent<ContentCatalogDownloader>());
}

// A service that throws counts as absent, which leaves the catalog as the only downloader.
bool AssetsPreloader::IsStoreAssetPackAvailable() {
    try {
        return StoreAssetPackService::Current() != nullptr;
    } catch (const std::exception& failure) {
        engine::LogException(failure);
        return false;
    }
}

// Matches on assetName, unlike the templates, which are found by assetReference. An unknown name
// throws at once and the completion is not called.
void AssetsPreloader::GetMaterial(const std::string& assetName, Completion<engine::Material> completion) {
    const auto& materials = registry->materials;
    const auto found = std::find_if(materials.begin(), materials.end(), [&](const DownloableMaterial& entry) {
        return entry.assetName == assetName;
    });
    if (found == materials.end())
        throw std::runtime_error("Not found materials with asset name : " + assetName);
    Request(*found, std::move(completion), {});
}

void AssetsPreloader::GetGameTemplate(const std::string& assetReference, Completion<GameTemplate> completion,
                                      AssetProgress progress) {
    AssetsPreloader& preloader = RequiredPreloader();
    const DownloableEntity* entry = FindByReference(preloader.registry->entities, assetReference);
    if (entry == nullptr) entry = FindByReference(preloader.registry->customizationObjects, assetReference);
    if (entry == nullptr)
        throw std::runtime_error("Not found game template for asset name : " + assetReference +
                                 " (loaded asset: none, catalog key: " + assetReference + ")");
    preloader.Request(*entry, std::move(completion), std::move(progress));
}

void AssetsPreloader::GetIslandTemplate(AssetProgress progress, Completion<GameTemplate> completion) {
    IslandManager* islands = IslandManager::Instance();
    const IslandReference* island =
        islands == nullptr ? nullptr : islands->GetAssetReferenceIsland(islands->loadedIslandType);
    if (island == nullptr)
        throw std::runtime_error("GetIslandTemplate: no asset reference for the loaded island");
    // Copied into a string of its own because the callback may run long after this call has
    // returned.
    const std::string assetReference = island->sceneReference;
    GetGameTemplate(
        assetReference,
        [completion = std::move(completion),
         assetReference](const AssetDownloadResponse<GameTemplate>& response) {
            // The caller hears of the failure before the downloaders let go of the island.
            if (completion) completion(response);
            if (response.code != IslandLoadResultCode::NoError)
                RequiredPreloader().ForgetFailedIsland(assetReference);
        },
        std::move(progress));
}

void AssetsPreloader::ForgetFailedIsland(const std::string& assetReference) {
    const DownloableEntity* entry = FindByReference(registry->entities, assetReference);
    if (entry == nullptr) entry = FindByReference(registry->customizationObjects, assetReference);
    if (entry == nullptr) return;
    // Only the waiting callbacks are dropped. The entry keeps its code and status, so a later call
    // for this asset is answered from it.
    if (const auto found = requests_.find(entry->GetTaskId()); found != requests_.end())
        found->second->ClearInvokeList();
    for (const engine::Ref<IDownloader>& downloader : downloaders)
        if (downloader) downloader->FreeMemoryIslandLoad(*entry);
}

engine::Routine AssetsPreloader::PreloadSurvivalMaterials() {
    for (const DownloableMaterial& material : registry->materials) Request(material, {}, {});
    for (const DownloableEntity& model : registry->customizationObjects) Request(model, {}, {});
    // Waits on the whole map, including requests made by others in the meantime. A failed request
    // is also Done, so a missing asset does not block the preload.
    while (std::any_of(requests_.begin(), requests_.end(),
                       [](const auto& entry) { return entry.second->status != AssetDownloadStatus::Done; }))
        co_await engine::WaitForNextFrame();
}

void AssetsPreloader::FreeMemory() {
    // Routines stop before the downloaders are freed, so no GetAsset goes on to ask a freed one.
    // Callbacks still waiting are dropped without an answer.
    StopAllRoutines();
    for (const engine::Ref<IDownloader>& downloader : downloaders)
        if (downloader) downloader->FreeMemory();
    requests_.clear();
}

void AssetsPreloader::SetProgress(float progress) {
    // An equal value passes and restarts the timer, so repeated reports of the same progress hold
    // the creep back.
    if (progress < loadingProgress) return;
    loadingProgress = progress;
    timerForceIncrPercent = kCreepInterval;
    RefreshText();
}

const AnyAssetRequest* AssetsPreloader::FindRequest(const std::string& taskId) const {
    const auto found = requests_.find(taskId);
    return found == requests_.end() ? nullptr : found->second.get();
}

void AssetsPreloader::Update() {
    if (!isStartingLoading) return;
    // With the timer at its initial 0, the first update already adds a point; after that each
    // point needs a full interval without a SetProgress call.
    timerForceIncrPercent -= engine::App::Current().time().deltaTime();
    if (timerForceIncrPercent > 0.0f) return;
    timerForceIncrPercent = kCreepInterval;
    if (loadingProgress < kCreepLimit)
        loadingProgress += 1.0f;
    else
        isStartingLoading = false;
    RefreshText();
}

// The cast cuts off the fraction: 42.9 is shown as (42 / 100).
void AssetsPreloader::RefreshText() {
    if (loadingText)
        loadingText->SetText("(" + std::to_string(static_cast<int>(loadingProgress)) + " / 100)");
}

void AssetsPreloader::GetAssetProxy(const DownloadableAssetBase& asset, AssetCompletion completion,
                                    AssetProgress progress) {
    const std::string& taskId = asset.GetTaskId();
    if (const auto found = requests_.find(taskId); found != requests_.end()) {
        AnyAssetRequest& request = *found->second;
        // A finished request answers within this very call, so a caller must be ready for its
        // completion to run before the getter returns.
        if (request.status == AssetDownloadStatus::Done) {
            if (completion) completion({request.code, request.result});
        } else if (completion) {
            request.action.push_back(std::move(completion));
        }
        // A caller that joins an existing request gets the result but no progress; only the first
        // caller's progress function reaches the downloader.
        return;
    }
    auto request = std::make_shared<AnyAssetRequest>();
    if (completion) request->action.push_back(std::move(completion));
    // Stored before the routine starts, so a request for the same asset made while it runs joins
    // this one and does not start a second download.
    requests_.emplace(taskId, request);
    StartRoutine(GetAsset(asset, request, std::move(progress)));
}

// The asset and the request are taken by value so that they live in the routine's frame across its
// waits.
engine::Routine AssetsPreloader::GetAsset(DownloadableAssetBase asset,
                                          std::shared_ptr<AnyAssetRequest> request, AssetProgress progress) {
    // Shared with the callback, so an answer that arrives late still has a valid place to be
    // written.
    const auto response = std::make_shared<AnyAssetResponse>();
    const AssetCompletion storeResponse = [response](const AnyAssetResponse& answer) { *response = answer; };
    size_t current = 0;
    int attempts = 0;
    while (!response->result) {
        request->status = AssetDownloadStatus::Downloading;
        // With two downloaders that deliver nothing, the first is asked 5 times. The sixth pass
        // switches to the second and resets the count, and that pass already asks it, so it gets 6
        // tries before the request ends with UnknowError.
        if (++attempts > MAX_TRY_LOAD_ASSET) {
            if (current + 1 >= downloaders.size()) {
                request->code = IslandLoadResultCode::UnknowError;
                break;
            }
            ++current;
            attempts = 0;
        }
        // Covers an empty chain as well as a downloader that no longer exists; either ends the
        // request.
        if (current >= downloaders.size() || !downloaders[current]) {
            request->code = IslandLoadResultCode::UnknowError;
            break;
        }
        const engine::RoutineHandle attempt =
            StartRoutine(downloaders[current]->Get(asset, storeResponse, progress));
        co_await attempt;
        // Without internet further tries are pointless, so the request ends at once with
        // NetworkError. An error while online just leads to the next try.
        if (response->code != IslandLoadResultCode::NoError && !LobbyController::HasInternet()) {
            request->code = IslandLoadResultCode::NetworkError;
            break;
        }
    }
    // A download that ends without its asset reports the request's failure, never NoError.
    if (response->result) request->code = response->code;
    request->result = response->result;
    // Set before the callbacks run, so a callback that asks for the same asset again is answered
    // directly instead of being queued.
    request->status = AssetDownloadStatus::Done;
    // The list is moved out first because a callback may change it: a failed island's callback
    // reaches ForgetFailedIsland, which clears request->action while this loop is running.
    const std::vector<AnyAssetRequest::Callback> waiting = std::move(request->action);
    request->action.clear();
    for (const AnyAssetRequest::Callback& callback : waiting) callback({request->code, request->result});
}
