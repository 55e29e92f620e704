/*
 * Doubles the wait per attempt up to the cap: delays of 3 and 15 seconds give 3, 6, 12, 15, 15.
 */
#include "engine/net/eventsocket/ReconnectSchedule.hpp"

#include <algorithm>

namespace engine::eventsocket {

float ReconnectSchedule::DelayBefore(int attempt) const {
    float wait = delay;
    for (int i = 1; i < attempt && wait < delayMax; ++i) wait *= 2.0f;
    return std::min(wait, delayMax);
}

}  // namespace engine::eventsocket
