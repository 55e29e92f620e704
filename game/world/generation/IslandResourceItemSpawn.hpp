#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "game/core/assets/AssetDownload.hpp"
#include "game/core/assets/DownloadableAsset.hpp"
#include "game/world/generation/IslandResourceCollector.hpp"

namespace Torvane::Island {

// One place for a plant, a resource or a rock: it downloads one of its templates and makes it on
// the ground below, counting the copy's first cell into the island's tally.
class IslandResourceItemSpawn : public engine::Behaviour {
public:
    static constexpr float kGroundRay = 10.0f;

    std::vector<std::string> _assetReferences;

    bool IsStartedLoading() const { return isStartedLoading_; }
    // Counts one pending template, chooses one of the references and requests it.
    void LoadTemplate(std::shared_ptr<IslandResourceCollector> collector);
    bool HasResponse() const { return _response.has_value(); }
    // Makes the downloaded template; a failed download only ends the pending count.
    void TrySpawn();

private:
    void Answer(AssetDownloadResponse<GameTemplate> response) { _response = std::move(response); }

    std::optional<AssetDownloadResponse<GameTemplate>> _response;
    std::shared_ptr<IslandResourceCollector> _islandResourceCollector;
    bool isStartedLoading_ = false;
};

}  // namespace Torvane::Island
