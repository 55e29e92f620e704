#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/anim/AnimationClip.hpp"

namespace engine {

// A component on an animator's object that implements this receives the clips' events by the
// names it registers (usually in its constructor).
class AnimationEventReceiver {
public:
    using Handler = std::function<void(const AnimationEvent&)>;

    virtual ~AnimationEventReceiver() = default;

    // Runs the handler of the event's name; false when this receiver has none.
    bool ReceiveAnimationEvent(const AnimationEvent& event) {
        for (const auto& [name, handler] : handlers_)
            if (name == event.functionName) {
                handler(event);
                return true;
            }
        return false;
    }

protected:
    void AddAnimationEvent(std::string name, Handler handler) {
        handlers_.emplace_back(std::move(name), std::move(handler));
    }
    void AddAnimationEvent(std::string name, std::function<void()> handler) {
        AddAnimationEvent(std::move(name),
                          [handler = std::move(handler)](const AnimationEvent&) { handler(); });
    }

private:
    std::vector<std::pair<std::string, Handler>> handlers_;
};

}  // namespace engine
