#pragma once

#include "engine/core/Component.hpp"

namespace engine::services {

// Opens the app's notification schedule, "Game/Notifications.json" of the data folder, and
// delivers what comes due once a second while the app runs.
class LocalNotificationsStarter : public Behaviour {
public:
    static constexpr float kDeliveryInterval = 1.0f;

protected:
    void Awake() override;
    void Update() override;

private:
    float sinceDelivery_ = 0.0f;
};

}  // namespace engine::services
