#pragma once

#include <cstdint>

namespace engine {

// The app's clock. Headless runs advance a fixed simulated frame time, which is also the real
// clock, so every run is deterministic.
class Time {
public:
    float time() const { return inFixedStep_ ? fixedTime_ : time_; }
    float deltaTime() const { return inFixedStep_ ? fixedDeltaTime_ : deltaTime_; }
    // The frame time smoothed over recent frames; the first frame's own time at first.
    float smoothDeltaTime() const { return smoothDeltaTime_; }
    float unscaledTime() const { return unscaledTime_; }
    float unscaledDeltaTime() const { return unscaledDeltaTime_; }
    float timeScale() const { return timeScale_; }
    void SetTimeScale(float scale) { timeScale_ = scale < 0.0f ? 0.0f : scale; }
    float fixedDeltaTime() const { return fixedDeltaTime_; }
    void SetFixedDeltaTime(float step) { fixedDeltaTime_ = step > 0.0f ? step : fixedDeltaTime_; }
    float fixedTime() const { return fixedTime_; }
    float maximumDeltaTime() const { return maximumDeltaTime_; }
    int32_t frameCount() const { return frameCount_; }
    float realtimeSinceStartup() const { return static_cast<float>(realtime_); }
    double realtimeSinceStartupAsDouble() const { return realtime_; }
    bool inFixedTimeStep() const { return inFixedStep_; }

private:
    friend class App;

    float time_ = 0.0f;
    float deltaTime_ = 0.0f;
    float smoothDeltaTime_ = 0.0f;
    float unscaledTime_ = 0.0f;
    float unscaledDeltaTime_ = 0.0f;
    float timeScale_ = 1.0f;
    float fixedDeltaTime_ = 0.02f;
    float fixedTime_ = 0.0f;
    float maximumDeltaTime_ = 1.0f / 3.0f;
    double realtime_ = 0.0;
    double fixedAccumulator_ = 0.0;
    int32_t frameCount_ = 0;
    bool inFixedStep_ = false;
};

}  // namespace engine
