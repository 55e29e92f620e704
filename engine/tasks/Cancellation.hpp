/*
 * Lets a wait learn that it should give up, either because a source was cancelled or because an
 * object was destroyed. Tokens look at shared state and nothing calls them back, so the waiting
 * code has to ask.
 */
#pragma once

#include <memory>
#include <stdexcept>

#include "engine/core/Object.hpp"

namespace engine {

class OperationCanceledError : public std::runtime_error {
public:
    OperationCanceledError() : std::runtime_error("The operation was canceled") {}
};

class TimeoutError : public std::runtime_error {
public:
    TimeoutError() : std::runtime_error("The operation has timed out") {}
};

namespace detail {
struct CancelState {
    bool cancelled = false;
};
}  // namespace detail

// Tells an awaited wait to give up. The default token never cancels.
class CancellationToken {
public:
    CancellationToken() = default;

    // Cancelled once the object is destroyed.
    static CancellationToken ForObject(const Object& object) {
        // The token holds the object's life record, not the object, so it can still be asked after
        // the object is gone.
        CancellationToken token;
        token.life_ = object.life();
        return token;
    }

    // A null pointer means that this cause does not apply, and counts as not cancelled.
    bool IsCancellationRequested() const { return (state_ && state_->cancelled) || (life_ && !life_->alive); }
    bool CanBeCanceled() const { return state_ || life_; }
    void ThrowIfCancellationRequested() const {
        if (IsCancellationRequested()) throw OperationCanceledError();
    }

private:
    friend class CancellationTokenSource;
    std::shared_ptr<const detail::CancelState> state_;
    std::shared_ptr<const ObjectLife> life_;
};

class CancellationTokenSource {
public:
    void Cancel() { state_->cancelled = true; }
    bool IsCancellationRequested() const { return state_->cancelled; }
    CancellationToken Token() const {
        CancellationToken token;
        token.state_ = state_;
        return token;
    }

private:
    // Tokens share this state, so they keep their answer after the source is gone. No member sets
    // cancelled back to false.
    std::shared_ptr<detail::CancelState> state_ = std::make_shared<detail::CancelState>();
};

}  // namespace engine
