#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Object.hpp"
#include "engine/core/SceneObject.hpp"
#include "game/ui/WindowPopup.hpp"

// The rate-us prompt: star buttons, each showing its filled star (its second child) up to the
// chosen rating, and a rate button that appears once a rating is chosen.
class RateUsPopup : public WindowPopup {
public:
    std::function<void(int32_t)> rateAction;
    std::function<void()> cancelAction;
    int32_t currentRating = 0;
    std::vector<engine::Ref<engine::SceneObject>> starButtons;
    engine::Ref<engine::SceneObject> rateButton;

    using WindowPopup::OpenWindow;
    void OpenWindow(std::function<void(int32_t)> rate, std::function<void()> cancel);
    void SetRate(int32_t stars);
    // The rate callback with the rating, then the close.
    void Rate();
    // The cancel callback, then the close.
    void Button_Close();

protected:
    // The base step, then both callbacks are forgotten.
    void OnClose() override;
};

// The thanks after a rating.
class RateUsSuccessful : public WindowPopup {};
