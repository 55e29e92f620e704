#pragma once

#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/SceneObject.hpp"
#include "engine/math/Color.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/RenderDevice.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/window/FrontEnd.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "tests/apps/driftwood/BootedGameTest.hpp"

namespace booted_window {

inline constexpr int kWidth = 800;
inline constexpr int kHeight = 600;

// An object's screen rectangle in whole pixels from the bottom left, clipped to the screen.
struct PixelBox {
    int x0 = kWidth, y0 = kHeight, x1 = 0, y1 = 0;
    int centreX() const { return (x0 + x1) / 2; }
    int centreY() const { return (y0 + y1) / 2; }
};

inline PixelBox BoxOf(const engine::SceneObject& object) {
    PixelBox box;
    for (const auto& c : engine::ui::RectOf(object.transform()).GetWorldCorners()) {
        box.x0 = std::clamp(std::min(box.x0, static_cast<int>(c.x)), 0, kWidth);
        box.y0 = std::clamp(std::min(box.y0, static_cast<int>(c.y)), 0, kHeight);
        box.x1 = std::clamp(std::max(box.x1, static_cast<int>(c.x)), 0, kWidth);
        box.y1 = std::clamp(std::max(box.y1, static_cast<int>(c.y)), 0, kHeight);
    }
    return box;
}

inline bool Near(engine::Color32 a, engine::Color32 b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

// A hidden window of the size on SDL's offscreen driver, drawing for the app; null with `error` told
// when none opens.
inline std::unique_ptr<engine::window::FrontEnd> OpenHiddenWindow(engine::App& app, int width, int height,
                                                                  std::string& error) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    engine::window::WindowSettings settings;
    settings.width = width;
    settings.height = height;
    settings.hidden = true;
    settings.vsync = false;
    return engine::window::FrontEnd::Open(app, settings, error);
}

// Queues a left-button event (motion, press or release) at a point of the window given from its
// bottom left.
inline void PushMouse(engine::window::FrontEnd& frontEnd, Uint32 type, int x, int yFromBottom,
                      int windowHeight = kHeight) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.windowID = frontEnd.window().id();
        e.motion.x = x;
        e.motion.y = windowHeight - yFromBottom;
    } else {
        e.button.windowID = frontEnd.window().id();
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.button.x = x;
        e.button.y = windowHeight - yFromBottom;
    }
    SDL_PushEvent(&e);
}

// Queues a key going down or up.
inline void PushKey(engine::window::FrontEnd& frontEnd, SDL_Keycode key, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.windowID = frontEnd.window().id();
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.sym = key;
    e.key.keysym.scancode = SDL_GetScancodeFromKey(key);
    SDL_PushEvent(&e);
}

// The pixels within `radius` of where a world point shows on the camera's picture.
inline std::vector<engine::Color32> PatchAround(const engine::PixelBlock& screen,
                                                const engine::Camera& camera, const engine::Vector3& world,
                                                int radius) {
    std::vector<engine::Color32> patch;
    const engine::Vector3 at = camera.WorldToScreenPoint(world);
    for (int dy = -radius; dy <= radius; ++dy)
        for (int dx = -radius; dx <= radius; ++dx) {
            const int x = static_cast<int>(at.x) + dx;
            const int y = static_cast<int>(at.y) + dy;
            if (x < 0 || y < 0 || x >= screen.width || y >= screen.height) continue;
            patch.push_back(screen.pixels[static_cast<size_t>(y * screen.width + x)]);
        }
    return patch;
}

// How many pixels of two patches differ clearly.
inline int Differing(const std::vector<engine::Color32>& a, const std::vector<engine::Color32>& b) {
    int count = 0;
    for (size_t i = 0; i < a.size() && i < b.size(); ++i)
        if (std::abs(a[i].r - b[i].r) + std::abs(a[i].g - b[i].g) + std::abs(a[i].b - b[i].b) > 30) ++count;
    return count;
}

// The booted game at its main menu, drawn into a hidden window of the size on SDL's offscreen
// driver.
class HiddenWindowGameTest : public booted_test::BootedGameTest {
protected:
    explicit HiddenWindowGameTest(int width = kWidth, int height = kHeight)
        : width_(width), height_(height) {}
    void SetUp() override {
        std::string error;
        frontEnd_ = OpenHiddenWindow(app(), width_, height_, error);
        ASSERT_NE(frontEnd_, nullptr) << error;
        BootedGameTest::SetUp();
    }
    // The device leaves the app before the app goes.
    void TearDown() override {
        frontEnd_.reset();
        app_.reset();
    }
    // `count` frames with the window's events, then the picture.
    engine::PixelBlock Frames(int count) {
        for (int i = 0; i < count; ++i) {
            frontEnd_->PumpEvents();
            app().Step();
        }
        return engine::RenderDevice::current()->ReadScreen();
    }
    // A left-button event (motion, press or release) at the middle of the box, then a frame.
    void Mouse(Uint32 type, const PixelBox& box) {
        PushMouse(*frontEnd_, type, box.centreX(), box.centreY(), height_);
        Frames(1);
    }
    // A left click in the middle of the object, moved to, pressed and released in separate frames.
    void Click(const engine::SceneObject& object) {
        const PixelBox box = BoxOf(object);
        for (const Uint32 type : {SDL_MOUSEMOTION, SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) Mouse(type, box);
    }
    // A key going down or up, then a frame.
    void Key(SDL_Keycode key, bool down) {
        PushKey(*frontEnd_, key, down);
        Frames(1);
    }

    std::unique_ptr<engine::window::FrontEnd> frontEnd_;

private:
    int width_;
    int height_;
};

// The booted game at its main menu, in a small hidden window on SDL's offscreen driver, used as a
// player would.
class BootedWindowFixture : public HiddenWindowGameTest {
protected:
    void SetUp() override {
        HiddenWindowGameTest::SetUp();
        if (HasFatalFailure()) return;
        Step();
    }

    static bool MenuOpen() { return BaseUIManager::Instance() && IsOpen(Ui().MainMenuWindow); }

    // One frame with the window's events, then the picture.
    engine::PixelBlock Step() { return Frames(1); }

    void Push(SDL_Event& e) {
        SDL_PushEvent(&e);
        Step();
    }
};

}  // namespace booted_window
