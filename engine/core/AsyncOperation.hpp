#pragma once

#include <functional>
#include <memory>

#include "engine/core/Event.hpp"

namespace engine {

// Progress of an asynchronous scene load or unload. A load held by allowSceneActivation = false
// stops at exactly 0.9f until released.
class AsyncOperation {
public:
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    bool allowSceneActivation() const { return allowSceneActivation_; }
    void SetAllowSceneActivation(bool allow) { allowSceneActivation_ = allow; }

    // Runs when the operation finishes, before anyone can observe it as done; at once when
    // it already has.
    void OnCompleted(std::function<void(AsyncOperation&)> action);

private:
    friend class SceneManager;
    void Finish();

    float progress_ = 0.0f;
    bool done_ = false;
    bool allowSceneActivation_ = true;
    Event<AsyncOperation&> completed_;
};

}  // namespace engine
