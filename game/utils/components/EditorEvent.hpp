#pragma once

#include <functional>
#include <utility>
#include <vector>

// A list of calls set up with an object and fired as a whole. A call that throws stops the
// calls after it and reaches the caller.
class EditorEvent {
public:
    using Call = std::function<void()>;

    void AddCall(Call call) { calls_.push_back(std::move(call)); }
    void Clear() { calls_.clear(); }
    bool Empty() const { return calls_.empty(); }

    void Invoke() const {
        const std::vector<Call> snapshot = calls_;
        for (const Call& call : snapshot) call();
    }

private:
    std::vector<Call> calls_;
};
