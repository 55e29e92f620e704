#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/services/notifications/LocalNotification.hpp"
#include "engine/window/DbusHandles.hpp"

namespace engine::window {

// Shows local notifications through the desktop's notification server on the session bus
// ("org.freedesktop.Notifications"). The permission is "authorized" when a server answers, else
// "denied". Texts go as plain text: where the server reads markup, it is escaped.
class DesktopNotificationBackEnd final : public services::NotificationBackEnd {
public:
    // Milliseconds a call waits for the server.
    static constexpr int kCallTimeoutMs = 2000;

    explicit DesktopNotificationBackEnd(std::string applicationName);

    services::NotificationPermission RequestPermission() override;
    void Show(const services::LocalNotification& notification) override;
    void RemoveShown() override;

private:
    // The session bus, connected on first use; null (logged once) when there is none.
    DBusConnection* Bus();
    // The server's answer to the call; null (logged) when it gave none.
    DBusMessage* Call(const char* method, DBusMessage* call);
    bool ReadsMarkup();

    std::string applicationName_;
    DbusConnection connection_;
    bool connectionTried_ = false;
    std::vector<uint32_t> shownIds_;
};

// The text with "&", "<" and ">" written as entities, so a server that reads markup shows it as is.
std::string EscapeNotificationMarkup(const std::string& text);

}  // namespace engine::window
