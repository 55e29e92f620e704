#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Object.hpp"

namespace Pelorin {
class z_Pelorin;
}

// The backend client's online flag, as the interface components that follow it see it.
namespace OnlineFlag {

// False without a client.
bool IsOnline();

// One subscription to the flag's changes on the client of the moment it was made; ends with it.
class Subscription {
public:
    Subscription() = default;
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Reset(); }

    // Replaces any earlier subscription; subscribes nothing without a client.
    void Subscribe(std::function<void(bool)> onChanged);
    void Reset();

private:
    engine::Ref<Pelorin::z_Pelorin> client_;
    uint64_t id_ = 0;
};

}  // namespace OnlineFlag
