#pragma once

#include <functional>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "game/building/styles/StylableBuildingData.hpp"

namespace Torvane::InteractionSystem::StyleBuilding {

// One entry of the style window: the look's picture on a button.
class StyleBuildingPreview : public engine::Behaviour {
public:
    engine::Ref<engine::ui::Image> _sprite;
    engine::Ref<engine::ui::Button> _button;

    // Shows the look's picture; the button runs only the given action, when there is one.
    void Init(const StylableBuildingData& stylableBuildingData, std::function<void()> clickAction);
    void SetSprite(const std::string& sprite);
};

}  // namespace Torvane::InteractionSystem::StyleBuilding
