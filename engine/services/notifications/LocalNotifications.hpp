#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/services/notifications/LocalNotification.hpp"
#include "engine/storage/Files.hpp"

namespace engine::services {

// The device's local notifications, one service per app: a schedule kept in a file, so that it
// lasts across restarts, and delivered through a back end while the game runs. A desktop keeps
// nothing for a program that is closed, so what falls due meanwhile is never shown.
class LocalNotifications {
public:
    using Clock = std::function<std::chrono::system_clock::time_point()>;

    static LocalNotifications& Get();

    LocalNotifications();

    // Reads the schedule from `file` and writes it there on every change; what came due while the
    // game was closed is dropped unshown (a repeating one waits for its next time). A file that
    // cannot be read is set aside as "<name>.damaged" with a warning, and the schedule starts empty.
    void Open(const files::Path& file);
    void SetBackEnd(std::unique_ptr<NotificationBackEnd> backEnd);
    NotificationBackEnd& backEnd() { return *backEnd_; }
    void SetClock(Clock clock) { clock_ = std::move(clock); }

    // Asks the back end; `answered` runs with its answer.
    void RequestPermission(const std::function<void(NotificationPermission)>& answered);
    // The scheduled notifications in the order they were scheduled.
    std::vector<LocalNotification> GetScheduled() const;
    void CancelAll();
    void Cancel(const std::string& id);
    void RemoveAllDelivered();
    // Replaces a scheduled notification of the same id; `completed` runs with whether it was kept.
    void Schedule(const LocalNotification& notification, const std::function<void(bool)>& completed = {});
    // Shows every notification that has come due, once; a repeating one comes due again later.
    void DeliverDue();

    const std::vector<ScheduledNotification>& schedule() const { return schedule_; }

private:
    // Takes what has come due out of the schedule; a repeating one moves to its next time.
    std::vector<LocalNotification> TakeDue();
    void DropMissed();
    void Write();

    files::Path file_;
    bool writable_ = true;
    std::unique_ptr<NotificationBackEnd> backEnd_;
    Clock clock_;
    std::vector<ScheduledNotification> schedule_;
};

}  // namespace engine::services
