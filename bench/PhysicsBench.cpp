/*
 * Times rays, sphere overlaps, moved colliders and a step of rigid bodies, in the engine and in
 * Bullet, with a plain loop over all shapes as a third figure for the two queries. Both sides take
 * positions from the same functions of an index, so they get the same inputs in the same order.
 * Raft pieces are listed with x in the outer loop and z in the inner one, and the move benchmarks
 * rely on that to pair a piece with its home. The Bullet holders take their objects out of the
 * world before the members are destroyed.
 */
#include <benchmark/benchmark.h>
#include <btBulletCollisionCommon.h>
#include <btBulletDynamicsCommon.h>

#include <array>
#include <cmath>
#include <memory>
#include <vector>

#include "bench/QuietOptions.hpp"
#include "engine/core/App.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/physics/Colliders.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/physics/Simulation.hpp"

// Each scene is measured in our world and, as the peer, in Bullet's (suffix "Bullet"): the same
// shapes at the same places, so one run gives the ratio.
namespace {

using engine::Vector3;

using bench::QuietOptions;

// A raft of floor pieces of 1.5 × 0.2 × 1.5 m, 40 pieces wide.
constexpr int kRaftWidth = 40;
// Both the side of a piece and the spacing of the grid, so neighbours meet without a gap: piece 1
// spans x from 0.75 to 2.25 m.
constexpr float kPiece = 1.5f;
const Vector3 kPieceSize{kPiece, 0.2f, kPiece};

Vector3 PiecePosition(int x, int z) {
    return {static_cast<float>(x) * kPiece, 0.0f, static_cast<float>(z) * kPiece};
}

// The count is rounded down to a multiple of 40: 500 gives 40 × 12 = 480 pieces, while 2000 and
// 8000 come out exactly. The scene objects own the boxes, so the pointers are good only while the
// app's scene lives.
std::vector<engine::BoxCollider*> BuildRaft(int64_t count) {
    std::vector<engine::BoxCollider*> boxes;
    for (int x = 0; x < kRaftWidth; ++x)
        for (int z = 0; z < count / kRaftWidth; ++z) {
            engine::SceneObject& piece = engine::SceneObject::Create("floor");
            piece.transform().SetPosition(PiecePosition(x, z));
            auto& box = piece.AddComponent<engine::BoxCollider>();
            box.SetSize(kPieceSize);
            boxes.push_back(&box);
        }
    return boxes;
}

btVector3 ToBullet(const Vector3& v) {
    return {v.x, v.y, v.z};
}

btTransform At(const Vector3& position) {
    btTransform transform;
    transform.setIdentity();
    transform.setOrigin(ToBullet(position));
    return transform;
}

// The same raft as static collision objects in a collision world with Bullet's padded-box broad phase.
class BulletRaft {
public:
    // Uses the loops and the rounding of BuildRaft, so an index means the same piece in both
    // rafts.
    explicit BulletRaft(int64_t count) {
        for (int x = 0; x < kRaftWidth; ++x)
            for (int z = 0; z < count / kRaftWidth; ++z) {
                auto& piece = pieces_.emplace_back(std::make_unique<btCollisionObject>());
                piece->setCollisionShape(&pieceShape_);
                piece->setWorldTransform(At(PiecePosition(x, z)));
                world_.addCollisionObject(piece.get());
            }
        world_.updateAabbs();
    }
    ~BulletRaft() {
        // The world holds plain pointers to the pieces, and pieces_ is destroyed before world_, so
        // they are taken out first.
        for (auto& piece : pieces_) world_.removeCollisionObject(piece.get());
    }
    // A copy's world would still point at the members and pieces of the original, so copying is
    // ruled out.
    BulletRaft(const BulletRaft&) = delete;
    BulletRaft& operator=(const BulletRaft&) = delete;

    btCollisionWorld& world() { return world_; }
    btCollisionObject& piece(size_t i) { return *pieces_[i]; }

private:
    btDefaultCollisionConfiguration configuration_;
    btCollisionDispatcher dispatcher_{&configuration_};
    btDbvtBroadphase broadphase_;
    btCollisionWorld world_{&dispatcher_, &broadphase_, &configuration_};
    // Bullet's box takes half extents, here 0.75 × 0.1 × 0.75, where SetSize is given the full
    // size.
    btBoxShape pieceShape_{ToBullet(kPieceSize * 0.5f)};
    std::vector<std::unique_ptr<btCollisionObject>> pieces_;
};

// Rays straight down at points spread over the first 2,000 pieces.
constexpr float kRayLength = 10.0f;
// Gives 300 different origins before it repeats, as x has a period of 60 and z one of 75. For i =
// 1 it is (7, 5, 13), above piece x = 5, z = 9. Edges between pieces lie at odd multiples of 0.75,
// which are never whole numbers, so no ray runs down a seam. The 480-piece raft ends at z = 17.25,
// so a ray such as i = 10, at z = 55, misses it.
Vector3 RayOrigin(int i) {
    return {static_cast<float>(i * 7 % 60), 5.0f, static_cast<float>(i * 13 % 75)};
}

void BM_RaycastRaft(benchmark::State& state) {
    engine::App app(QuietOptions());
    BuildRaft(state.range(0));
    engine::RaycastHit hit;
    int i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            engine::Physics::Raycast(RayOrigin(i++), engine::vec3::down, hit, kRayLength));
    }
}
BENCHMARK(BM_RaycastRaft)->Arg(500)->Arg(2000)->Arg(8000);

void BM_RaycastRaftBullet(benchmark::State& state) {
    BulletRaft raft(state.range(0));
    int i = 0;
    for (auto _ : state) {
        const Vector3 origin = RayOrigin(i++);
        // Bullet wants an end point in place of a direction and a length, so the ray runs from y =
        // 5 to y = -5.
        const btVector3 from = ToBullet(origin), to = ToBullet(origin + engine::vec3::down * kRayLength);
        btCollisionWorld::ClosestRayResultCallback result(from, to);
        raft.world().rayTest(from, to, result);
        benchmark::DoNotOptimize(result.hasHit());
    }
}
BENCHMARK(BM_RaycastRaftBullet)->Arg(500)->Arg(2000)->Arg(8000);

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
    // The shapes are computed before timing starts, so the loop pays for the ray tests alone.
    const std::vector<engine::geometry::WorldShape> shapes = WorldShapes(BuildRaft(state.range(0)));
    int i = 0;
    for (auto _ : state) {
        const Vector3 origin = RayOrigin(i++);
        // Also serves as the reach of the next test: after a hit on a piece's top at 4.9 m, later
        // shapes are tested no further than that. It stays at 10 when nothing is hit.
        float nearest = kRayLength;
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

// Spheres of 1.5 m just above the raft, with room for 50 colliders.
constexpr float kProbeRadius = 1.5f;
// The centre is 0.4 m above the pieces' tops, so the sphere cuts that plane in a circle of about
// 1.45 m radius. That is under 3 m across, so it meets at most three pieces each way, nine in all,
// well within the room for 50.
Vector3 ProbeCentre(int i) {
    Vector3 centre = RayOrigin(i);
    centre.y = 0.5f;
    return centre;
}

void BM_OverlapSphereRaft(benchmark::State& state) {
    engine::App app(QuietOptions());
    BuildRaft(state.range(0));
    std::array<engine::Collider*, 50> buffer{};
    int i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            engine::Physics::OverlapSphereNonAlloc(ProbeCentre(i++), kProbeRadius, buffer));
    }
}
BENCHMARK(BM_OverlapSphereRaft)->Arg(500)->Arg(2000)->Arg(8000);

// Collects the objects that touch the probe, at most 50 like the buffer above.
struct TouchedObjects final : btCollisionWorld::ContactResultCallback {
    // Bullet calls this per contact point, not per object, so one piece can come up several times;
    // the search through `found` keeps it from being counted twice.
    btScalar addSingleResult(btManifoldPoint&, const btCollisionObjectWrapper*, int, int,
                             const btCollisionObjectWrapper* other, int, int) override {
        const btCollisionObject* object = other->getCollisionObject();
        for (size_t k = 0; k < count; ++k)
            if (found[k] == object) return 0;
        // Once the array is full, further objects are dropped and the count stays at 50.
        if (count < found.size()) found[count++] = object;
        return 0;
    }
    std::array<const btCollisionObject*, 50> found{};
    size_t count = 0;
};

void BM_OverlapSphereRaftBullet(benchmark::State& state) {
    BulletRaft raft(state.range(0));
    btSphereShape sphere(kProbeRadius);
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    int i = 0;
    for (auto _ : state) {
        probe.setWorldTransform(At(ProbeCentre(i++)));
        // Made anew for each probe, so that the count starts from 0.
        TouchedObjects touched;
        raft.world().contactTest(&probe, touched);
        benchmark::DoNotOptimize(touched.count);
    }
}
BENCHMARK(BM_OverlapSphereRaftBullet)->Arg(500)->Arg(2000)->Arg(8000);

void BM_OverlapSphereRaftBruteForce(benchmark::State& state) {
    engine::App app(QuietOptions());
    const std::vector<engine::geometry::WorldShape> shapes = WorldShapes(BuildRaft(state.range(0)));
    int i = 0;
    for (auto _ : state) {
        const engine::geometry::WorldShape probe{
            engine::geometry::ConvexShape::Sphere(ProbeCentre(i++), kProbeRadius), {}};
        int count = 0;
        // Tests all the shapes and has no limit of 50, unlike the two versions above.
        for (const auto& shape : shapes) count += engine::geometry::Overlaps(probe, shape) ? 1 : 0;
        benchmark::DoNotOptimize(count);
    }
}
BENCHMARK(BM_OverlapSphereRaftBruteForce)->Arg(500)->Arg(2000)->Arg(8000);

// Each round moves 100 of the raft's pieces, spread over it, 5 cm to one side or the other of
// where they were built, then brings the broad phase up to date.
constexpr int kRaftPieces = 2000;
// MovedPiece puts the moved pieces 20 apart, and 100 × 20 is the whole raft. The raft size must
// also stay a multiple of 40, or BuildRaft makes fewer pieces than MovedPiece can index.
constexpr int kMovedPieces = 100;
constexpr float kNudge = 0.05f;

// Within a round the 100 indexes are all different. In round 1 they begin at 37 and end, for j =
// 99, at 2017 % 2000 = 17. As 37 and 20 share no factor, 20 rounds move each piece exactly once.
size_t MovedPiece(int64_t round, int j) {
    return static_cast<size_t>((round * 37 + j * 20) % kRaftPieces);
}
// Offsets are taken from home, so they never add up to a drift. A piece comes back after 20 rounds
// with the other sign: piece 0 goes to +5 cm in round 0 (j = 0) and to -5 cm in round 20 (j = 63).
// From its second turn on it therefore really moves, by 10 cm.
Vector3 Nudged(int64_t round, int j, const Vector3& home) {
    return home + Vector3((round + j) % 2 == 0 ? kNudge : -kNudge, 0.0f, 0.0f);
}

void BM_MoveRaftPieces(benchmark::State& state) {
    engine::App app(QuietOptions());
    const std::vector<engine::BoxCollider*> boxes = BuildRaft(kRaftPieces);
    std::vector<Vector3> homes;
    for (const auto* box : boxes) homes.push_back(box->transform().position());
    engine::PhysicsWorld& world = engine::PhysicsWorld::Current();
    // Brings the world up to date with the new raft before timing, so the first round does not pay
    // for that.
    world.Sync();
    int64_t round = 0;
    for (auto _ : state) {
        for (int j = 0; j < kMovedPieces; ++j) {
            const size_t i = MovedPiece(round, j);
            boxes[i]->transform().SetPosition(Nudged(round, j, homes[i]));
        }
        world.Sync();
        ++round;
    }
    state.SetItemsProcessed(state.iterations() * kMovedPieces);
}
BENCHMARK(BM_MoveRaftPieces);

void BM_MoveRaftPiecesBullet(benchmark::State& state) {
    BulletRaft raft(kRaftPieces);
    std::vector<Vector3> homes;
    for (int x = 0; x < kRaftWidth; ++x)
        for (int z = 0; z < kRaftPieces / kRaftWidth; ++z) homes.push_back(PiecePosition(x, z));
    int64_t round = 0;
    for (auto _ : state) {
        for (int j = 0; j < kMovedPieces; ++j) {
            const size_t i = MovedPiece(round, j);
            btCollisionObject& piece = raft.piece(i);
            piece.getWorldTransform().setOrigin(ToBullet(Nudged(round, j, homes[i])));
            // Updates the broad phase piece by piece, where the engine's loop makes a single
            // Sync() call for the round.
            raft.world().updateSingleAabb(&piece);
        }
        ++round;
    }
    state.SetItemsProcessed(state.iterations() * kMovedPieces);
}
BENCHMARK(BM_MoveRaftPiecesBullet);

// One physics step with 200 bodies, boxes and spheres of 1 m, resting and tumbling on a floor
// after a second of settling; 12 solver iterations on both sides, no sleeping.
constexpr int kBodies = 200;
constexpr float kStep = 0.02f;
constexpr int kSettlingSteps = 50;
constexpr int kSolverIterations = 12;
constexpr float kFriction = 0.6f;

Vector3 BodyPosition(int i) {
    return {static_cast<float>(i % 20) * 2.0f, 0.6f + static_cast<float>(i / 20) * 0.1f,
            static_cast<float>(i / 20) * 2.0f};
}

void BM_PhysicsStepTwoHundredBodies(benchmark::State& state) {
    engine::App app(QuietOptions());
    app.time().SetFixedDeltaTime(kStep);
    engine::PhysicsWorld::Current().simulation().settings().velocityIterations = kSolverIterations;
    engine::SceneObject& floor = engine::SceneObject::Create("floor");
    // The floor is 1 m thick, so this puts its top at y = 0.
    floor.transform().SetPosition({0, -0.5f, 0});
    floor.AddComponent<engine::BoxCollider>().SetSize({100, 1, 100});
    for (int i = 0; i < kBodies; ++i) {
        engine::SceneObject& body = engine::SceneObject::Create("body");
        body.transform().SetPosition(BodyPosition(i));
        if (i % 2 == 0) {
            body.AddComponent<engine::BoxCollider>();
        } else {
            body.AddComponent<engine::SphereCollider>();
        }
        body.AddComponent<engine::Rigidbody>();
    }
    // 50 × 0.02 s is one second. The step length and the solver iterations are set above, so the
    // settling already runs with them.
    app.StepSeconds(static_cast<float>(kSettlingSteps) * kStep);
    // Raises the physics step directly instead of stepping the app, so each iteration is one
    // physics step.
    for (auto _ : state) app.physicsStep().Raise();
    state.SetItemsProcessed(state.iterations() * kBodies);
}
BENCHMARK(BM_PhysicsStepTwoHundredBodies);

// The same bodies in Bullet's dynamics world with its sequential-impulse solver; friction is
// the product of both sides', so each side gets the square root of ours.
class BulletBodies {
public:
    BulletBodies() {
        world_.setGravity({0.0f, -9.81f, 0.0f});
        world_.getSolverInfo().m_numIterations = kSolverIterations;
        Add(floorShape_, 0.0f, {0, -0.5f, 0});
        for (int i = 0; i < kBodies; ++i)
            Add(i % 2 == 0 ? static_cast<btCollisionShape&>(boxShape_) : sphereShape_, 1.0f, BodyPosition(i));
    }
    ~BulletBodies() {
        // The shapes and bodies are declared after world_ and so are destroyed before it; with the
        // bodies taken out first, the world is left with no pointers to them.
        for (auto& body : bodies_) world_.removeRigidBody(body.get());
    }
    BulletBodies(const BulletBodies&) = delete;
    BulletBodies& operator=(const BulletBodies&) = delete;

    // The time passed equals the fixed step, so Bullet makes exactly one substep of 0.02 s per
    // call.
    void Step() { world_.stepSimulation(kStep, 1, kStep); }

private:
    // A mass of 0 makes a static body, as for the floor, and its inertia stays zero. The shape is
    // kept by pointer and must outlive the body.
    void Add(btCollisionShape& shape, float mass, const Vector3& position) {
        btVector3 inertia(0, 0, 0);
        if (mass > 0.0f) shape.calculateLocalInertia(mass, inertia);
        btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, &shape, inertia);
        info.m_startWorldTransform = At(position);
        // sqrt(0.6) is about 0.775, and the product of two such sides gives 0.6 again.
        info.m_friction = std::sqrt(kFriction);
        auto& body = bodies_.emplace_back(std::make_unique<btRigidBody>(info));
        // Without this Bullet would put resting bodies to sleep, and the later steps would have
        // less to solve.
        body->setActivationState(DISABLE_DEACTIVATION);
        world_.addRigidBody(body.get());
    }

    btDefaultCollisionConfiguration configuration_;
    btCollisionDispatcher dispatcher_{&configuration_};
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    // Built from the addresses of the members above, which must be declared before it so that they
    // are constructed first and destroyed last.
    btDiscreteDynamicsWorld world_{&dispatcher_, &broadphase_, &solver_, &configuration_};
    btBoxShape floorShape_{btVector3(50.0f, 0.5f, 50.0f)};
    btBoxShape boxShape_{btVector3(0.5f, 0.5f, 0.5f)};
    btSphereShape sphereShape_{0.5f};
    std::vector<std::unique_ptr<btRigidBody>> bodies_;
};

void BM_PhysicsStepTwoHundredBodiesBullet(benchmark::State& state) {
    BulletBodies bodies;
    // As many steps as the engine's side settles for, run before the timed loop.
    for (int i = 0; i < kSettlingSteps; ++i) bodies.Step();
    for (auto _ : state) bodies.Step();
    state.SetItemsProcessed(state.iterations() * kBodies);
}
BENCHMARK(BM_PhysicsStepTwoHundredBodiesBullet);

}  // namespace
