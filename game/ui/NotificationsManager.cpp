/*
 * Shows a notification by emptying the container in use and instantiating a template there, with a
 * delayed destruction to end it. The instance carries its template's name, by which
 * ShowNotification recognises one that is already up. MainContainer picks the container and can
 * return null, and then nothing is shown.
 */
#include "game/ui/NotificationsManager.hpp"

#include "engine/core/App.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/ui/Text.hpp"
#include "game/utils/legacy/MyUtils.hpp"

engine::Transform* NotificationsManager::MainContainer() const {
    return overrideContainer ? overrideContainer.get() : Container.get();
}

void NotificationsManager::ShowNotification(const std::string& notificationTemplate, float destroyDelay) {
    engine::Transform* container = MainContainer();
    if (!container) return;
    // A repeat leaves the running notification alone, so its destruction is not put off.
    for (const engine::Transform* child : container->children())
        if (child->gameObject().name() == notificationTemplate) return;
    Replace(notificationTemplate, destroyDelay);
}

void NotificationsManager::ShowAuthErrorNotification(const std::string& message) {
    // Skips the name check, so a new error replaces the one on screen and gets its own five
    // seconds.
    engine::SceneObject* notification = Replace(errorTemplate, kNotificationSeconds);
    if (!notification) return;
    if (auto* text = notification->GetComponentInChildren<engine::ui::Text>(true)) text->SetText(message);
}

void NotificationsManager::SetOverrideContainer(engine::Transform* container) {
    // Clearing comes before the switch, while MainContainer still gives the old container. With no
    // override before or after, nothing is cleared.
    if ((overrideContainer || container) && MainContainer())
        Kestrix::Utils::MyUtils::ClearChildTransforms(*MainContainer(), true);
    overrideContainer =
        container ? engine::Ref<engine::Transform>(*container) : engine::Ref<engine::Transform>();
}

engine::SceneObject* NotificationsManager::Replace(const std::string& notificationTemplate,
                                                   float destroyDelay) {
    engine::Transform* container = MainContainer();
    if (!container) return nullptr;
    // Must precede Instantiate, or the new notification would be cleared as well.
    Kestrix::Utils::MyUtils::ClearChildTransforms(*container, true);
    engine::SceneObject* notification =
        engine::App::Current().templates().Instantiate(notificationTemplate, container);
    if (!notification) {
        engine::LogError("No notification can be made from '" + notificationTemplate + "'");
        return nullptr;
    }
    notification->SetName(notificationTemplate);
    engine::Destroy(*notification, destroyDelay);
    return notification;
}
