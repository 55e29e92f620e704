#pragma once

#include <cstdint>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/SceneObject.hpp"

// Shows the HUD button of the creative settings in creative worlds, decided once a slot is loaded,
// and opens the window from the button or the "CreativeSettings" input.
class CreativeConfigButton : public engine::Behaviour {
public:
    engine::Ref<engine::SceneObject> _creativeSettings;
    bool _active = false;

    void GameStarted(int32_t indexSlot);
    // Only while playing.
    void Button_CreativeSettings();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
};
