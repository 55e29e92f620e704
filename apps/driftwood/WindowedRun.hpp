#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "engine/render/RenderDevice.hpp"
#include "engine/window/FrontEnd.hpp"
#include "engine/window/audio/AudioDevice.hpp"

namespace engine {
class App;
}

namespace driftwood {

// The game's run in a window: events before each frame, the frame shown after it, frames paced
// by the display's vertical blank while the quality settings ask for it and the driver gives it,
// else by the target frame rate, and the last frame kept for a screenshot when one is asked for.
// The sound system plays through the computer's audio output while there is one.
class WindowedRun {
public:
    ~WindowedRun();

    // Null with the reason when no window can be opened. `unthrottled`: frames follow each other as
    // fast as they are drawn (the software renderer on all its threads), and the frame rate is
    // logged each second.
    static std::unique_ptr<WindowedRun> Open(engine::App& app, bool keepLastFrame, bool unthrottled,
                                             std::string& error);

    // Handles the window's events; false once the window was closed. `realTime`: the frame's
    // simulated time follows the clock.
    bool BeginFrame(bool realTime);
    // Shows the frame drawn; `realTime` waits for the next frame's turn.
    void EndFrame(bool realTime);
    // Writes the last frame shown as PNG; false (with the reason) when that fails.
    bool WriteLastFrame(const std::string& file, std::string& error) const;
    // Null when the game runs silent.
    const engine::window::AudioDevice* audio() const { return audio_.get(); }

private:
    WindowedRun(engine::App& app, std::unique_ptr<engine::window::FrontEnd> frontEnd, bool keepLastFrame,
                bool unthrottled);
    // Logs the frame rate once a second has passed since the count began.
    void CountFrame();

    engine::App& app_;
    std::unique_ptr<engine::window::FrontEnd> frontEnd_;
    std::unique_ptr<engine::window::AudioDevice> audio_;
    bool keepLastFrame_;
    bool vsyncWanted_ = true;  // what the window was last asked for
    bool unthrottled_;
    int framesCounted_ = 0;  // since `countStart_`, when unthrottled
    std::chrono::steady_clock::time_point countStart_;
    std::optional<engine::PixelBlock> lastFrame_;
    std::chrono::steady_clock::time_point frameStart_;
    std::chrono::steady_clock::time_point nextFrame_;
};

}  // namespace driftwood
