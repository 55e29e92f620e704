#pragma once

#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "game/utils/singletons/SimpleSingleton.hpp"

// The character model of one sex, as far as the interface reads it.
class CustomizationPlayer : public engine::Behaviour {
public:
    std::string playerName;  // the player's shown name
};

// The customization screen's owner, as far as the interface reads it.
class CustomizationManager : public Kestrix::Utils::SimpleSingleton<CustomizationManager> {
public:
    // The model of the currently chosen sex; none before one is chosen.
    engine::Ref<CustomizationPlayer> currentCustomizationPlayer;

    CustomizationPlayer* CurrentCustomizationPlayer() const { return currentCustomizationPlayer.get(); }
};
