#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/weapons/arrows/ProjectileType.hpp"

namespace Torvane::UI::ButtonActions {

// The look of the arrow-kind button: mirrors the held bow's or crossbow's loaded kind and its count.
// The press itself is the button's virtual input, read by the weapon.
class ButtonSwitchArrowType : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::ui::Image>> imageIcons;
    std::string normalArrowSprite;
    std::string poisonArrowSprite;
    std::vector<engine::Ref<engine::ui::Text>> countArrowTexts;

    void UpdateCountArrowText(int32_t count);
    void OnArrowTypeSwitched(ProjectileType type, int32_t count);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Torvane::UI::ButtonActions
