#include "game/utils/singletons/SingletonSlots.hpp"

namespace singleton_detail {

void KeepAcrossLoads(engine::Component& component) {
    component.transform().SetParent(nullptr);
    engine::DontDestroyOnLoad(component.gameObject());
}

bool EngineIsQuitting() {
    return engine::App::Current().application().isQuitting;
}

}  // namespace singleton_detail
