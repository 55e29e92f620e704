#pragma once

#include <string>
#include <vector>

#include "game/world/IslandRouteListData.hpp"
#include "game/world/z_IslandInfo.hpp"

namespace engine {
class App;
}
class AssetsPreloader;
class IslandManager;

namespace content {

// The island catalogue: one entry per island type, every size held by at least two types.
std::vector<z_IslandInfo> IslandCatalogue();
// The template of an island type and its catalog address.
std::string IslandTemplateName(IslandRouteListData::IslandType type);
std::string IslandAddress(IslandRouteListData::IslandType type);
// One island template per type, each in the content catalog.
void RegisterIslands(engine::App& app);
// The catalogue, the references and the two treasure contents on the island manager; the island
// templates among the downloadable assets.
void SetUpIslandManager(IslandManager& islands);
void AddIslandAssets(AssetsPreloader& preloader);

}  // namespace content
