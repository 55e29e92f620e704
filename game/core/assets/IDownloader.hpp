#pragma once

#include "engine/core/Component.hpp"
#include "engine/tasks/Routine.hpp"
#include "game/core/assets/AssetDownload.hpp"
#include "game/core/assets/DownloadableAsset.hpp"

// One source of downloadable assets in the preloader's chain; a component of the preloader's object.
// Its Get routines run on the preloader.
class IDownloader : public engine::Behaviour {
public:
    // Fetches the asset; ends after the completion ran. Progress goes from 0 to 1.
    virtual engine::Routine Get(DownloadableAssetBase asset, AssetCompletion completion,
                                AssetProgress progress) = 0;
    // Forgets and releases everything it loaded.
    virtual void FreeMemory() = 0;
    // Releases what a failed island download left.
    virtual void FreeMemoryIslandLoad(const DownloadableAssetBase& asset) = 0;
};
