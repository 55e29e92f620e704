/*
 * Groups references to the edge indicators in one component and runs no logic of its own.
 */
#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/SceneObject.hpp"
#include "game/ui/hud/BaseIndicatorUI.hpp"
#include "game/ui/hud/FireDovoIndicator.hpp"
#include "game/ui/hud/SharkAttackIndicator.hpp"
#include "game/ui/hud/TradeDovoIndicator.hpp"

// The HUD's edge indicators; the world shows, hides and aims them.
class IndicatorController : public engine::Behaviour {
public:
    engine::Ref<Torvane::UI::SharkAttackIndicator> SharkAttackIndicator;
    engine::Ref<Torvane::UI::TradeDovoIndicator> TradeDovoIndicator;
    // Declared as BaseIndicatorUI itself, so only that type's members can be reached through it
    // without a cast.
    engine::Ref<Torvane::UI::BaseIndicatorUI> LostDovoIndicator;
    engine::Ref<Torvane::UI::FireDovoIndicator> FireDovoIndicator;
};
