/*
 * Turns the picker's callback into an awaitable task. PickImage and the callback share one
 * mutex-guarded answer: the callback fills it on whichever thread it arrives, and the coroutine
 * waits for it through WaitUntil, then logs any problem and returns the path.
 */
#include "engine/core/GalleryPicker.hpp"

#include <memory>
#include <mutex>
#include <utility>

#include "engine/core/App.hpp"
#include "engine/core/AppStatics.hpp"
#include "engine/core/Log.hpp"
#include "engine/tasks/Waits.hpp"

namespace engine {
namespace {

// The picker's answer, handed over from whatever thread it comes on.
struct PickedAnswer {
    std::mutex mutex;
    bool answered = false;
    std::optional<std::string> path;
    std::string problem;
};

}  // namespace

GalleryPicker& Gallery() {
    return AppStatic<GalleryPicker>::Get();
}

Task<std::optional<std::string>> PickImage(std::string title, std::string typeFilter) {
    const GalleryPicker& picker = Gallery();
    if (!picker.pickImage) co_return std::nullopt;
    // Shared ownership keeps the answer alive for a callback that outlives this coroutine.
    auto answer = std::make_shared<PickedAnswer>();
    picker.pickImage(title, typeFilter, [answer](std::optional<std::string> path, std::string problem) {
        const std::lock_guard lock(answer->mutex);
        // The first answer wins; a repeated call changes nothing.
        if (answer->answered) return;
        answer->answered = true;
        answer->path = std::move(path);
        answer->problem = std::move(problem);
    });
    Wait picked = WaitUntil([answer] {
        const std::lock_guard lock(answer->mutex);
        return answer->answered;
    });
    co_await picked;
    const std::lock_guard lock(answer->mutex);
    if (!answer->problem.empty()) LogWarning(answer->problem);
    co_return answer->path;
}

}  // namespace engine
