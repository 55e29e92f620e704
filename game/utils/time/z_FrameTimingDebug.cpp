/*
 * Takes one timing per Update from the unscaled frame clock, puts it at the front of a short queue
 * and logs the whole queue again.
 */
#include "game/utils/time/z_FrameTimingDebug.hpp"

#include <charconv>
#include <string>

#include "engine/core/App.hpp"
#include "engine/core/Log.hpp"

namespace {

// The shortest decimal text that reads back to the value.
std::string Decimal(double value) {
    // The shortest form of a double takes at most 24 characters, so to_chars cannot run out of
    // room.
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    return std::string(buffer, end);
}

}  // namespace

void z_FrameTimingDebug::CaptureFrameTimings() {
    const double frameMilliseconds = engine::App::Current().time().unscaledDeltaTime() * 1000.0;
    latest_.push_front(FrameTiming{0.0, frameMilliseconds});
    // One entry came in, so dropping one from the back restores the limit.
    if (latest_.size() > kLatestFrames) latest_.pop_back();
}

void z_FrameTimingDebug::Update() {
    CaptureFrameTimings();
    engine::LogInfo("num:" + std::to_string(latest_.size()));
    for (size_t i = 0; i < latest_.size(); ++i) {
        const std::string index = std::to_string(i);
        engine::LogInfo("GPU[" + index + "]\uFF1A" + Decimal(latest_[i].gpuFrameTime));
        engine::LogInfo("\u0421PU[" + index + "]\uFF1A" + Decimal(latest_[i].cpuFrameTime));
    }
}
