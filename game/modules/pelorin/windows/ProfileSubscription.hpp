#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Object.hpp"

namespace Pelorin {

namespace Profile {
class z_ProfileService;
}

// One subscription to the profile service's change event; ends with it.
class ProfileSubscription {
public:
    ProfileSubscription() = default;
    ProfileSubscription(const ProfileSubscription&) = delete;
    ProfileSubscription& operator=(const ProfileSubscription&) = delete;
    ~ProfileSubscription() { Reset(); }

    // Replaces any earlier subscription; subscribes nothing without a profile service.
    void Subscribe(std::function<void()> onChanged);
    void Reset();

private:
    engine::Ref<Profile::z_ProfileService> profile_;
    uint64_t id_ = 0;
};

}  // namespace Pelorin
