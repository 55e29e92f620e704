#pragma once

#include <functional>

#include "engine/core/Event.hpp"
#include "engine/core/Object.hpp"
#include "game/customization/CustomizationPlayer.hpp"
#include "game/customization/SexPlayerType.hpp"
#include "game/utils/singletons/SimpleSingleton.hpp"

// The sex newly shown on the customization screen.
struct SexPlayerData {
    ::SexPlayerType sexPlayerType = ::SexPlayerType::None;
};

// The customization screen's owner, as far as the interface and the player read it.
class CustomizationManager : public Kestrix::Utils::SimpleSingleton<CustomizationManager> {
public:
    // The model of the currently chosen sex; none before one is chosen.
    engine::Ref<CustomizationPlayer> currentCustomizationPlayer;

    CustomizationPlayer* CurrentCustomizationPlayer() const { return currentCustomizationPlayer.get(); }

    // Run by the screen's back button; the menus set it to return to themselves.
    std::function<void()> BackAction;

    // Raised when the screen shows the other sex.
    static engine::Event<SexPlayerData>& SexPlayerChanged();
    // Raised when the screen is shown (true) or closed (false).
    static engine::Event<bool>& VisibleChanged();
};
