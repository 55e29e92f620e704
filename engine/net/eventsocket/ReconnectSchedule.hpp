#pragma once

namespace engine::eventsocket {

// How a lost connection is tried again: up to `attempts` tries, the first after `delay` seconds,
// each later one after twice the one before, never more than `delayMax`; no jitter.
struct ReconnectSchedule {
    bool enabled = true;
    int attempts = 10;
    float delay = 3.0f;
    float delayMax = 15.0f;

    // The wait before the attempt numbered from 1.
    float DelayBefore(int attempt) const;
};

}  // namespace engine::eventsocket
