#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/tasks/Routine.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/player/damage/AbstractDamagable.hpp"

// The icon a kill line shows for one damage type.
struct DamageTypeIcon {
    AbstractDamagable::DamageType damageType = AbstractDamagable::DamageType::None;
    std::string Icon;  // sprite name
};

// One line of the kill feed: who killed whom and with what; it fades out over its last 2 seconds
// and goes 5 seconds after it came.
class PvPKillerVictimLine : public engine::Behaviour {
public:
    static constexpr float kLifeTime = 5.0f;
    static constexpr float kFadeDelay = 3.0f;
    static constexpr float kFadePerSecond = 0.5f;

    std::vector<::DamageTypeIcon> Icons;
    engine::Ref<engine::ui::Text> KillerNameText;
    engine::Ref<engine::ui::Text> VictimNameText;
    engine::Ref<engine::ui::Image> DamageTypeIcon;
    engine::Ref<engine::ui::CanvasGroup> CanvasGroup;

    void Init(const std::string& killerName, const std::string& victimName,
              AbstractDamagable::DamageType damageType);
    // The first entry's sprite for the type; empty when no entry matches.
    std::string GetIcon(AbstractDamagable::DamageType damageType) const;

private:
    engine::Routine Fade();
};
