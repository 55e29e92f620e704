#pragma once

#include "engine/core/Event.hpp"
#include "game/utils/singletons/z_SimpleSingleton.hpp"

// Per-frame and late-frame callbacks for code that is not a component, in subscription order.
class z_EngineCallbackListener : public z_SimpleSingleton<z_EngineCallbackListener> {
public:
    engine::Event<> onUpdate;
    engine::Event<> onLateUpdate;

protected:
    void Update() override { onUpdate.Raise(); }
    void LateUpdate() override { onLateUpdate.Raise(); }
};
