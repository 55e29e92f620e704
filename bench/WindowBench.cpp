/*
 * Times complete drawn frames in a hidden window, first for a synthetic raft with an interface,
 * then for the booted game in two scenes. OpenHiddenWindow serves all of them and reports failure
 * through a null result and a text, which skips the benchmark. Each timed frame pumps events,
 * steps the app and waits for OpenGL to finish. The window's front end uses the app, so it has to
 * be destroyed before it.
 */
#include <benchmark/benchmark.h>

#include <epoxy/gl.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include "bench/BootedGame.hpp"

#include "engine/core/App.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/math/Quaternion.hpp"
#include "engine/render/BuiltinMeshes.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Light.hpp"
#include "engine/render/MeshFilter.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "engine/window/FrontEnd.hpp"

namespace {

// A square raft of box pieces under a camera looking down at it, with a sun.
void BuildRaft(int pieces) {
    auto wood = std::make_shared<engine::Material>("Standard");
    wood->SetColor({0.55f, 0.38f, 0.2f, 1.0f});
    const auto box = engine::BuiltinMesh(engine::PrimitiveMesh::Box);
    // The smallest square that holds all pieces: 500 gives side 23, as 22 * 22 is 484 and 23 * 23
    // is 529. The last row may be partly empty; here it holds 16 pieces.
    int side = 1;
    while (side * side < pieces) ++side;
    for (int i = 0; i < pieces; ++i) {
        auto& piece = engine::SceneObject::Create("piece");
        piece.transform().SetPosition(
            {static_cast<float>(i % side) - side * 0.5f, 0.0f, static_cast<float>(i / side) - side * 0.5f});
        piece.transform().SetLocalScale({0.95f, 0.2f, 0.95f});
        piece.AddComponent<engine::MeshFilter>().SetSharedMesh(box);
        piece.AddComponent<engine::MeshRenderer>().SetSharedMaterial(wood);
    }
    auto& camera = engine::SceneObject::Create("camera");
    // Height and distance are equal, so a 45 degree pitch aims at the origin, the middle of the
    // raft, whatever its size. Side 23 puts the camera 18.4 up and 18.4 back.
    camera.transform().SetPosition({0.0f, side * 0.8f, -side * 0.8f});
    camera.transform().SetRotation(engine::Euler(45.0f, 0.0f, 0.0f));
    auto& view = camera.AddComponent<engine::Camera>();
    view.SetClearFlags(engine::CameraClearFlags::SolidColor);
    view.SetBackgroundColor({0.1f, 0.3f, 0.5f, 1.0f});
    auto& sun = engine::SceneObject::Create("sun");
    sun.transform().SetRotation(engine::Euler(50.0f, 30.0f, 0.0f));
    sun.AddComponent<engine::Light>().SetType(engine::LightType::Directional);
}

// A main-menu-like interface: a panel, six buttons with labels.
void BuildInterface() {
    auto& canvas = engine::ui::CreateUiObject("Canvas").AddComponent<engine::ui::Canvas>();
    auto& panel = engine::ui::CreateUiObject("Panel", &canvas.rectTransform());
    engine::ui::RectOf(panel).SetSizeDelta({300.0f, 320.0f});
    panel.AddComponent<engine::ui::Image>().SetColor({0.0f, 0.0f, 0.0f, 0.5f});
    for (int i = 0; i < 6; ++i) {
        auto& button = engine::ui::CreateUiObject("Button", &engine::ui::RectOf(panel));
        engine::ui::RectOf(button).SetSizeDelta({240.0f, 40.0f});
        // Offsets run from 120 down to -120 in steps of 48, evenly around zero. With buttons 40
        // high, that leaves gaps of 8.
        engine::ui::RectOf(button).SetAnchoredPosition({0.0f, 120.0f - 48.0f * static_cast<float>(i)});
        button.AddComponent<engine::ui::Image>().SetColor({0.8f, 0.8f, 0.8f, 1.0f});
        auto& label = engine::ui::CreateUiObject("Label", &engine::ui::RectOf(button));
        engine::ui::RectOf(label).SetSizeDelta({240.0f, 40.0f});
        auto& text = label.AddComponent<engine::ui::Text>();
        text.SetText("Menu entry " + std::to_string(i + 1));
        text.SetFontSize(20);
        text.SetAlignment(engine::ui::TextAnchor::MiddleCenter);
        text.SetColor({0.1f, 0.1f, 0.1f, 1.0f});
    }
}

// A hidden window of 1280 × 720 on SDL's offscreen driver (the software renderer), drawing as fast as
// it can; null with the reason when none opens.
std::unique_ptr<engine::window::FrontEnd> OpenHiddenWindow(engine::App& app, std::string& error) {
    // The last argument, 0, keeps a value already in the environment, so a run can pick another
    // video driver. The variable has to be set before Open, because SDL reads it when its video
    // starts.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    engine::window::WindowSettings settings;
    settings.hidden = true;
    // Waiting for the display's refresh would cap the frame rate and hide the real cost of a
    // frame.
    settings.vsync = false;
    return engine::window::FrontEnd::Open(app, settings, error);
}

// Frames per second on the software renderer (SDL's offscreen driver) at 1280 × 720, and draw
// calls per frame, for a raft of the given number of pieces with the interface on top.
void BM_WindowFrameRaftWithInterface(benchmark::State& state) {
    engine::AppOptions options;
    options.logToStderr = false;
    engine::App app(options);
    std::string error;
    auto frontEnd = OpenHiddenWindow(app, error);
    // The return is needed as well as the skip, because everything below uses the front end.
    if (!frontEnd) {
        state.SkipWithError(error.c_str());
        return;
    }
    BuildRaft(static_cast<int>(state.range(0)));
    BuildInterface();
    // Two untimed frames run first, so first-frame work stays out of the measurement.
    app.Step(2);
    for (auto _ : state) {
        frontEnd->PumpEvents();
        app.Step();
        // Blocks until OpenGL has completed the frame. Without it an iteration could end with
        // drawing still queued, and its cost would be missed or land in a later frame.
        glFinish();
    }
    // kIsRate divides the iteration count by the elapsed time, which is wall time here because of
    // UseRealTime.
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    // Holds the count of the last frame only, not an average, and has to be read before the front
    // end is reset.
    state.counters["draw_calls"] = frontEnd->device().drawCallsLastFrame();
    frontEnd.reset();
}
// Each Arg is a raft size read through state.range(0). Real time also counts waiting and work done
// on other threads, which the main thread's CPU time would leave out.
BENCHMARK(BM_WindowFrameRaftWithInterface)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond)->UseRealTime();

// Frames per second of the booted game in the window, in the scene `reach` brings it to.
void TimeBootedWindow(benchmark::State& state, const std::function<const char*(bench::BootedGame&)>& reach) {
    bench::BootedGame game;
    if (const char* missing = reach(game)) {
        state.SkipWithError(missing);
        return;
    }
    std::string error;
    auto frontEnd = OpenHiddenWindow(game.app(), error);
    if (!frontEnd) {
        state.SkipWithError(error.c_str());
        return;
    }
    game.app().Step(2);
    for (auto _ : state) {
        frontEnd->PumpEvents();
        game.app().Step();
        glFinish();
    }
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["draw_calls"] = frontEnd->device().drawCallsLastFrame();
    frontEnd.reset();  // the device leaves before the app
}

void BM_WindowBootedMainMenu(benchmark::State& state) {
    TimeBootedWindow(state, [](bench::BootedGame& game) {
        return game.AtMainMenu() ? nullptr : "the main menu did not open";
    });
    state.SetLabel("target >= 60 fps");
}
BENCHMARK(BM_WindowBootedMainMenu)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_WindowBootedOnBigRaft(benchmark::State& state) {
    // OnBigRaft's own result is passed on unchanged, so it has to follow the same convention: null
    // for success, a reason otherwise.
    TimeBootedWindow(state, [](bench::BootedGame& game) { return game.OnBigRaft(); });
    state.SetLabel("500 floors, 3 sharks, 5 players; target >= 30 fps");
}
BENCHMARK(BM_WindowBootedOnBigRaft)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
