/*
 * Builds an ad manager over a scripted provider, so that tests decide how each ad ends. The
 * provider reports its answer inside ShowAsync, before the completed task is returned.
 */
#include "tests/support/TestAds.hpp"

#include <memory>

#include "engine/core/SceneObject.hpp"

namespace testing_support {

engine::Task<> ScriptedAdProvider::ShowAsync(z_AdType) {
    ++shows;
    if (watch())
        OnUserRewarded();
    else
        OnClosed();
    return engine::CompletedTask();
}

ReadyAds MakeReadyAds() {
    engine::SceneObject& object = engine::SceneObject::Create("Ads");
    engine::SceneObject& child = engine::SceneObject::Create("Scripted");
    child.transform().SetParent(&object.transform());
    ScriptedAdProvider& provider = child.AddComponent<ScriptedAdProvider>();
    z_AdManager& manager = object.AddComponent<z_AdManager>();
    manager.saveGameBeforeShowAds = false;
    manager.Init().Forget();
    // Both are references to components, usable only as long as their scene objects live.
    return {manager, provider};
}

z_AdPlacementRef RewardedPlacement(const std::string& name) {
    auto placement = std::make_shared<z_AdPlacement>();
    placement->name = name;
    placement->type = z_AdType::RewardedVideo;
    placement->ignoreAllTimeouts = true;
    return placement;
}

void StepWhileAdShows(engine::App& app) {
    const z_AdManager* ads = z_AdManager::Instance();
    // At least one frame runs even with no ad showing; after 600 frames it returns without
    // reporting a failure.
    for (int frame = 0; frame < 600; ++frame) {
        app.Step();
        if (!ads || !ads->isAnyAdShowing()) return;
    }
}

}  // namespace testing_support
