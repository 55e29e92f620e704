/*
 * Times whole frames over a large scene of renderers and over many particle systems, and
 * separately the encoding of one picture. The frame benchmarks build a scene, run untimed steps
 * and then time App::Step, so the figures include everything else a frame does.
 */
#include <benchmark/benchmark.h>

#include "bench/QuietOptions.hpp"
#include "engine/core/App.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/effects/ParticleSystem.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/ImageConversion.hpp"
#include "engine/render/MeshFilter.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/Texture2D.hpp"

namespace {

using bench::QuietOptions;

// One frame of two cameras culling 5,000 mesh renderers spread around them.
void BM_FrameCullingFiveThousandRenderers(benchmark::State& state) {
    engine::App app(QuietOptions());
    auto mesh = std::make_shared<engine::Mesh>("cube");
    // Two opposite corners of a unit cube are the only vertices given.
    mesh->SetVertices({{-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}});
    for (int i = 0; i < 5000; ++i) {
        engine::SceneObject& object = engine::SceneObject::Create("piece");
        // A grid of 100 columns and 50 rows, one unit apart: i = 250 gives column 50 and row 2, so
        // x = 0 and z = -23.
        object.transform().SetPosition(
            {static_cast<float>(i % 100) - 50.0f, 0.0f, static_cast<float>(i / 100) - 25.0f});
        object.AddComponent<engine::MeshFilter>().SetSharedMesh(mesh);
        object.AddComponent<engine::MeshRenderer>();
    }
    for (int i = 0; i < 2; ++i) engine::SceneObject::Create("camera").AddComponent<engine::Camera>();
    // One untimed step keeps the work of the first frame out of the result.
    app.Step();
    for (auto _ : state) app.Step();
    // 5,000 renderers times two cameras make 10,000 items per frame.
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_FrameCullingFiveThousandRenderers);

// One frame of 200 looping particle systems holding about 50 particles each.
void BM_FrameWithTwoHundredParticleSystems(benchmark::State& state) {
    engine::App app(QuietOptions());
    for (int i = 0; i < 200; ++i)
        engine::SceneObject::Create("effect").AddComponent<engine::ParticleSystem>();
    app.Step(200);
    for (auto _ : state) app.Step();
    state.SetItemsProcessed(state.iterations() * 200);
}
BENCHMARK(BM_FrameWithTwoHundredParticleSystems);

// The slot preview: a 256 × 256 picture encoded as JPEG at quality 70.
void BM_EncodePreviewJpeg(benchmark::State& state) {
    engine::App app(QuietOptions());
    engine::Texture2D picture(256, 256, engine::TextureFormat::ARGB32, false);
    // Dividing by 255 makes red and green run from exactly 0 to 1 across the picture, a smooth
    // gradient.
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x) picture.SetPixel(x, y, {x / 255.0f, y / 255.0f, 0.5f, 1.0f});
    for (auto _ : state) benchmark::DoNotOptimize(engine::EncodeToJPG(picture, 70));
}
BENCHMARK(BM_EncodePreviewJpeg);

}  // namespace
