#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/SceneObject.hpp"
#include "game/ui/hud/BaseIndicator.hpp"
#include "game/ui/hud/SharkAttackIndicator.hpp"

// The HUD's edge indicators.
class IndicatorController : public engine::Behaviour {
public:
    engine::Ref<Torvane::UI::SharkAttackIndicator> SharkAttackIndicator;
};
