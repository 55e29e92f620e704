#pragma once

#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"

// A PvP player's name, level with its icon and experience, from the room player registry.
class PvPPlayerNameplate : public engine::Behaviour {
public:
    std::string DefaultLevelSprite;
    engine::Ref<engine::ui::Text> LevelText;
    engine::Ref<engine::ui::Text> NameText;
    engine::Ref<engine::ui::Text> XPText;
    // Shows the level's icon of the profile controller's list.
    engine::Ref<engine::ui::Image> LevelImage;

    // A user the registry holds no PvP properties of shows level 0 and experience 0.
    void Init(const std::string& userId);
    void Clear();
};
