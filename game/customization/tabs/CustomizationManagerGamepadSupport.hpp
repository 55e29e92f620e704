#pragma once

#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"

class CustomizationManager;
namespace Scripts::ColorPicker {
class BaseColorPickerWindow;
}
namespace engine {
class InputPlayer;
}

// The gamepad's page and back buttons on the customization screen; active only when a gamepad was in
// use as it was created.
class CustomizationManagerGamepadSupport : public engine::Behaviour {
public:
    static constexpr int32_t kPreviousPage = 87;
    static constexpr int32_t kNextPage = 88;
    static constexpr int32_t kCancel = 36;

    engine::Ref<CustomizationManager> _customizationWindow;
    std::vector<engine::Ref<Scripts::ColorPicker::BaseColorPickerWindow>> _colorPickerWindows;

    bool active() const { return _active; }

protected:
    void Awake() override;
    void Update() override;

private:
    bool _active = false;
    const engine::InputPlayer* player_ = nullptr;
};
