/*
 * Runs the engine against a small hidden window and hands tests the pixels it drew. A test fills
 * the scene through the Add helpers, calls Frame to draw it once, then picks pixels out of the
 * result with At and compares them with Near, using Background for a spot where nothing was drawn.
 * SetUp opens the front end on the app and TearDown closes it, so the fixture's helpers belong
 * between the two.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "engine/core/SceneObject.hpp"
#include "engine/math/Quaternion.hpp"
#include "engine/render/BuiltinMeshes.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Light.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/MeshFilter.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/RenderDevice.hpp"
#include "engine/render/RenderSettings.hpp"
#include "engine/render/Screen.hpp"
#include "engine/window/FrontEnd.hpp"
#include "tests/support/TestApp.hpp"

namespace window_test {

// In pixels, so the middle of the screen is at (80, 60).
inline constexpr int kWidth = 160;
inline constexpr int kHeight = 120;
inline constexpr engine::Color kBackground{0.1f, 0.2f, 0.6f, 1.0f};

// An app drawn into a small hidden window on SDL's offscreen driver (software OpenGL through EGL).
class WindowTest : public testing_support::AppTest {
protected:
    void SetUp() override {
        // SDL reads this variable when its video starts, so it must be set before Open; the 1
        // overwrites a value already in the environment.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        std::string error;
        engine::window::WindowSettings settings;
        settings.width = kWidth;
        settings.height = kHeight;
        settings.hidden = true;
        settings.vsync = false;
        frontEnd_ = engine::window::FrontEnd::Open(app(), settings, error);
        // A fatal failure here makes GoogleTest skip the test body, so frontEnd() is not called
        // there on a null pointer.
        ASSERT_NE(frontEnd_, nullptr) << error;
    }
    // The device leaves the app before the app goes.
    void TearDown() override {
        frontEnd_.reset();
        app_.reset();
    }

    engine::window::FrontEnd& frontEnd() { return *frontEnd_; }

    // Pumps the window's events, runs one frame and reads the screen it drew.
    engine::PixelBlock Frame() {
        // Events go first so the step that follows can see them, and the screen is read last so it
        // holds this frame's drawing.
        frontEnd_->PumpEvents();
        app().Step();
        return engine::RenderDevice::current()->ReadScreen();
    }

    // A solid-colour camera at the origin looking along +Z.
    engine::Camera& AddCamera(const engine::Color& background = kBackground, float depth = 0.0f) {
        auto& object = engine::SceneObject::Create("camera");
        auto& camera = object.AddComponent<engine::Camera>();
        camera.SetClearFlags(engine::CameraClearFlags::SolidColor);
        camera.SetBackgroundColor(background);
        camera.SetDepth(depth);
        return camera;
    }

    // A white directional light shining along +Z (straight at what the camera sees).
    void AddSun() {
        auto& object = engine::SceneObject::Create("sun");
        object.transform().SetRotation(engine::Euler(0.0f, 0.0f, 0.0f));
        auto& light = object.AddComponent<engine::Light>();
        light.SetType(engine::LightType::Directional);
    }

    engine::MeshRenderer& AddMesh(engine::PrimitiveMesh shape, const engine::Vector3& position,
                                  std::shared_ptr<engine::Material> material) {
        auto& object = engine::SceneObject::Create("mesh");
        object.transform().SetPosition(position);
        object.AddComponent<engine::MeshFilter>().SetSharedMesh(engine::BuiltinMesh(shape));
        auto& renderer = object.AddComponent<engine::MeshRenderer>();
        renderer.SetSharedMaterial(std::move(material));
        return renderer;
    }

    // Makes a new material on each call, so recolouring one mesh leaves the others as they were.
    static std::shared_ptr<engine::Material> Coloured(const engine::Color& color,
                                                      const char* shader = "Standard") {
        auto material = std::make_shared<engine::Material>(shader);
        material->SetColor(color);
        return material;
    }

private:
    std::unique_ptr<engine::window::FrontEnd> frontEnd_;
};

inline engine::Color32 At(const engine::PixelBlock& block, int x, int y) {
    // Pixels lie row after row: in a block 160 wide, (70, 60) is at 60 * 160 + 70 = 9670. The
    // index is not checked, so x and y must lie inside the block.
    return block.pixels[static_cast<size_t>(y) * static_cast<size_t>(block.width) + static_cast<size_t>(x)];
}

// Compares red, green and blue one by one and ignores alpha. With the default tolerance, reds of
// 100 and 102 match, while 100 and 103 do not.
inline bool Near(engine::Color32 a, engine::Color32 b, int tolerance = 2) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

// Fits only cameras left on the default background of AddCamera.
inline engine::Color32 Background() {
    return engine::ToColor32(kBackground);
}

}  // namespace window_test
