/*
 * Keeps a list of notifications with absolute due times in memory and mirrors it to one file after
 * changes. Open loads that list, and TakeDue is the one place where entries fall due: DeliverDue
 * shows what it returns, while DropMissed only counts it. Write does nothing until Open has named
 * a file. Since Open already compares due times with the clock, a replacement clock has to be set
 * before it.
 */
#include "engine/services/notifications/LocalNotifications.hpp"

#include <algorithm>
#include <span>

#include "engine/core/App.hpp"
#include "engine/core/Log.hpp"
#include "engine/serial/Record.hpp"
#include "engine/storage/DamagedFiles.hpp"

namespace engine::services {
namespace {

// Whole seconds of wall-clock time, so a due time read back after a restart still compares with
// the current one.
int64_t Seconds(std::chrono::system_clock::time_point time) {
    return std::chrono::duration_cast<std::chrono::seconds>(time.time_since_epoch()).count();
}

}  // namespace

LocalNotifications& LocalNotifications::Get() {
    return AppStatic<LocalNotifications>::Get();
}

LocalNotifications::LocalNotifications()
    : backEnd_(std::make_unique<RecordingNotificationBackEnd>()),
      clock_([] { return std::chrono::system_clock::now(); }) {}

void LocalNotifications::Open(const files::Path& file) {
    file_ = file;
    // Reset here because an earlier Open may have turned writing off for another file.
    writable_ = true;
    schedule_.clear();
    if (!files::FileExists(file)) return;
    std::string error;
    const std::optional<std::string> text = files::ReadAllText(file, &error);
    // Parsed into a separate list, so a read that fails halfway leaves the schedule empty rather
    // than partly filled.
    std::vector<ScheduledNotification> read;
    // Text left in the error counts as damage even when the parser returns true.
    if (text && DeserializeRecord(*text, read, &error) && error.empty()) {
        schedule_ = std::move(read);
        DropMissed();
        return;
    }
    std::string copyError;
    const std::optional<files::Path> copy =
        files::KeepDamagedCopy(file, file.parent_path(), file.filename().string(), &copyError);
    if (!copy) {
        // Without a copy the file stays as it is, never overwritten.
        writable_ = false;
        LogWarning("Notifications: the schedule " + file.string() + " cannot be read (" + error +
                   ") nor set aside (" + copyError + "); an empty schedule is used and not written");
        return;
    }
    LogWarning("Notifications: the schedule " + file.string() + " cannot be read (" + error +
               "); it is set aside as " + copy->string() + " and an empty schedule is used");
    // The copy now holds the contents; with the original gone, the next Open starts empty instead
    // of setting the same damage aside again.
    files::DeleteFile(file);
}

void LocalNotifications::SetBackEnd(std::unique_ptr<NotificationBackEnd> backEnd) {
    backEnd_ = std::move(backEnd);
}

void LocalNotifications::RequestPermission(const std::function<void(NotificationPermission)>& answered) {
    // The back end answers at once, so the callback runs before this method returns.
    const NotificationPermission answer = backEnd_->RequestPermission();
    if (answered) answered(answer);
}

std::vector<LocalNotification> LocalNotifications::GetScheduled() const {
    std::vector<LocalNotification> scheduled;
    for (const ScheduledNotification& entry : schedule_) scheduled.push_back(entry.notification);
    return scheduled;
}

void LocalNotifications::CancelAll() {
    if (schedule_.empty()) return;
    schedule_.clear();
    Write();
}

void LocalNotifications::Cancel(const std::string& id) {
    // The number of erased entries decides the write: an unknown id leaves the file untouched.
    if (std::erase_if(schedule_,
                      [&](const ScheduledNotification& entry) { return entry.notification.id == id; }))
        Write();
}

void LocalNotifications::RemoveAllDelivered() {
    backEnd_->RemoveShown();
}

void LocalNotifications::Schedule(const LocalNotification& notification,
                                  const std::function<void(bool)>& completed) {
    // Erasing before appending keeps ids unique and moves a rescheduled notification to the end of
    // the order.
    std::erase_if(schedule_, [&](const ScheduledNotification& entry) {
        return entry.notification.id == notification.id;
    });
    // A negative delay counts as zero, so the entry is due at the next delivery.
    schedule_.push_back(
        {notification, Seconds(clock_()) + std::max<int64_t>(notification.fireAfterSeconds, 0)});
    Write();
    if (completed) completed(true);
}

std::vector<LocalNotification> LocalNotifications::TakeDue() {
    const int64_t now = Seconds(clock_());
    std::vector<LocalNotification> due;
    for (auto entry = schedule_.begin(); entry != schedule_.end();) {
        if (entry->dueAt > now) {
            ++entry;
            continue;
        }
        due.push_back(entry->notification);
        const int64_t interval = entry->notification.fireAfterSeconds;
        // A repeating one is due next at its first time after now, whatever was missed meanwhile.
        if (entry->notification.repeats && interval > 0) {
            // Steps in whole intervals to keep the original rhythm. Due at 100 with interval 60
            // and now 250: 150 / 60 gives 2, plus 1 is 3, so the next time is 280. Exactly on
            // time, at 100, it moves to 160.
            entry->dueAt += ((now - entry->dueAt) / interval + 1) * interval;
            ++entry;
        } else {
            entry = schedule_.erase(entry);
        }
    }
    if (!due.empty()) Write();
    return due;
}

void LocalNotifications::DeliverDue() {
    // The list is a copy and the shortened schedule is written before the first one is shown, so a
    // restart midway does not show them again.
    for (const LocalNotification& notification : TakeDue()) backEnd_->Show(notification);
}

void LocalNotifications::DropMissed() {
    const size_t missed = TakeDue().size();
    if (missed > 0)
        LogInfo("Notifications: " + std::to_string(missed) +
                " came due while the game was closed and are not shown");
}

void LocalNotifications::Write() {
    if (file_.empty() || !writable_) return;
    std::string error;
    const std::string text = SerializeRecord(schedule_);
    const std::span<const uint8_t> bytes(reinterpret_cast<const uint8_t*>(text.data()), text.size());
    if (!files::CreateDirectories(file_.parent_path(), &error) ||
        !files::WriteAllBytesAtomic(file_, bytes, &error))
        LogError("Notifications: the schedule cannot be written to " + file_.string() + ": " + error);
}

}  // namespace engine::services
