#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/App.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/physics/Colliders.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/physics/Rigidbody.hpp"

namespace {

using engine::Vector3;

engine::AppOptions QuietOptions() {
    engine::AppOptions options;
    options.logToStderr = false;
    return options;
}

// A raft of floor boxes of 1.5 m, 40 pieces wide.
std::vector<engine::BoxCollider*> BuildRaft(int64_t count) {
    std::vector<engine::BoxCollider*> boxes;
    for (int x = 0; x < 40; ++x)
        for (int z = 0; z < count / 40; ++z) {
            engine::SceneObject& piece = engine::SceneObject::Create("floor");
            piece.transform().SetPosition({x * 1.5f, 0.0f, z * 1.5f});
            auto& box = piece.AddComponent<engine::BoxCollider>();
            box.SetSize({1.5f, 0.2f, 1.5f});
            boxes.push_back(&box);
        }
    return boxes;
}

// Rays straight down at points spread over the first 2,000 pieces.
Vector3 RayOrigin(int i) {
    return {static_cast<float>(i * 7 % 60), 5.0f, static_cast<float>(i * 13 % 75)};
}

void BM_RaycastRaft(benchmark::State& state) {
    engine::App app(QuietOptions());
    BuildRaft(state.range(0));
    engine::RaycastHit hit;
    int i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(engine::Physics::Raycast(RayOrigin(i++), engine::vec3::down, hit, 10.0f));
    }
}
BENCHMARK(BM_RaycastRaft)->Arg(500)->Arg(2000)->Arg(8000);

// The world shapes of the boxes, for the brute-force comparisons.
template <class Boxes>
std::vector<engine::geometry::WorldShape> WorldShapes(const Boxes& boxes) {
    std::vector<engine::geometry::WorldShape> shapes;
    for (const auto* box : boxes) shapes.push_back(box->ComputeWorldShape());
    return shapes;
}

// The same rays tested against every collider in turn.
void BM_RaycastRaftBruteForce(benchmark::State& state) {
    engine::App app(QuietOptions());
    const std::vector<engine::geometry::WorldShape> shapes = WorldShapes(BuildRaft(state.range(0)));
    int i = 0;
    for (auto _ : state) {
        const Vector3 origin = RayOrigin(i++);
        float nearest = 10.0f;
        for (const auto& shape : shapes) {
            engine::geometry::RayResult result;
            if (engine::geometry::RayCast(shape.convex, origin, engine::vec3::down, nearest, 0.0f, result) &&
                !result.inside)
                nearest = result.distance;
        }
        benchmark::DoNotOptimize(nearest);
    }
}
BENCHMARK(BM_RaycastRaftBruteForce)->Arg(500)->Arg(2000)->Arg(8000);

void BM_OverlapSphereRaft(benchmark::State& state) {
    engine::App app(QuietOptions());
    BuildRaft(state.range(0));
    std::array<engine::Collider*, 50> buffer{};
    int i = 0;
    for (auto _ : state) {
        Vector3 centre = RayOrigin(i++);
        centre.y = 0.5f;
        benchmark::DoNotOptimize(engine::Physics::OverlapSphereNonAlloc(centre, 1.5f, buffer));
    }
}
BENCHMARK(BM_OverlapSphereRaft)->Arg(500)->Arg(2000)->Arg(8000);

void BM_OverlapSphereRaftBruteForce(benchmark::State& state) {
    engine::App app(QuietOptions());
    const std::vector<engine::geometry::WorldShape> shapes = WorldShapes(BuildRaft(state.range(0)));
    int i = 0;
    for (auto _ : state) {
        Vector3 centre = RayOrigin(i++);
        centre.y = 0.5f;
        const engine::geometry::WorldShape probe{engine::geometry::ConvexShape::Sphere(centre, 1.5f), {}};
        int count = 0;
        for (const auto& shape : shapes) count += engine::geometry::Overlaps(probe, shape) ? 1 : 0;
        benchmark::DoNotOptimize(count);
    }
}
BENCHMARK(BM_OverlapSphereRaftBruteForce)->Arg(500)->Arg(2000)->Arg(8000);

// One physics step with 200 bodies resting and tumbling on a floor.
void BM_PhysicsStepTwoHundredBodies(benchmark::State& state) {
    engine::App app(QuietOptions());
    engine::SceneObject& floor = engine::SceneObject::Create("floor");
    floor.transform().SetPosition({0, -0.5f, 0});
    floor.AddComponent<engine::BoxCollider>().SetSize({100, 1, 100});
    for (int i = 0; i < 200; ++i) {
        engine::SceneObject& body = engine::SceneObject::Create("body");
        body.transform().SetPosition({static_cast<float>(i % 20) * 2.0f,
                                      0.6f + static_cast<float>(i / 20) * 0.1f,
                                      static_cast<float>(i / 20) * 2.0f});
        if (i % 2 == 0) {
            body.AddComponent<engine::BoxCollider>();
        } else {
            body.AddComponent<engine::SphereCollider>();
        }
        body.AddComponent<engine::Rigidbody>();
    }
    app.StepSeconds(1.0f);
    for (auto _ : state) app.physicsStep().Raise();
    state.SetItemsProcessed(state.iterations() * 200);
}
BENCHMARK(BM_PhysicsStepTwoHundredBodies);

}  // namespace
