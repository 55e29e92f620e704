#pragma once

#include "engine/tasks/Task.hpp"

// Local notifications. There is no notification service here: the permission is answered
// "denied" at once, so nothing is scheduled.
class NotificationManager {
public:
    static engine::Task<> Init();
    static bool permitted();
    // Rebuilds the scheduled notifications; without a notification service nothing is scheduled.
    static void CreateNotifications() {}
};
