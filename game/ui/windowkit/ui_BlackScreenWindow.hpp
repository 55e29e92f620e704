#pragma once

#include <cstdint>

#include "engine/core/Enum.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Object.hpp"
#include "engine/math/Color.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "game/ui/windowkit/ui_Window.hpp"

// A full-screen blocker behind other windows; a click on it raises onCancelClick.
class ui_BlackScreenWindow : public ui_Window {
public:
#define UI_BLACK_SCREEN_TRANSPARENCIES(X) X(Transparent, 0) X(Semi, 1) X(AlmostDark, 2) X(Dark, 3)
    DRIFTWOOD_NESTED_ENUM(Transparency, int32_t, UI_BLACK_SCREEN_TRANSPARENCIES)
#undef UI_BLACK_SCREEN_TRANSPARENCIES
#define UI_BLACK_SCREEN_STYLES(X) X(Default, 0) X(Danger, 1)
    DRIFTWOOD_NESTED_ENUM(Style, int32_t, UI_BLACK_SCREEN_STYLES)
#undef UI_BLACK_SCREEN_STYLES

    static constexpr float kVignetteAlpha = 0.3f;

    engine::Ref<engine::ui::Image> background;
    engine::Ref<engine::ui::Image> vignette;
    engine::Ref<engine::ui::Button> cancelButton;
    engine::Event<> onCancelClick;

    // The background's black of the transparency and the vignette's colour of the style; throws
    // std::out_of_range for a value of neither list.
    void UpdateUi(Transparency transparency, Style style);
    static float BackgroundAlpha(Transparency transparency);
    static engine::Color VignetteColor(Style style);

protected:
    void Awake() override;
};
