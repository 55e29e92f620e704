#pragma once

#include <cstdint>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/SceneObject.hpp"

// The HUD's share button and the share input: shown in creative worlds once a game has loaded;
// they open the share window from `InGame` only.
class ShareDovoButton : public engine::Behaviour {
public:
    engine::Ref<engine::SceneObject> _button;
    bool _active = false;

    void Button_ShareDovo();
    void OnGameStartedLoaded(int32_t slot);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
};
