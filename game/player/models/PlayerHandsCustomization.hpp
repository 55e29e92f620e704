#pragma once

#include "engine/core/Component.hpp"
#include "game/customization/CustomizationItem.hpp"
#include "game/customization/SexPlayerType.hpp"
#include "game/player/models/CustomizationModelActivator.hpp"

namespace Torvane {

// The first-person arms of each sex, switched to the look of a selected item.
class PlayerHandsCustomization : public engine::Behaviour {
public:
    SexPlayerType currentSexPlayerType = SexPlayerType::None;
    CustomizationModelActivator manHandsCustomization;
    CustomizationModelActivator womanHandsCustomization;

    void OnChangeSexPlayer(SexPlayerType sex) { currentSexPlayerType = sex; }
    // Only an item that changes the arms, of the player's current sex.
    void OnSelectedItem(const CustomizationItem& item, SexPlayerType sex);
};

// The hook's models per skin; the hook reads and writes it.
class PlayerHookCustomization : public engine::Behaviour {
public:
    CustomizationModelActivator hookCustomization;
    SexPlayerType currentSexPlayerType = SexPlayerType::None;
};

}  // namespace Torvane
