#pragma once

#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/SceneObject.hpp"
#include "game/modules/RemoteConfig.hpp"

// Shows its target exactly when a remote variable reads true.
class z_SetActiveFromRemoteConfig : public engine::Behaviour {
public:
    std::string key;
    engine::Ref<engine::SceneObject> target;

protected:
    void OnEnable() override {
        if (target) target->SetActive(RemoteConfig::GetBool(key, false));
    }
};
