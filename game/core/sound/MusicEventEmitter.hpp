#pragma once

#include <string>

#include "engine/audio/EventEmitter.hpp"

// Starts the sound service's shared instance of `eventPath` at `PlayEvent` (unless it already
// plays) and stops it with fade-out at `StopEvent`.
class MusicEventEmitter : public engine::EventHandler {
public:
    engine::EmitterGameEvent PlayEvent = engine::EmitterGameEvent::None;
    engine::EmitterGameEvent StopEvent = engine::EmitterGameEvent::None;
    std::string eventPath;
    bool isQuitting = false;

protected:
    void HandleGameEvent(engine::EmitterGameEvent gameEvent) override;
    void OnApplicationQuit() override { isQuitting = true; }
    // The destroy moment counts only while the application is not quitting.
    void OnDestroy() override;
};
