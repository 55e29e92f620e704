#pragma once

#include <functional>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/monetization/ads/z_AdPlacement.hpp"

class z_BaseBuildingSpeedUp;

// Asks whether to finish a device at once, paid by a rewarded ad or with pearls. It closes on any
// game-state change; a confirmation that ends so answers false unless a payment went through.
class ui_BuildingSpeedUpConfirmWindow : public engine::Behaviour {
public:
    using Answer = std::function<void(bool)>;

    engine::Ref<engine::ui::Image> itemIcon;
    z_AdPlacementRef placement;
    engine::Ref<engine::ui::Button> showAdButton;
    engine::Ref<engine::ui::Text> priceText;
    engine::Ref<engine::ui::Button> payWithPearlsButton;
    bool hasResult = false;
    bool result = false;

    // Shows the window for `building`; `answer` gets whether the player paid, once the window closes.
    void Show(z_BaseBuildingSpeedUp& building, Answer answer);
    // Hides the window, which ends the waiting confirmation with its current result.
    void Hide();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void OnPaid(const engine::Ref<z_BaseBuildingSpeedUp>& building, const char* currency);
    void Finish();

    Answer answer_;
};
