/*
 * Builds the Wait objects that coroutines await, pairing a scheduler phase with a condition. Time
 * and frame waits share a helper that is not ready before the next frame, while WaitUntil and
 * WaitWhile test their condition before suspending. Deadlines are fixed when the wait is created,
 * not when it is awaited.
 */
#include "engine/tasks/Waits.hpp"

#include "engine/core/App.hpp"

namespace engine {

Scheduler& Wait::CurrentScheduler() {
    return App::Current().scheduler();
}

namespace {

// Counts below 1 become 1: created in frame 10, both 0 and 1 are due in frame 11, and 3 in frame
// 13. An empty `more` adds no condition.
Wait AfterFrames(int frames, Scheduler::Ready more, CancellationToken token) {
    const int32_t due = App::Current().time().frameCount() + (frames < 1 ? 1 : frames);
    return Wait(
        WaitPhase::Update,
        [due, more = std::move(more)] {
            return App::Current().time().frameCount() >= due && (!more || more());
        },
        false, std::move(token));
}

}  // namespace

Wait WaitForSeconds(float seconds, CancellationToken token) {
    const float due = App::Current().time().time() + seconds;
    return AfterFrames(
        1, [due] { return App::Current().time().time() >= due; }, std::move(token));
}

Wait WaitForSecondsRealtime(float seconds, CancellationToken token) {
    const double due = App::Current().time().realtimeSinceStartupAsDouble() + seconds;
    return AfterFrames(
        1, [due] { return App::Current().time().realtimeSinceStartupAsDouble() >= due; }, std::move(token));
}

Wait WaitForNextFrame(CancellationToken token) {
    return AfterFrames(1, nullptr, std::move(token));
}

Wait WaitForFrames(int frames, CancellationToken token) {
    return AfterFrames(frames, nullptr, std::move(token));
}

// The condition always holds, so the phase alone decides when the coroutine resumes.
Wait WaitForEndOfFrame(CancellationToken token) {
    return Wait(
        WaitPhase::EndOfFrame, [] { return true; }, false, std::move(token));
}

Wait WaitForFixedUpdate(CancellationToken token) {
    return Wait(
        WaitPhase::FixedStep, [] { return true; }, false, std::move(token));
}

// The condition runs again on later frames, so whatever it captures by reference must outlive the
// wait.
Wait WaitUntil(std::function<bool()> condition, CancellationToken token) {
    return Wait(WaitPhase::Update, std::move(condition), true, std::move(token));
}

Wait WaitWhile(std::function<bool()> condition, CancellationToken token) {
    return Wait(
        WaitPhase::Update, [c = std::move(condition)] { return !c(); }, true, std::move(token));
}

}  // namespace engine
