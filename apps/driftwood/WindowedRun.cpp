/*
 * Wraps each game step in the work a window needs. BeginFrame pumps events and, in real time, sets
 * the simulated time from the clock; the caller then steps the app, and EndFrame keeps a copy if
 * asked, presents the picture and paces the loop. Pacing has three forms: no waiting when
 * unthrottled or limited by a frame count, a cap just above the display's rate under vsync, and a
 * plain frame rate otherwise. The app is held by reference and must outlive the object.
 */
#include "WindowedRun.hpp"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <thread>

#include "content/audio/GeneratedSounds.hpp"
#include "engine/audio/SoundSystem.hpp"
#include "engine/core/App.hpp"
#include "engine/core/Log.hpp"
#include "engine/render/ImageConversion.hpp"
#include "engine/render/QualitySettings.hpp"
#include "engine/render/Texture2D.hpp"
#include "engine/storage/Files.hpp"

namespace driftwood {
namespace {

constexpr int kDefaultFrameRate = 60;
// Some drivers (software ones) report the vertical blank and do not wait for it. Frames are then
// also held to a little over the display's rate, which never delays a swap that does wait.
constexpr double kVsyncHeadroom = 1.25;
// Simulated time per frame stays within these, so a stall does not jump the game ahead.
constexpr double kShortestFrame = 1.0 / 240.0;
constexpr double kLongestFrame = 0.1;
// A paced frame leaves the software renderer time to draw on one thread; each further thread adds
// CPU time for handing tiles between processors, not pictures.
constexpr int kPacedSoftwareRasterThreads = 1;

// SDL's drivers that draw nowhere, used without a display unless SDL_VIDEODRIVER asks for them.
bool ShowsOnADisplay() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver) return false;
    const std::string_view name(driver);
    if (name != "offscreen" && name != "dummy" && name != "evdev") return true;
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    // The variable may hold a comma-separated list of drivers, hence a search for the name rather
    // than a comparison: "x11,dummy" counts as asking for dummy.
    return asked && std::string_view(asked).find(name) != std::string_view::npos;
}

}  // namespace

std::unique_ptr<WindowedRun> WindowedRun::Open(engine::App& app, bool keepLastFrame, bool unthrottled,
                                               std::string& error) {
    engine::window::WindowSettings settings;
    settings.title = app.application().productName;
    if (!unthrottled) settings.softwareRasterThreads = kPacedSoftwareRasterThreads;
    auto frontEnd = engine::window::FrontEnd::Open(app, settings, error);
    if (!frontEnd) return nullptr;
    // Tested after the front end opens, because SDL names its driver only once video is
    // initialised. Returning null here also destroys the front end just opened.
    if (!ShowsOnADisplay()) {
        error = std::string("no display: SDL fell back to its '") + SDL_GetCurrentVideoDriver() +
                "' video driver, which shows nothing";
        return nullptr;
    }
    return std::unique_ptr<WindowedRun>(
        new WindowedRun(app, std::move(frontEnd), keepLastFrame, unthrottled));
}

// Members are initialised in the order the class declares them, so frameStart_ must stay declared
// before nextFrame_, which copies it. A missing audio device is no error: the sound system simply
// gets no backend from here.
WindowedRun::WindowedRun(engine::App& app, std::unique_ptr<engine::window::FrontEnd> frontEnd,
                         bool keepLastFrame, bool unthrottled)
    : app_(app),
      frontEnd_(std::move(frontEnd)),
      audio_(engine::window::AudioDevice::Open(std::make_shared<content::GeneratedSounds>())),
      keepLastFrame_(keepLastFrame),
      unthrottled_(unthrottled),
      frameStart_(std::chrono::steady_clock::now()),
      nextFrame_(frameStart_) {
    if (audio_) app_.statics().Get<engine::SoundSystem>().SetBackend(audio_->backend());
}

// The body runs before the members are destroyed, so the sound system lets go of the backend while
// the audio device still exists.
WindowedRun::~WindowedRun() {
    if (audio_) app_.statics().Get<engine::SoundSystem>().SetBackend(nullptr);
}

bool WindowedRun::BeginFrame(bool realTime) {
    frontEnd_->PumpEvents();
    if (frontEnd_->closeRequested()) return false;
    if (realTime) {
        const auto now = std::chrono::steady_clock::now();
        const double elapsed = std::chrono::duration<double>(now - frameStart_).count();
        // Elapsed time runs from one BeginFrame to the next. A two-second stall advances the game
        // by 0.1 s, and a 1 ms frame counts as 1/240 s.
        app_.SetFrameDeltaTime(static_cast<float>(std::clamp(elapsed, kShortestFrame, kLongestFrame)));
        frameStart_ = now;
    }
    return true;
}

void WindowedRun::EndFrame(bool realTime) {
    // Copied on each frame, since nothing here knows which one will be the last, and before
    // Present hands the picture over.
    if (keepLastFrame_) lastFrame_ = engine::RenderDevice::current()->ReadScreen();
    engine::window::Window& window = frontEnd_->window();
    const bool vsyncWanted = !unthrottled_ && engine::QualitySettings::current().vSyncCount > 0;
    // The window is told only about changes. vsyncWanted_ starts true, so an unthrottled run
    // switches vsync off at its first frame, and a later change of the quality setting takes
    // effect at the next EndFrame.
    if (vsyncWanted != vsyncWanted_) {
        vsyncWanted_ = vsyncWanted;
        window.SetVsync(vsyncWanted);
    }
    frontEnd_->Present();
    if (unthrottled_) {
        CountFrame();
        return;
    }
    if (!realTime) return;
    // At 60 Hz under vsync the cap is 75 frames a second, or 13.3 ms, shorter than the 16.7 ms of
    // a swap that waits. Without vsync a positive target frame rate is used, else 60.
    const double rate = window.vsyncActive()                     ? window.refreshRate() * kVsyncHeadroom
                        : app_.application().targetFrameRate > 0 ? app_.application().targetFrameRate
                                                                 : kDefaultFrameRate;
    // The schedule may lag the clock by at most 100 ms. Without that bound, a five-second stall at
    // 60 frames a second would be followed by about 300 frames with no wait between them.
    nextFrame_ = std::max(nextFrame_ + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                           std::chrono::duration<double>(1.0 / rate)),
                          std::chrono::steady_clock::now() - std::chrono::milliseconds(100));
    std::this_thread::sleep_until(nextFrame_);
}

// The first call only starts the clock, so n calls span n - 1 frames. Calls at 0, 0.5 and 1.0 s
// give a count of 3 and log 2.0 fps. The count then restarts at 1, because the frame that closes
// one span opens the next.
void WindowedRun::CountFrame() {
    const auto now = std::chrono::steady_clock::now();
    if (framesCounted_++ == 0) countStart_ = now;
    const double seconds = std::chrono::duration<double>(now - countStart_).count();
    if (seconds < 1.0) return;
    char rate[32];
    std::snprintf(rate, sizeof rate, "%.1f", (framesCounted_ - 1) / seconds);
    engine::LogInfo(std::string("Frame rate: ") + rate + " fps, " +
                    std::to_string(frontEnd_->device().drawCallsLastFrame()) + " draw calls a frame");
    framesCounted_ = 1;
    countStart_ = now;
}

bool WindowedRun::WriteLastFrame(const std::string& file, std::string& error) const {
    // Empty when the run was opened without keepLastFrame or ended before its first EndFrame.
    if (!lastFrame_) {
        error = "no frame was drawn";
        return false;
    }
    engine::Texture2D picture(lastFrame_->width, lastFrame_->height, engine::TextureFormat::RGB24, false);
    std::vector<engine::Color32> pixels = lastFrame_->pixels;
    for (engine::Color32& p : pixels) p.a = 255;  // the window shows no transparency
    picture.SetPixels32(pixels);
    const std::vector<uint8_t> png = engine::EncodeToPNG(picture);
    return engine::files::WriteAllBytes(file, png, &error);
}

}  // namespace driftwood
