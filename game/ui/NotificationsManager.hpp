#pragma once

#include <string>

#include "engine/core/Object.hpp"
#include "engine/core/Transform.hpp"
#include "game/utils/singletons/SimpleSingleton.hpp"

// One short-lived notification at a time in one container: connecting, a player joined,
// disconnecting, no internet, an authentication error. Templates are object template names.
class NotificationsManager : public Kestrix::Utils::SimpleSingleton<NotificationsManager> {
public:
    static constexpr float kNotificationSeconds = 5.0f;

    engine::Ref<engine::Transform> Container;
    std::string PlayerConnectionTemplate;
    std::string NetworkConnectionTemplate;
    std::string DisconnectingTemplate;
    std::string CheckInternetConnectionTemplate;
    std::string errorTemplate;
    engine::Ref<engine::Transform> overrideContainer;

    engine::Transform* MainContainer() const;

    // Replaces the shown notification with the template's, unless that one is shown already.
    void ShowNotification(const std::string& notificationTemplate, float destroyDelay);
    void ShowAuthErrorNotification(const std::string& message);
    void SetOverrideContainer(engine::Transform* container);

private:
    engine::SceneObject* Replace(const std::string& notificationTemplate, float destroyDelay);
};
