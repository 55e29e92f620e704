#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "game/utils/singletons/Singleton.hpp"

// Measures the frame rate every frame, once the game manager has switched it on, and keeps the
// average, highest and lowest of the last `frameRange` frames.
class FPSMeterContoller : public Torvane::Utils::Singleton<FPSMeterContoller> {
public:
    // "00" to "99", so the readout formats no number.
    static const std::array<std::string, 100>& stringsFrom00To99();

    int32_t frameRange = 60;
    std::vector<int32_t> fpsBuffer;
    int32_t fpsBufferIndex = 0;
    bool isActive = false;

    int32_t AverageFPS() const { return averageFps_; }
    int32_t HighestFPS() const { return highestFps_; }
    int32_t LowestFPS() const { return lowestFps_; }

    // Switches the meter on for good.
    void OnGameManagerAwake() { isActive = true; }

    // One frame of `unscaledDeltaTime` seconds; a frame without time is not measured.
    void Measure(float unscaledDeltaTime);

protected:
    void Update() override;

private:
    int32_t averageFps_ = 0;
    int32_t highestFps_ = 0;
    int32_t lowestFps_ = 0;
};
