#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "engine/core/Event.hpp"
#include "engine/physics/AabbTree.hpp"
#include "engine/physics/LayerMask.hpp"
#include "engine/physics/PhysicsTypes.hpp"
#include "engine/physics/Shape.hpp"

namespace engine {

class Collider;
class PhysicsContacts;
class Rigidbody;
class Simulation;
class SpringJoint;

// Which colliders a query looks at.
struct QueryFilter {
    int32_t layerMask = kDefaultRaycastLayers;
    QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal;
};

// One app's physics: the colliders in the world with their broad phase, the settings, the queries,
// and the step that moves bodies and reports contacts after each fixed step's FixedUpdate.
class PhysicsWorld {
public:
    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    static PhysicsWorld& Current();

    Vector3 gravity() const { return gravity_; }
    void SetGravity(const Vector3& gravity) { gravity_ = gravity; }
    bool queriesHitTriggers() const { return queriesHitTriggers_; }
    void SetQueriesHitTriggers(bool hit) { queriesHitTriggers_ = hit; }
    bool queriesHitBackfaces() const { return queriesHitBackfaces_; }
    void SetQueriesHitBackfaces(bool hit) { queriesHitBackfaces_ = hit; }

    void IgnoreLayerCollision(int layer1, int layer2, bool ignore);
    bool GetIgnoreLayerCollision(int layer1, int layer2) const;
    void IgnoreCollision(const Collider& a, const Collider& b, bool ignore);
    bool GetIgnoreCollision(const Collider& a, const Collider& b) const;
    // Layer matrix and ignored pairs together: may these two touch at all?
    bool CanCollide(const Collider& a, const Collider& b) const;

    // Queries. Directions are normalised here; a zero direction meets nothing.
    void Cast(const Vector3& origin, const Vector3& direction, float maxDistance, float radius,
              const QueryFilter& filter, bool nearestOnly, std::vector<RaycastHit>& hits);
    void Overlap(const geometry::WorldShape& shape, const QueryFilter& filter, bool firstOnly,
                 std::vector<Collider*>& found);

    // Colliders in the world whose bounds meet `bounds`, in no set order.
    template <class Visit>
    void ForEachNear(const Bounds& bounds, Visit&& visit) {
        Sync();
        tree_.Query(bounds, [&](int id) { visit(*proxies_[static_cast<size_t>(id)].collider); });
    }
    template <class Visit>
    void ForEachCollider(Visit&& visit) {
        Sync();
        for (const Proxy& proxy : proxies_)
            if (proxy.collider) visit(*proxy.collider);
    }
    const geometry::WorldShape& ShapeOf(const Collider& collider);
    // Brings shapes and the broad phase in line with every change since the last call.
    void Sync();

    // Bumped whenever a collider without a body enters, leaves, moves or changes shape; colliders
    // of objects that a navigation agent moves do not count.
    uint64_t staticVersion() const { return staticVersion_; }
    // Bumped whenever a body comes or goes, so colliders look theirs up again.
    uint64_t bodyEpoch() const { return bodyEpoch_; }

    PhysicsContacts& contacts() { return *contacts_; }
    Simulation& simulation() { return *simulation_; }

private:
    friend class Collider;
    friend class Rigidbody;

    struct Proxy {
        Collider* collider = nullptr;
        geometry::WorldShape shape;
        Bounds bounds;
        bool dirty = true;
    };

    void Add(Collider& collider);
    // Without a live object (from a destructor) the collider's hierarchy is not looked at.
    void Remove(Collider& collider, bool objectAlive = true);
    void Moved(Collider& collider);
    void Forget(const Collider& collider);
    void BodiesChanged() { ++bodyEpoch_; }
    bool Passes(const Collider& collider, const QueryFilter& filter) const;
    void Step();

    Vector3 gravity_{0.0f, -9.81f, 0.0f};
    bool queriesHitTriggers_ = true;
    bool queriesHitBackfaces_ = false;
    std::array<uint32_t, kLayerCount> layerCollides_;
    std::set<std::pair<int32_t, int32_t>> ignoredPairs_;

    std::vector<Proxy> proxies_;
    std::vector<int> freeProxies_;
    std::vector<int> dirtyProxies_;
    std::vector<int> syncing_;  // the dirty list being worked through, kept for its capacity
    AabbTree tree_;
    bool treeStale_ = false;
    uint64_t nextRegistration_ = 1;
    uint64_t staticVersion_ = 1;
    uint64_t bodyEpoch_ = 1;

    std::unique_ptr<PhysicsContacts> contacts_;
    std::unique_ptr<Simulation> simulation_;
    Event<>::Id stepSubscription_ = 0;
};

}  // namespace engine
