#pragma once

#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/ui/Text.hpp"

// The HUD's name of the aimed storage: shown in play while shown again every frame, gone
// `hideAfter` seconds after the last show.
class ChestNameUIText : public engine::Behaviour {
public:
    static constexpr float kShowSeconds = 0.1f;

    engine::Ref<engine::ui::Text> timerText;
    float hideAfter = 0.0f;

    void ShowName(const std::string& name);
    void Hide();

protected:
    void Update() override;
};
