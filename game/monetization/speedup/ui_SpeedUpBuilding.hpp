#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "game/monetization/speedup/z_BaseBuildingSpeedUp.hpp"

// The badge over a busy device: the time left and the speed-up button while it works, "Ready" and
// the collect button once the product waits.
class ui_SpeedUpBuilding : public engine::Behaviour {
public:
    engine::Ref<z_BaseBuildingSpeedUp> building;
    engine::Ref<engine::ui::Text> timerText;
    engine::Ref<engine::ui::Button> speedUpButton;
    engine::Ref<engine::ui::Button> collectButton;

    void OnStateChanged(z_BuildingSpeedUpState state);
    void OnSpeedUpClicked();
    void OnCollectClicked();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    engine::Ref<z_BaseBuildingSpeedUp> subscribed_;
};
