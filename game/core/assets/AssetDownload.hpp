#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Enum.hpp"
#include "engine/core/Object.hpp"
#include "game/world/IslandLoadResultCode.hpp"

#define ASSET_DOWNLOAD_STATUSES(X) \
    X(None, 0)                     \
    X(Downloading, 1)              \
    X(Done, 2)
DRIFTWOOD_ENUM(AssetDownloadStatus, int32_t, ASSET_DOWNLOAD_STATUSES)

// How a download ended and the asset, when there is one.
template <class T>
struct AssetDownloadResponse {
    IslandLoadResultCode code = IslandLoadResultCode::NoError;
    std::shared_ptr<T> result;
};

// One asset's download, shared by every caller that asked for it.
template <class T>
struct AssetDownloadRequest {
    using Callback = std::function<void(const AssetDownloadResponse<T>&)>;

    IslandLoadResultCode code = IslandLoadResultCode::NoError;
    std::shared_ptr<T> result;
    AssetDownloadStatus status = AssetDownloadStatus::None;
    // The callbacks waiting for the response.
    std::vector<Callback> action;

    void Reset() {}
    void ClearInvokeList() { action.clear(); }
};

// What downloaders deliver: any engine object, checked for its kind by the preloader.
using AnyAssetResponse = AssetDownloadResponse<engine::Object>;
using AnyAssetRequest = AssetDownloadRequest<engine::Object>;
using AssetCompletion = std::function<void(const AnyAssetResponse&)>;
using AssetProgress = std::function<void(float)>;
