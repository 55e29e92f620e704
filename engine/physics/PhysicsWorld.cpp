/*
 * Keeps a table of collider slots with cached shapes and bounds, a tree over those bounds for
 * queries, and the rules on which colliders may touch. A slot's index serves as the collider's
 * proxy_ and as its leaf id in the tree, so it stays fixed while the collider is in the world.
 * Adding, moving and removing only mark work, and Sync does it before the next query or step reads
 * shapes. Step gathers the touching pairs between the simulation's Begin and Finish, then hands
 * them to the contacts, which call components.
 */
#include "engine/physics/PhysicsWorld.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/App.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/NavMeshAgent.hpp"
#include "engine/physics/PhysicsContacts.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/physics/Simulation.hpp"

namespace engine {
namespace {

// Puts the smaller id first, so ids 12 and 5 give (5, 12) whichever way round they are passed. The
// spelled-out return type matters: std::minmax yields references, and here they are copied into
// values.
std::pair<int32_t, int32_t> PairKey(const Collider& a, const Collider& b) {
    return std::minmax(a.GetInstanceID(), b.GetInstanceID());
}

// Guards both the index into layerCollides_ and the bit shift within a row.
bool InRange(int layer) {
    return layer >= 0 && layer < kLayerCount;
}

bool IsStatic(const Collider& collider) {
    return !collider.isController() && !collider.attachedRigidbody();
}

// Static geometry as navigation sees it: agents moving their own colliders change nothing.
bool IsStaticGeometry(const Collider& collider) {
    // An agent on the collider's object or above it makes the collider count as moving, which
    // keeps staticVersion_ from rising with each step the agent takes.
    return IsStatic(collider) && !collider.GetComponentInParent<NavMeshAgent>(true);
}

// The exact opposite of IsStatic: a collider is either one or the other.
bool IsMover(const Collider& collider) {
    return collider.isController() || collider.attachedRigidbody();
}

bool IsDynamic(const Rigidbody* body) {
    return body && !body->isKinematic();
}

}  // namespace

PhysicsWorld::PhysicsWorld()
    : contacts_(std::make_unique<PhysicsContacts>()), simulation_(std::make_unique<Simulation>(*this)) {
    // Each bit set means each layer collides with each other layer until told otherwise.
    layerCollides_.fill(~0u);
    // The callback holds a bare `this`, so it has to be unsubscribed before the world goes.
    stepSubscription_ = App::Current().physicsStep().Subscribe([this] { Step(); });
}

PhysicsWorld::~PhysicsWorld() {
    // The app may already be gone at this point, and then there is no event left to unsubscribe
    // from.
    if (App* app = App::CurrentOrNull()) app->physicsStep().Unsubscribe(stepSubscription_);
}

PhysicsWorld& PhysicsWorld::Current() {
    return AppStatic<PhysicsWorld>::Get();
}

void PhysicsWorld::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    if (!InRange(layer1) || !InRange(layer2)) {
        LogError("A layer must be in the range 0 to 31");
        return;
    }
    // Both rows are written to keep the matrix symmetric. Ignoring layers 3 and 8 clears bit 8 in
    // row 3 and bit 3 in row 8, so a lookup can read either row.
    auto set = [&](int from, int to) {
        if (ignore) {
            layerCollides_[static_cast<size_t>(from)] &= ~(1u << to);
        } else {
            layerCollides_[static_cast<size_t>(from)] |= 1u << to;
        }
    };
    set(layer1, layer2);
    set(layer2, layer1);
}

bool PhysicsWorld::GetIgnoreLayerCollision(int layer1, int layer2) const {
    if (!InRange(layer1) || !InRange(layer2)) return false;
    // The shift binds tighter than the mask: the row is moved down by layer2 and its lowest bit
    // read. A cleared bit means ignored.
    return (layerCollides_[static_cast<size_t>(layer1)] >> layer2 & 1u) == 0;
}

// Pairs are kept by instance id, not by slot, so they survive a collider leaving the world and
// coming back. Forget drops them.
void PhysicsWorld::IgnoreCollision(const Collider& a, const Collider& b, bool ignore) {
    if (ignore) {
        ignoredPairs_.insert(PairKey(a, b));
    } else {
        ignoredPairs_.erase(PairKey(a, b));
    }
}

bool PhysicsWorld::GetIgnoreCollision(const Collider& a, const Collider& b) const {
    return ignoredPairs_.count(PairKey(a, b)) > 0;
}

bool PhysicsWorld::CanCollide(const Collider& a, const Collider& b) const {
    return !GetIgnoreLayerCollision(a.gameObject().layer(), b.gameObject().layer()) &&
           (ignoredPairs_.empty() || !GetIgnoreCollision(a, b));
}

// Adding a collider that already has a slot does nothing. Freed slots are used again before the
// table grows.
void PhysicsWorld::Add(Collider& collider) {
    if (collider.proxy_ >= 0) return;
    int id;
    if (!freeProxies_.empty()) {
        id = freeProxies_.back();
        freeProxies_.pop_back();
    } else {
        id = static_cast<int>(proxies_.size());
        proxies_.emplace_back();
    }
    // The slot starts dirty with empty shape and bounds, which Sync fills in. As it is queued
    // below, a Moved call before then need not queue it again.
    proxies_[static_cast<size_t>(id)] = {&collider, {}, {}, true};
    collider.proxy_ = id;
    // The order is given once and kept when the collider leaves and returns, so contact order
    // stays stable. Zero means not yet given, which is why counting starts at 1.
    if (collider.registrationOrder_ == 0) collider.registrationOrder_ = nextRegistration_++;
    dirtyProxies_.push_back(id);
    treeStale_ = true;
    if (IsStaticGeometry(collider)) ++staticVersion_;
}

void PhysicsWorld::Remove(Collider& collider, bool objectAlive) {
    const int id = collider.proxy_;
    if (id < 0) return;
    // Without a live object there is no telling whether the collider was static, so the version is
    // raised to be on the safe side.
    if (!objectAlive || IsStaticGeometry(collider)) ++staticVersion_;
    // The id may still wait in dirtyProxies_. Sync skips it while the slot is empty, and if the
    // slot is reused the id is queued twice but worked on once, as the first pass clears the dirty
    // flag.
    proxies_[static_cast<size_t>(id)] = {};
    freeProxies_.push_back(id);
    collider.proxy_ = -1;
    treeStale_ = true;
}

void PhysicsWorld::Moved(Collider& collider) {
    if (collider.proxy_ < 0) return;
    Proxy& proxy = proxies_[static_cast<size_t>(collider.proxy_)];
    // The flag keeps a collider that moves five times between syncs to one entry and one shape
    // computation.
    if (proxy.dirty) return;
    proxy.dirty = true;
    dirtyProxies_.push_back(collider.proxy_);
}

// The id may stand on either side of a pair, so the whole set is searched.
void PhysicsWorld::Forget(const Collider& collider) {
    const int32_t id = collider.GetInstanceID();
    std::erase_if(ignoredPairs_, [id](const auto& pair) { return pair.first == id || pair.second == id; });
}

// The collider must be in the world, because its slot index is used as it stands. The reference
// points into proxies_ and may be invalidated when a later Add grows the table.
const geometry::WorldShape& PhysicsWorld::ShapeOf(const Collider& collider) {
    Sync();
    return proxies_[static_cast<size_t>(collider.proxy_)].shape;
}

void PhysicsWorld::Sync() {
    if (dirtyProxies_.empty() && !treeStale_) return;
    // After the swap, ids queued while shapes are being computed land in the other list and wait
    // for the next Sync, leaving this loop's list alone.
    syncing_.swap(dirtyProxies_);
    bool staticMoved = false;  // one bump tells navigation as much as many
    for (const int id : syncing_) {
        Proxy& proxy = proxies_[static_cast<size_t>(id)];
        if (!proxy.collider || !proxy.dirty) continue;
        proxy.dirty = false;
        proxy.shape = proxy.collider->ComputeWorldShape();
        proxy.bounds = geometry::ShapeBounds(proxy.shape);
        if (!staticMoved) staticMoved = IsStaticGeometry(*proxy.collider);
        // A stale tree is rebuilt below from the fresh bounds, and it may not hold this id yet, so
        // single updates make sense only when it is current.
        if (!treeStale_) tree_.Update(id, proxy.bounds);
    }
    syncing_.clear();
    if (staticMoved) ++staticVersion_;
    // Must come after the loop above, since new slots have no bounds before it.
    if (treeStale_) {
        std::vector<AabbTree::Leaf> leaves;
        leaves.reserve(proxies_.size());
        for (size_t i = 0; i < proxies_.size(); ++i)
            if (proxies_[i].collider) leaves.push_back({static_cast<int>(i), proxies_[i].bounds});
        tree_.Build(std::move(leaves));
        treeStale_ = false;
    }
}

bool PhysicsWorld::Passes(const Collider& collider, const QueryFilter& filter) const {
    if (!LayerMask(filter.layerMask).Contains(collider.gameObject().layer())) return false;
    if (!collider.isTrigger()) return true;
    switch (filter.triggers) {
        case QueryTriggerInteraction::Ignore:
            return false;
        case QueryTriggerInteraction::Collide:
            return true;
        case QueryTriggerInteraction::UseGlobal:
            break;
    }
    return queriesHitTriggers_;
}

void PhysicsWorld::Cast(const Vector3& origin, const Vector3& direction, float maxDistance, float radius,
                        const QueryFilter& filter, bool nearestOnly, std::vector<RaycastHit>& hits) {
    hits.clear();
    const float length = glm::length(direction);
    // The comparisons are negated so that NaN fails them too, and a direction too short to divide
    // by is turned away before the division.
    if (!(length > 1e-12f) || !(maxDistance >= 0.0f) || !(radius >= 0.0f) || !std::isfinite(length)) return;
    const Vector3 dir = direction / length;
    Sync();
    // Equal distances are settled by instance id, so the outcome does not hang on the order in
    // which the tree visits colliders.
    auto nearer = [](const RaycastHit& x, const RaycastHit& y) {
        return x.distance < y.distance ||
               (x.distance == y.distance && x.collider->GetInstanceID() < y.collider->GetInstanceID());
    };
    tree_.RayQuery(origin, dir, maxDistance, radius, [&](int id, float& reach) {
        const Proxy& proxy = proxies_[static_cast<size_t>(id)];
        Collider& collider = *proxy.collider;
        if (!Passes(collider, filter)) return;
        RaycastHit hit;
        geometry::RayResult result;
        if (proxy.shape.isTerrain()) {
            if (!geometry::RayCast(proxy.shape.terrain, origin, dir, reach, radius, queriesHitBackfaces_,
                                   result, hit.textureCoord))
                return;
        } else {
            if (!geometry::RayCast(proxy.shape.convex, origin, dir, reach, radius, result)) return;
            if (result.inside) {
                // A ray from inside meets only the far side of a non-convex shape, and only when
                // back faces count.
                if (collider.convexForQueries() || radius > 0.0f || !queriesHitBackfaces_ ||
                    proxy.shape.convex.core != geometry::Core::Box)
                    return;
                result = geometry::RayExitBox(proxy.shape.convex, origin, dir);
                if (result.distance > reach) return;
            }
        }
        hit.distance = result.distance;
        hit.normal = result.normal;
        // For a sphere the distance is travelled by its centre, so the contact is looked up on the
        // shape. Radius 0.5 moving from x = 0 towards a wall at x = 5 stops at distance 4.5, and
        // the point is at x = 5.
        hit.point = radius > 0.0f ? geometry::ClosestPoint(proxy.shape, origin + dir * result.distance)
                                  : origin + dir * result.distance;
        hit.collider = &collider;
        if (!nearestOnly) {
            hits.push_back(std::move(hit));
        } else if (hits.empty() || nearer(hit, hits.front())) {
            hits.assign(1, std::move(hit));
            // Shortens the search through the tree's own reference, so later candidates are cast
            // against the smaller reach.
            reach = hits.front().distance;
        }
    });
    std::sort(hits.begin(), hits.end(), nearer);
}

void PhysicsWorld::Overlap(const geometry::WorldShape& shape, const QueryFilter& filter, bool firstOnly,
                           std::vector<Collider*>& found) {
    found.clear();
    Sync();
    // The tree compares bounds only, so the exact shape test follows for each candidate.
    tree_.Query(geometry::ShapeBounds(shape), [&](int id) {
        const Proxy& proxy = proxies_[static_cast<size_t>(id)];
        if (!Passes(*proxy.collider, filter) || !geometry::Overlaps(shape, proxy.shape)) return;
        found.push_back(proxy.collider);
    });
    std::sort(found.begin(), found.end(), [](const Collider* x, const Collider* y) {
        return x->registrationOrder() < y->registrationOrder();
    });
    // Cut after sorting: the one kept is the collider registered earliest, not the one the tree
    // met first.
    if (firstOnly && found.size() > 1) found.resize(1);
}

void PhysicsWorld::Step() {
    const float dt = App::Current().time().fixedDeltaTime();
    Sync();
    simulation_->Begin(dt);
    std::vector<ColliderTouch> touches;
    for (const Proxy& proxy : proxies_) {
        // Only movers search, so two static colliders are never paired.
        if (!proxy.collider || !IsMover(*proxy.collider)) continue;
        Collider& self = *proxy.collider;
        const Rigidbody* selfBody = self.attachedRigidbody();
        tree_.Query(proxy.bounds, [&](int id) {
            const Proxy& near = proxies_[static_cast<size_t>(id)];
            Collider& other = *near.collider;
            if (&other == &self) return;
            // Two movers can find each other from both sides, and the pair is kept from the
            // earlier registered one. A static collider does not search, so it must pass here
            // whatever its order.
            if (IsMover(other) && other.registrationOrder() < self.registrationOrder()) return;
            const Rigidbody* otherBody = other.attachedRigidbody();
            // Colliders of one body form a single compound and do not touch each other.
            if (selfBody && selfBody == otherBody) return;
            if (!CanCollide(self, other)) return;
            ColliderTouch touch{&self, &other, self.isTrigger() || other.isTrigger(), {}, {}};
            if (touch.trigger) {
                if (!geometry::Overlaps(proxy.shape, near.shape)) return;
            } else {
                // A solid pair needs at least one dynamic body, while triggers are reported
                // between kinematic bodies and controllers as well.
                if (!IsDynamic(selfBody) && !IsDynamic(otherBody)) return;
                geometry::Contacts(proxy.shape, near.shape, touch.contacts);
                if (touch.contacts.empty()) return;
            }
            // Only a static collider registered before the mover gets here. A mover of order 9 on
            // a floor of order 2 becomes the touch (2, 9), and the normals turn round because they
            // are stated relative to the first side.
            if (other.registrationOrder() < self.registrationOrder()) {
                std::swap(touch.a, touch.b);
                for (geometry::ContactData& c : touch.contacts) c.normal = -c.normal;
            }
            touches.push_back(std::move(touch));
        });
    }
    // The same order as the contact keys, which PhysicsContacts::Update needs for its merge.
    std::sort(touches.begin(), touches.end(), [](const ColliderTouch& x, const ColliderTouch& y) {
        return std::tuple(x.a->registrationOrder(), x.b->registrationOrder(), x.trigger) <
               std::tuple(y.a->registrationOrder(), y.b->registrationOrder(), y.trigger);
    });
    simulation_->Finish(dt, touches);
    // Comes last because it runs component callbacks, which may add or remove colliders: by now
    // the loop over proxies_ and the simulation's work on the touches are done.
    contacts_->Update(touches);
}

}  // namespace engine
