#pragma once

#include <functional>
#include <string>

#include "engine/tasks/Routine.hpp"
#include "engine/tasks/Task.hpp"
#include "game/world/IslandLoadResultCode.hpp"

// The calls of the boot, the scene flow and the per-state keys into the app core's settings,
// localization, sound and asset services, in one place.
namespace core_services {

// Loads the settings record.
engine::Task<> InitSettings();
// Starts localization with the settings' language, or the default one when none is stored.
void StartLocalization();
// Builds the chain of asset downloaders.
void AddDownloaderService();
// Frees the assets of the scene being left.
void FreeSceneAssets();
// Preloads the raft scene's materials on the asset preloader; the handle ends with it.
engine::RoutineHandle PreloadSurvivalMaterials();

// The answer to an island template request: a result code and the template's name.
struct IslandTemplateResponse {
    IslandLoadResultCode code = IslandLoadResultCode::NoError;
    std::string templateName;  // empty: no template
};
// Requests the root template of the island about to be loaded.
void RequestIslandTemplate(std::function<void(float)> progress,
                           std::function<void(const IslandTemplateResponse&)> completion);

// The interface click.
void PlayUIClick();

}  // namespace core_services
