#pragma once

#include <deque>

#include "engine/core/Component.hpp"

// Logs the latest frame timings every frame: "num:" and how many were read, then each frame's GPU
// and CPU time in milliseconds, the newest first. The timings are taken from the frame clock: the
// CPU time is the frame's real duration; the headless renderer draws nothing, so the GPU time is 0.
class z_FrameTimingDebug : public engine::Behaviour {
public:
    static constexpr size_t kLatestFrames = 5;

protected:
    void Update() override;

private:
    struct FrameTiming {
        double gpuFrameTime = 0.0;
        double cpuFrameTime = 0.0;
    };

    void CaptureFrameTimings();

    std::deque<FrameTiming> latest_;
};
