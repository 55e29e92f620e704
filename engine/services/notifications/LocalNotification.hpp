#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Enum.hpp"
#include "engine/serial/RecordFields.hpp"

namespace engine::services {

// The answer of a permission request; the numbers are the stored values.
#define NOTIFICATION_PERMISSIONS(X) X(NotDetermined, 0) X(Denied, 1) X(Authorized, 2) X(Provisional, 3)
DRIFTWOOD_ENUM(NotificationPermission, int32_t, NOTIFICATION_PERMISSIONS)
#undef NOTIFICATION_PERMISSIONS

// One notification as the game schedules it: shown `fireAfterSeconds` after it is scheduled, and
// again every as many seconds when it repeats.
struct LocalNotification {
    std::string id;
    std::string title;
    std::string subtitle;
    std::string body;
    std::string largeIcon;  // a file of the content folder; empty: none
    int64_t fireAfterSeconds = 0;
    bool repeats = false;
    std::map<std::string, std::string> userInfo;
};
DRIFTWOOD_FIELDS(LocalNotification, id, title, subtitle, body, largeIcon, fireAfterSeconds, repeats, userInfo)

// A scheduled notification and when it is next due, in UTC seconds since 1970.
struct ScheduledNotification {
    LocalNotification notification;
    int64_t dueAt = 0;
};
DRIFTWOOD_FIELDS(ScheduledNotification, notification, dueAt)

// What shows a notification that comes due.
class NotificationBackEnd {
public:
    virtual ~NotificationBackEnd() = default;
    virtual NotificationPermission RequestPermission() = 0;
    virtual void Show(const LocalNotification& notification) = 0;
    // Takes away the notifications shown so far.
    virtual void RemoveShown() = 0;
};

// Keeps what it is asked and answers the permission a test sets: the back end of headless runs.
class RecordingNotificationBackEnd final : public NotificationBackEnd {
public:
    NotificationPermission answer = NotificationPermission::Denied;
    int permissionRequests = 0;
    std::vector<LocalNotification> shown;
    int removals = 0;

    NotificationPermission RequestPermission() override {
        ++permissionRequests;
        return answer;
    }
    void Show(const LocalNotification& notification) override { shown.push_back(notification); }
    void RemoveShown() override { ++removals; }
};

}  // namespace engine::services
