#pragma once

#include "engine/core/Object.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"

// How a window layout reaches one of its buttons, with the button's caption and picture.
struct ui_ButtonRef {
    engine::Ref<engine::ui::Button> button;
    engine::Ref<engine::ui::Text> label;
    engine::Ref<engine::ui::Image> image;
};
