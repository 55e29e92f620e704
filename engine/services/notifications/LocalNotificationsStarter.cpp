/*
 * Opens the schedule on waking, then adds up frame times and delivers once the interval is
 * reached.
 */
#include "engine/services/notifications/LocalNotificationsStarter.hpp"

#include "engine/core/App.hpp"
#include "engine/services/notifications/LocalNotifications.hpp"

namespace engine::services {

void LocalNotificationsStarter::Awake() {
    const files::Path data = App::Current().application().persistentDataPath;
    if (!data.empty()) LocalNotifications::Get().Open(data / "Game" / "Notifications.json");
}

void LocalNotificationsStarter::Update() {
    sinceDelivery_ += App::Current().time().unscaledDeltaTime();
    if (sinceDelivery_ < kDeliveryInterval) return;
    // Starting from zero drops the excess, so one long frame causes a single delivery.
    sinceDelivery_ = 0.0f;
    LocalNotifications::Get().DeliverDue();
}

}  // namespace engine::services
