/*
 * Holds delayed calls in one queue and counts them down once per afterUpdate event. Tagged calls
 * and calls owned by a behaviour share that queue and differ only in whether an owner is set.
 * Cancelling just flags a call; Run removes it later, along with the calls that have fallen due.
 */
#include "engine/tween/DelayedCalls.hpp"

#include <algorithm>
#include <exception>
#include <memory>
#include <vector>

#include "engine/core/App.hpp"
#include "engine/core/Component.hpp"

namespace engine {
namespace {

struct PendingCall {
    float remaining;
    bool unscaled;
    std::string tag;
    // Null for a tagged call. It is only compared as an address, never dereferenced; ownerLife
    // tells whether the owner still exists.
    const void* owner = nullptr;
    std::shared_ptr<const ObjectLife> ownerLife;
    std::function<void()> action;
    bool cancelled = false;
};

// The app's pending delayed calls, run in the order they fall due, then in the order they were made.
class DelayedCallQueue {
public:
    DelayedCallQueue() {
        // The subscription captures this, so the queue must stay at its address for as long as the
        // event can fire.
        App::Current().afterUpdate().Subscribe([this] { Run(); });
    }

    void Add(PendingCall call) { calls_.push_back(std::make_shared<PendingCall>(std::move(call))); }

    template <class Match>
    int Cancel(Match&& match) {
        int count = 0;
        for (const auto& call : calls_)
            if (!call->cancelled && match(*call)) {
                call->cancelled = true;
                ++count;
            }
        return count;
    }

    template <class Match>
    bool Any(Match&& match) const {
        return std::any_of(calls_.begin(), calls_.end(),
                           [&](const auto& call) { return !call->cancelled && match(*call); });
    }

private:
    void Run() {
        App& app = App::Current();
        const float scaled = app.time().deltaTime();
        const float unscaled = app.time().unscaledDeltaTime();
        std::vector<std::shared_ptr<PendingCall>> due;
        for (const auto& call : calls_) {
            // Each call counts down on its own clock, so a scaled delta of 0 holds back scaled
            // calls while unscaled ones go on.
            call->remaining -= call->unscaled ? unscaled : scaled;
            if (call->remaining <= 0.0f) due.push_back(call);
        }
        // The most overdue call comes first: with a delta of 0.1, calls with 0.03 and 0.08 left
        // reach -0.07 and -0.02, so the first one runs first. The stable sort keeps the order of
        // creation on a tie.
        std::stable_sort(due.begin(), due.end(),
                         [](const auto& a, const auto& b) { return a->remaining < b->remaining; });
        // Due calls leave the queue before any action runs. A call added by an action therefore
        // waits for the next Run, even with a delay of 0.
        std::erase_if(calls_, [](const auto& call) { return call->remaining <= 0.0f || call->cancelled; });
        for (const auto& call : due) {
            // The owner is checked just before each call because an earlier action in this same
            // pass may have destroyed it.
            if (call->cancelled || (call->ownerLife && !call->ownerLife->alive)) continue;
            call->cancelled = true;
            // A standard exception is logged here so that the remaining due calls still run.
            try {
                call->action();
            } catch (const std::exception& error) {
                app.log().Exception(error);
            }
        }
    }

    std::vector<std::shared_ptr<PendingCall>> calls_;
};

DelayedCallQueue& Queue() {
    return AppStatic<DelayedCallQueue>::Get();
}

}  // namespace

namespace DelayedCalls {

void Run(float delay, std::function<void()> action, std::string tag, bool ignoreTimeScale) {
    if (!action) return;
    Queue().Add(PendingCall{delay, ignoreTimeScale, std::move(tag), nullptr, nullptr, std::move(action)});
}

int Cancel(std::string_view tag) {
    // Requiring a null owner keeps a tag from matching an Invoke name with the same text.
    return Queue().Cancel([&](const PendingCall& c) { return !c.owner && c.tag == tag; });
}

bool IsPending(std::string_view tag) {
    return Queue().Any([&](const PendingCall& c) { return !c.owner && c.tag == tag; });
}

}  // namespace DelayedCalls

void Invoke(Behaviour& owner, std::string name, std::function<void()> operation, float delay) {
    if (!operation) return;
    Queue().Add(PendingCall{delay, false, std::move(name), &owner, owner.life(), std::move(operation)});
}

void CancelInvoke(const Behaviour& owner) {
    Queue().Cancel([&](const PendingCall& c) { return c.owner == &owner; });
}

void CancelInvoke(const Behaviour& owner, std::string_view name) {
    Queue().Cancel([&](const PendingCall& c) { return c.owner == &owner && c.tag == name; });
}

bool IsInvoking(const Behaviour& owner, std::string_view name) {
    return Queue().Any(
        [&](const PendingCall& c) { return c.owner == &owner && c.tag == name && c.ownerLife->alive; });
}

bool IsInvoking(const Behaviour& owner) {
    return Queue().Any([&](const PendingCall& c) { return c.owner == &owner && c.ownerLife->alive; });
}

}  // namespace engine
