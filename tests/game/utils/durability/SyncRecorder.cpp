/*
 * Replaces fsync for the whole executable: each call notes the path behind its descriptor while
 * recording is on, then performs the real flush. All recorders share one list and one flag, so
 * they must not overlap: a second would clear the first one's list.
 */
#include "tests/game/utils/durability/SyncRecorder.hpp"

#include <sys/syscall.h>
#include <unistd.h>

#include <array>
#include <mutex>

namespace durability_test {
namespace {

struct Recording {
    std::mutex mutex;
    bool active = false;
    std::vector<std::filesystem::path> synced;
};

Recording& TheRecording() {
    static Recording recording;
    return recording;
}

std::filesystem::path PathOf(int descriptor) {
    // readlink adds no terminator, so the text is cut by the returned length. A failed lookup
    // gives an empty path.
    std::array<char, 4096> target{};
    const std::string link = "/proc/self/fd/" + std::to_string(descriptor);
    const ssize_t length = ::readlink(link.c_str(), target.data(), target.size() - 1);
    return length > 0 ? std::filesystem::path(std::string(target.data(), static_cast<size_t>(length)))
                      : std::filesystem::path();
}

}  // namespace

SyncRecorder::SyncRecorder() {
    Recording& recording = TheRecording();
    const std::lock_guard guard(recording.mutex);
    recording.synced.clear();
    recording.active = true;
}

SyncRecorder::~SyncRecorder() {
    Recording& recording = TheRecording();
    const std::lock_guard guard(recording.mutex);
    recording.active = false;
}

std::vector<std::filesystem::path> SyncRecorder::synced() const {
    Recording& recording = TheRecording();
    const std::lock_guard guard(recording.mutex);
    return recording.synced;
}

}  // namespace durability_test

extern "C" int fsync(int descriptor) {
    durability_test::Recording& recording = durability_test::TheRecording();
    {
        const std::lock_guard guard(recording.mutex);
        // The path is looked up at the time of the call, so a file renamed later stays listed
        // under its earlier name.
        if (recording.active) recording.synced.push_back(durability_test::PathOf(descriptor));
    }
    // Goes straight to the system call, because calling fsync here would recurse. The lock is
    // already released, so a slow flush does not block other threads.
    return static_cast<int>(::syscall(SYS_fsync, descriptor));
}
