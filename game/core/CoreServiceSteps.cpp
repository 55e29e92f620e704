#include "game/core/CoreServiceSteps.hpp"

// The settings, localization, sound and asset services join the app core next to this file; until
// they do, each step answers at once: no record to load, the default language, nothing to free or
// preload, and no island template.
namespace core_services {

engine::Task<> InitSettings() {
    co_return;
}

void StartLocalization() {}

void AddDownloaderService() {}

void FreeSceneAssets() {}

engine::RoutineHandle PreloadSurvivalMaterials() {
    return {};
}

void RequestIslandTemplate(std::function<void(float)> /*progress*/,
                           std::function<void(const IslandTemplateResponse&)> completion) {
    completion({IslandLoadResultCode::UnknowError, {}});
}

void PlayUIClick() {}

}  // namespace core_services
