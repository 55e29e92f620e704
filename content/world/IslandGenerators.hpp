#pragma once

#include <functional>

namespace engine {
class App;
}
class AssetsPreloader;
class IslandData;

namespace content {

// Height of the land above the sea at a point of the island root's plane.
using GroundHeight = std::function<float(float x, float z)>;

// The plant, resource and rock templates of the island places, each in the content catalog.
void RegisterIslandPlaceTemplates(engine::App& app);
// Their entries among the downloadable assets.
void AddIslandPlaceAssets(AssetsPreloader& preloader);
// The island's generators on its root in their fixed order, their places and trees spread over the
// land within `landRadius` of the centre.
void AddIslandGenerators(IslandData& island, float landRadius, const GroundHeight& groundAt);

}  // namespace content
