/*
 * Holds completion handlers until Finish raises and then clears them, or calls a late one
 * directly.
 */
#include "engine/core/AsyncOperation.hpp"

namespace engine {

void AsyncOperation::OnCompleted(std::function<void(AsyncOperation&)> action) {
    if (done_) {
        action(*this);
    } else {
        completed_.Subscribe(std::move(action));
    }
}

void AsyncOperation::Finish() {
    progress_ = 1.0f;
    // Set before the raise, so a handler registered from within another runs at once instead of
    // being cleared uncalled.
    done_ = true;
    completed_.Raise(*this);
    completed_.Clear();
}

}  // namespace engine
