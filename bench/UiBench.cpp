#include <benchmark/benchmark.h>

#include "bench/QuietOptions.hpp"
#include "engine/core/App.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/input/ScriptedInput.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/LayoutGroup.hpp"
#include "engine/ui/LayoutRebuilder.hpp"
#include "engine/ui/Raycast.hpp"
#include "engine/ui/Text.hpp"

namespace {

using namespace engine::ui;

using bench::QuietOptions;

// A canvas of 100 windows, each a column of 20 labelled rows.
RectTransform& BuildWindows() {
    auto& canvasObject = CreateUiObject("Canvas");
    canvasObject.AddComponent<Canvas>();
    engine::SceneObject::Create("EventSystem").AddComponent<EventSystem>();
    RectTransform& root = RectOf(canvasObject);
    for (int w = 0; w < 100; ++w) {
        auto& window = CreateUiObject("Window", &root);
        window.AddComponent<Image>();
        window.AddComponent<VerticalLayoutGroup>();
        RectOf(window).SetSizeDelta({400.0f, 600.0f});
        for (int r = 0; r < 20; ++r) {
            auto& row = CreateUiObject("Row", &RectOf(window));
            row.AddComponent<Image>();
            CreateUiObject("Label", &RectOf(row)).AddComponent<Text>().SetText("Row label");
        }
    }
    return root;
}

// Hit-testing a point over every window, as the event system does when a pointer moves.
void BM_RaycastThroughHundredWindows(benchmark::State& state) {
    engine::App app(QuietOptions());
    BuildWindows();
    app.Step();
    for (auto _ : state) benchmark::DoNotOptimize(RaycastAll({960.0f, 540.0f}));
}
BENCHMARK(BM_RaycastThroughHundredWindows);

// A frame over the windows with the mouse still: the event system keeps its last hit.
void BM_FrameWithStillPointer(benchmark::State& state) {
    engine::App app(QuietOptions());
    BuildWindows();
    engine::ScriptedInput::MoveMouse({960.0f, 540.0f});
    app.Step(2);
    for (auto _ : state) app.Step();
    state.SetLabel("target: no hit test, so about BM_FrameWithMovingPointer less one raycast");
}
BENCHMARK(BM_FrameWithStillPointer);

// The same with the mouse moving a pixel each frame: one hit test per frame.
void BM_FrameWithMovingPointer(benchmark::State& state) {
    engine::App app(QuietOptions());
    BuildWindows();
    app.Step();
    float x = 900.0f;
    for (auto _ : state) {
        x = x < 1000.0f ? x + 1.0f : 900.0f;
        engine::ScriptedInput::MoveMouse({x, 540.0f});
        app.Step();
    }
}
BENCHMARK(BM_FrameWithMovingPointer);

// A full layout rebuild of the 100 windows, text measured with the glyph metrics.
void BM_RebuildHundredWindowLayouts(benchmark::State& state) {
    engine::App app(QuietOptions());
    RectTransform& root = BuildWindows();
    app.Step();
    for (auto _ : state) ForceRebuildLayoutImmediate(root);
}
BENCHMARK(BM_RebuildHundredWindowLayouts);

}  // namespace
