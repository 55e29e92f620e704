/*
 * Keeps recent frame rates in a ring buffer and works out the average, lowest and highest from the
 * whole buffer after each measured frame. Update passes the unscaled frame time to Measure while
 * the meter is on, so slow motion or a paused time scale doesn't change the result.
 */
#include "game/utils/debug/FPSMeterContoller.hpp"

#include <algorithm>

#include "engine/core/App.hpp"

const std::array<std::string, 100>& FPSMeterContoller::stringsFrom00To99() {
    // Built once, on the first call; entry 7 is "07" and entry 42 is "42".
    static const std::array<std::string, 100> strings = [] {
        std::array<std::string, 100> texts;
        for (int i = 0; i < 100; ++i)
            texts[i] = std::string{static_cast<char>('0' + i / 10), static_cast<char>('0' + i % 10)};
        return texts;
    }();
    return strings;
}

void FPSMeterContoller::Update() {
    if (isActive) Measure(engine::App::Current().time().unscaledDeltaTime());
}

void FPSMeterContoller::Measure(float unscaledDeltaTime) {
    // Covers the first call and a later change of frameRange: the history restarts with zeros. A
    // range below 1 becomes 1, which keeps the index and the division below valid.
    if (fpsBuffer.empty() || fpsBuffer.size() != static_cast<size_t>(frameRange)) {
        frameRange = std::max(frameRange, 1);
        fpsBuffer.assign(static_cast<size_t>(frameRange), 0);
        fpsBufferIndex = 0;
    }
    // 1 / 0 has no whole number, nor has a rate beyond the integers.
    if (!(unscaledDeltaTime > 0.0f)) return;
    const float rate = 1.0f / unscaledDeltaTime;
    constexpr float kHighest = 2147483520.0f;  // the largest float below 2^31
    // The cap comes before the cast because converting a float too large for the integer is
    // undefined. The cast drops the fraction: 0.016 s is a rate of about 62.5, stored as 62.
    fpsBuffer[static_cast<size_t>(fpsBufferIndex)] = static_cast<int32_t>(std::min(rate, kHighest));
    if (++fpsBufferIndex >= frameRange) fpsBufferIndex = 0;

    // Several rates near the cap would overflow a 32-bit sum.
    int64_t sum = 0;
    int32_t lowest = 999999;
    int32_t highest = 0;
    for (const int32_t fps : fpsBuffer) {
        sum += fps;
        lowest = std::min(lowest, fps);
        highest = std::max(highest, fps);
    }
    lowestFps_ = lowest;
    highestFps_ = highest;
    // Entries not yet filled count as zeros: with a range of 60, one frame at 60 gives an average
    // of 1 and a lowest of 0.
    averageFps_ = static_cast<int32_t>(sum / frameRange);
}
