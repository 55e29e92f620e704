#include "game/utils/singletons/SingletonSlots.hpp"

#include <stdexcept>

#include "engine/core/SceneManager.hpp"

namespace singleton_detail {

void KeepAcrossLoads(engine::Component& component) {
    component.transform().SetParent(nullptr);
    engine::DontDestroyOnLoad(component.gameObject());
}

bool EngineIsQuitting() {
    return engine::App::Current().application().isQuitting;
}

bool CanPlaceNewObjects() {
    engine::App& app = engine::App::Current();
    if (!app.application().isQuitting) return true;
    if (app.hasQuit()) return false;
    // The teardown removes scenes one by one while the scene for new objects stays named; a new
    // object is safe only while that scene is still among the loaded ones.
    engine::SceneManager& scenes = app.scenes();
    const engine::Scene* target = &scenes.sceneForNewObjects();
    for (size_t i = 0; i < scenes.sceneCount(); ++i) {
        try {
            if (&scenes.GetSceneAt(i) == target) return target->isLoaded();
        } catch (const std::out_of_range&) {
            return false;
        }
    }
    return false;
}

}  // namespace singleton_detail
