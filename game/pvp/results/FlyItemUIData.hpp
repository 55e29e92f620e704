#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Object.hpp"
#include "engine/core/Transform.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"

// One fly-in of icons to a counter: the icon template, where they start and land, and the counter
// each arrival adds to.
struct FlyItemUIData {
    std::string IconTemplate;
    engine::Ref<engine::ui::RectTransform> TargetRect;
    engine::Ref<engine::ui::RectTransform> SourceRect;
    engine::Ref<engine::ui::Text> TargetText;

    // `count` icons adding `step` each inside the container, with the sound of the event path on
    // each arrival; the end action runs at once when a part is missing.
    void Fly(int32_t count, int32_t step, engine::Transform& container, const std::string& sound,
             std::function<void()> endAction) const;
};
