/*
 * Holds the app's one store service: Install replaces it, and Current returns null until one has
 * been installed, so callers must check before use.
 */
#include "game/core/assets/StoreAssetPackService.hpp"

#include "engine/core/App.hpp"

namespace {

struct InstalledService {
    std::shared_ptr<StoreAssetPackService> service;
};

}  // namespace

std::shared_ptr<StoreAssetPackService> StoreAssetPackService::Current() {
    return engine::AppStatic<InstalledService>::Get().service;
}

void StoreAssetPackService::Install(std::shared_ptr<StoreAssetPackService> service) {
    engine::AppStatic<InstalledService>::Get().service = std::move(service);
}
