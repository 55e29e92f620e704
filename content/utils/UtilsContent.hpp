#pragma once

#include <filesystem>

namespace engine {
class App;
}

namespace content {

// The object template of the scene object that carries the game's layer masks.
inline constexpr const char* kLayerManagerTemplate = "LayerManager";
// The built-in data asset of the gameplay constants.
inline constexpr const char* kGameplayConstAsset = "GameplayConst";
inline constexpr const char* kBuildInfoAsset = "BuildInfo";

// The folder of the game's local content catalog, in the app's content folder.
std::filesystem::path UtilsCatalogFolder(engine::App& app);

// Registers the utility library's content with the app: the layer-mask template, the built-in
// asset registry, gameplay constants and build information, and the local content catalog.
void RegisterUtils(engine::App& app);

}  // namespace content
