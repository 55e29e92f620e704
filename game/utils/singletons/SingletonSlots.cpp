#include "game/utils/singletons/SingletonSlots.hpp"

#include "engine/core/ObjectRegistry.hpp"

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
    // Quitting starts after the frame's destructions, so until the engine tears its scenes down no
    // object waits to be destroyed; the teardown marks each object before its moments run.
    const engine::ObjectRegistry& objects = app.objects();
    for (size_t i = 0; i < objects.size(); ++i) {
        const engine::SceneObject* object = objects.at(i);
        if (object != nullptr && (object->IsDestroyed() || object->pendingDestroy())) return false;
    }
    return true;
}

}  // namespace singleton_detail
