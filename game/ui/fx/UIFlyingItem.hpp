#pragma once

#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/ui/Image.hpp"

namespace Torvane::UI::FX {

// The icon that flies towards a counter.
class UIFlyingItem final : public engine::Behaviour {
public:
    engine::Ref<engine::ui::Image> Image;

    // The icon shows the sprite.
    void Init(const std::string& sprite);
};

}  // namespace Torvane::UI::FX
