#pragma once

#include <memory>
#include <string_view>

#include "engine/core/Object.hpp"

// The app store's asset packs, as the platform offers them; absent on devices without the service.

enum class AssetPackStatus { Pending, Downloading, WaitingForWifi, Completed, Failed, Canceled };
enum class AssetPackError { NoError, BundleUnavailable, NetworkError, InsufficientStorage, Other };

class AssetBundle {
public:
    virtual ~AssetBundle() = default;
    // None when the bundle has no asset of that name.
    virtual std::shared_ptr<engine::Object> LoadAsset(std::string_view assetName) = 0;
    virtual void Unload(bool unloadAllLoadedObjects) = 0;
};

class AssetBundleLoad {
public:
    virtual ~AssetBundleLoad() = default;
    virtual bool isDone() const = 0;
    // None until done, or when the bundle could not be read.
    virtual std::shared_ptr<AssetBundle> bundle() const = 0;
};

// One pack's download.
class AssetPackRetrieval {
public:
    virtual ~AssetPackRetrieval() = default;
    virtual bool isDone() const = 0;
    virtual AssetPackStatus status() const = 0;
    virtual float downloadProgress() const = 0;
    virtual AssetPackError error() const = 0;
    virtual void Cancel() = 0;
    virtual std::shared_ptr<AssetBundleLoad> LoadBundle() = 0;
};

// The store's question whether to download over mobile data.
class CellularDataConfirmation {
public:
    virtual ~CellularDataConfirmation() = default;
    virtual bool isDone() const = 0;
    virtual bool accepted() const = 0;
    virtual AssetPackError error() const = 0;
};

class StoreAssetPackService {
public:
    virtual ~StoreAssetPackService() = default;

    // The current app's service; null when the device has none.
    static std::shared_ptr<StoreAssetPackService> Current();
    static void Install(std::shared_ptr<StoreAssetPackService> service);

    // Throws when the store refuses the request.
    virtual std::shared_ptr<AssetPackRetrieval> RetrieveAssetPack(std::string_view packName) = 0;
    virtual std::shared_ptr<CellularDataConfirmation> ShowCellularDataConfirmation() = 0;
};
