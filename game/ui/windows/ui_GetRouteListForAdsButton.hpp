#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Object.hpp"
#include "game/monetization/z_AdManager.hpp"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

// Gives a small-island route page for a watched ad, at most once per cooldown.
class ui_GetRouteListForAdsButton : public engine::Behaviour {
public:
    engine::Ref<engine::ui::Button> button;
    engine::Ref<engine::ui::Text> buttonText;
    z_AdPlacementRef adPlacement;
    engine::Event<> onWatchedAd;

    // The cooldown timer on the button and the click listener.
    void UpdateView();
    void OnClick();
    // The ad's answer: a page only when its reward was earned.
    void OnAdResult(bool rewarded);

protected:
    void Start() override { UpdateView(); }
};
