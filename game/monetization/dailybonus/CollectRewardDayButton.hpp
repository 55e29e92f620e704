#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"

// The daily bonus's take button, highlighted once the day is doubled.
class CollectRewardDayButton : public engine::Behaviour {
public:
    engine::Ref<engine::ui::Button> button;
    engine::Ref<engine::ui::Text> textButon;
    engine::Ref<engine::ui::Image> normal;
    engine::Ref<engine::ui::Image> hightLight;

    void SetHighlight(bool value);
};
