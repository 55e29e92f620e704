#pragma once

#include <functional>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "game/monetization/ads/z_AdPlacement.hpp"

// A control that asks the ad manager for its placement's ad; with `autoSubscribe` its own
// object's button does it.
class z_ShowAdButton : public engine::Behaviour {
public:
    bool autoSubscribe = false;
    z_AdPlacementRef placement;

    void TryShowAd() const;
    void TryShowAdWithCallback(std::function<void(bool)> callback) const;

protected:
    void Start() override;
};

// A button that presses itself once `delay` seconds have run, its label counting down; a press
// by the player, or any ad on screen, ends the countdown.
class z_AdButtonWithAutoClick : public engine::Behaviour {
public:
    float delay = 5.0f;
    float timer = 0.0f;
    engine::Ref<engine::ui::Button> button;
    engine::Ref<engine::ui::Text> label;
    bool clicked = false;

    void Stop();

protected:
    void OnEnable() override;
    void Update() override;
};

// Shows `whenAvailable` while the placement may show now and `whenTimeout`, with the time left or
// "Not available", otherwise.
class z_AdButtonWithCooldown : public engine::Behaviour {
public:
    engine::Ref<engine::SceneObject> whenAvailable;
    engine::Ref<engine::SceneObject> whenTimeout;
    engine::Ref<engine::ui::Text> labelWithTimer;
    z_AdPlacementRef placement;

protected:
    void Update() override;
};

// Seconds as "mm:ss", the seconds cut to whole ones.
std::string MinutesAndSeconds(float seconds);
