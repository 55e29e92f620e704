#pragma once

#include <string>

#include "engine/core/Component.hpp"
#include "engine/ui/Image.hpp"

namespace Torvane::UI::ButtonActions {

// Shows the gamepad glyph of an action while a gamepad is in use.
class InputHintControllerActionImage : public engine::Behaviour {
public:
    std::string actionName = "Horizontal";
    engine::Ref<engine::ui::Image> image;
    bool disableForNoneController = false;

    // With a gamepad and a glyph: the image shows it. Otherwise hidden when
    // `disableForNoneController`, else left as it is.
    void UpdateUI();

protected:
    void OnEnable() override { UpdateUI(); }
};

}  // namespace Torvane::UI::ButtonActions
