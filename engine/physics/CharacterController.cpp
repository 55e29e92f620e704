/*
 * Moves an upright capsule through the world by sweeping it, without forces. Move splits a motion
 * into a rise, a horizontal slide and a fall; each pass asks SweepFrom for the first blocking
 * collider, stops just short of it and records the hit. SweepFrom uses Advance for convex shapes
 * and height-field tests for terrain. Depenetrate then pushes the capsule out of what it still
 * overlaps, and the transform, velocity and flags are stored before hit receivers run. Sweeps and
 * overlap tests use the capsule grown by the skin width, while the collider's own shape and
 * Classify leave the skin out.
 */
#include "engine/physics/CharacterController.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/App.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/physics/Rigidbody.hpp"

namespace engine {
namespace {

// The gap a sweep leaves before a surface. It is larger than kTolerance, so after a head-on stop
// the next sweep does not start in contact.
constexpr float kContactOffset = 1e-3f;
constexpr float kTolerance = 1e-4f;
constexpr int kSlideIterations = 4;
constexpr int kAdvanceIterations = 32;

// Rejects negative, infinite and NaN sizes (NaN fails the comparison); the setters then keep the
// old value.
bool CheckSize(float value, const char* what, const Object* context) {
    if (value >= 0.0f && std::isfinite(value)) return true;
    LogError(std::string("A character controller's ") + what + " must be a finite number of at least 0",
             context);
    return false;
}

// Conservative advancement of a moving shape towards a still convex one: each step goes as far as
// the gap along the separating direction allows.
bool Advance(const geometry::ConvexShape& moving, const geometry::ConvexShape& still,
             const Vector3& direction, float maxDistance, float& distance, Vector3& normal, Vector3& point) {
    // The normal and point are written at each step, so they describe a hit only when the result
    // is true; the distance is set on a hit alone.
    float t = 0.0f;
    for (int i = 0; i < kAdvanceIterations; ++i) {
        geometry::ConvexShape at = moving;
        at.a += direction * t;
        at.b += direction * t;
        Vector3 pa, pb;
        const float coreDistance = std::sqrt(geometry::ClosestCorePoints(at, still, pa, pb));
        const float gap = coreDistance - moving.radius - still.radius;
        // When the cores touch there is no separating direction, so the normal opposes the motion
        // and the contact counts as blocking.
        normal = coreDistance > 1e-6f ? (pa - pb) / coreDistance : -direction;
        point = pb + normal * still.radius;
        if (gap <= kTolerance) {
            // Starting in contact blocks only a move into the other shape.
            if (t == 0.0f && glm::dot(direction, normal) >= 0.0f) return false;
            distance = t;
            return true;
        }
        // How much of each unit travelled closes the gap. With a gap of 1 and a motion at 60
        // degrees to the normal this is 0.5, so the step is 2. The shapes are convex, so such a
        // step cannot pass through the other one, and a motion that does not approach cannot meet
        // it.
        const float approach = -glm::dot(direction, normal);
        if (approach <= 1e-6f) return false;
        t += gap / approach;
        if (t > maxDistance) return false;
    }
    return false;
}

}  // namespace

void CharacterController::SetRadius(float radius) {
    if (!CheckSize(radius, "radius", this)) return;
    radius_ = radius;
    ShapeChanged();
}

void CharacterController::SetHeight(float height) {
    if (!CheckSize(height, "height", this)) return;
    height_ = height;
    ShapeChanged();
}

void CharacterController::SetCenter(const Vector3& center) {
    center_ = center;
    ShapeChanged();
}

void CharacterController::SetSkinWidth(float width) {
    if (!CheckSize(width, "skin width", this)) return;
    skinWidth_ = width;
    ShapeChanged();
}

geometry::ConvexShape CharacterController::CapsuleAt(const Vector3& position, float extraRadius) const {
    const Vector3 s = glm::abs(transform().lossyScale());
    // The absolute scale keeps a mirrored object's sizes positive, and the wider horizontal scale
    // keeps the cross-section round.
    const float radius = radius_ * std::max(s.x, s.z);
    // The height includes the round caps: height 2 and radius 0.5 give a half segment of 0.5. A
    // height below twice the radius leaves a sphere.
    const float half = std::max(height_ * s.y * 0.5f - radius, 0.0f);
    const Vector3 c = position + center_ * s;
    // The segment follows the up axis whatever the object's rotation.
    return geometry::ConvexShape::Capsule(c - vec3::up * half, c + vec3::up * half, radius + extraRadius);
}

geometry::WorldShape CharacterController::ComputeWorldShape() const {
    return {CapsuleAt(transform().position(), 0.0f), {}};
}

bool CharacterController::Blocks(const Collider& other) const {
    if (&other == this || other.isTrigger() || &other.gameObject() == &gameObject()) return false;
    // What the controller carries moves with it and never holds it up.
    if (other.transform().IsChildOf(transform())) return false;
    const Rigidbody* own = attachedRigidbody();
    // The null check matters: two colliders without a body would otherwise seem to share one.
    if (own && own == other.attachedRigidbody()) return false;
    return world().CanCollide(*this, other);
}

CharacterController::Sweep CharacterController::SweepFrom(const Vector3& position, const Vector3& direction,
                                                          float distance) {
    const geometry::ConvexShape capsule = CapsuleAt(position, skinWidth_);
    Bounds reach = geometry::ShapeBounds({capsule, {}});
    // The capsule moves in a straight line without turning, so the box around its start and end
    // covers the whole sweep.
    reach.Encapsulate(geometry::ShapeBounds({CapsuleAt(position + direction * distance, skinWidth_), {}}));
    Sweep best;
    auto consider = [&](Collider& other, float t, const Vector3& point, const Vector3& normal) {
        // The nearest hit wins, and at equal distance the lower instance id, so the result does
        // not depend on the order in which colliders are visited.
        if (best.hit && (t > best.distance ||
                         (t == best.distance && other.GetInstanceID() > best.collider->GetInstanceID())))
            return;
        best = {true, t, point, normal, &other};
    };
    world().ForEachNear(reach, [&](Collider& other) {
        if (!Blocks(other)) return;
        const geometry::WorldShape& shape = world().ShapeOf(other);
        if (!shape.isTerrain()) {
            float t;
            Vector3 normal, point;
            if (Advance(capsule, shape.convex, direction, distance, t, normal, point))
                consider(other, t, point, normal);
            return;
        }
        // Against terrain the capsule is tested as the spheres at its two ends.
        for (const Vector3& end : {capsule.a, capsule.b}) {
            float gap;
            Vector3 normal;
            if (!geometry::HeightFieldDistance(shape.terrain, end, gap, normal)) continue;
            // An end already in contact blocks at distance 0 if the motion goes into the surface,
            // and is otherwise free to leave or slide along it.
            if (gap - capsule.radius <= kTolerance) {
                if (glm::dot(direction, normal) < 0.0f) consider(other, 0.0f, end - normal * gap, normal);
                continue;
            }
            geometry::RayResult result;
            Vector2 coord;
            // The ray carries the sphere's centre against a surface raised by the radius, so the
            // contact point lies one radius back along the normal.
            if (geometry::RayCast(shape.terrain, end, direction, distance, capsule.radius, false, result,
                                  coord))
                consider(other, result.distance,
                         end + direction * result.distance - result.normal * capsule.radius, result.normal);
        }
    });
    return best;
}

void CharacterController::Depenetrate(Vector3& position) {
    std::vector<geometry::ContactData> contacts;
    // Each pass resolves the deepest contact and gathers the contacts afresh, since one push can
    // change the others.
    for (int iteration = 0; iteration < kSlideIterations; ++iteration) {
        const geometry::WorldShape capsule{CapsuleAt(position, skinWidth_), {}};
        contacts.clear();
        world().ForEachNear(geometry::ShapeBounds(capsule), [&](Collider& other) {
            if (Blocks(other)) geometry::Contacts(capsule, world().ShapeOf(other), contacts);
        });
        const auto deepest = std::max_element(contacts.begin(), contacts.end(),
                                              [](const auto& x, const auto& y) { return x.depth < y.depth; });
        // A push leaves an overlap of one kContactOffset, within the two allowed here, so a
        // resolved contact does not trigger another push: a depth of 0.05 moves the capsule by
        // 0.049.
        if (deepest == contacts.end() || deepest->depth <= 2.0f * kContactOffset) return;
        position += deepest->normal * (deepest->depth - kContactOffset);
    }
}

// Compares the point with the ends of the capsule's inner segment, so a hit on the rounded bottom,
// as on a slope, counts as Below. With the lower end at y 0.5, a point at 0.4 is Below and one at
// 0.5 is Sides.
CollisionFlags CharacterController::Classify(const Vector3& position, const Vector3& point) const {
    const geometry::ConvexShape capsule = CapsuleAt(position, 0.0f);
    if (point.y < capsule.a.y - kTolerance) return CollisionFlags::Below;
    if (point.y > capsule.b.y + kTolerance) return CollisionFlags::Above;
    return CollisionFlags::Sides;
}

CollisionFlags CharacterController::Move(const Vector3& motion) {
    if (!inWorld()) {
        LogWarning("Move called on a character controller that is not active", this);
        return CollisionFlags::None;
    }
    if (!std::isfinite(motion.x) || !std::isfinite(motion.y) || !std::isfinite(motion.z)) {
        LogError("A character controller was asked to move by a non-finite amount", this);
        return CollisionFlags::None;
    }
    const Vector3 start = transform().position();
    Vector3 position = start;
    CollisionFlags flags = CollisionFlags::None;
    std::vector<ControllerColliderHit> hits;
    auto pass = [&](const Vector3& move, int iterations) {
        Vector3 remaining = move;
        for (int i = 0; i < iterations; ++i) {
            const float length = glm::length(remaining);
            if (length < 1e-6f) return;
            const Vector3 direction = remaining / length;
            const Sweep sweep = SweepFrom(position, direction, length);
            if (!sweep.hit) {
                position += remaining;
                return;
            }
            const float travel = std::max(sweep.distance - kContactOffset, 0.0f);
            position += direction * travel;
            flags = flags | Classify(position, sweep.point);
            hits.push_back({this, sweep.collider, sweep.point, sweep.normal, direction, length});
            remaining = direction * (length - travel);
            // Drops the part that goes into the surface, so the rest slides along it. With 0.6
            // left along x against a wall at 45 degrees, 0.3 along x and 0.3 along z remain.
            remaining -= sweep.normal * glm::dot(remaining, sweep.normal);
        }
    };
    // Vertical passes get one iteration, so they end at the first hit and what is left does not
    // slide; a fall onto a slope therefore does not creep downhill.
    if (motion.y > 0.0f) pass({0.0f, motion.y, 0.0f}, 1);
    pass({motion.x, 0.0f, motion.z}, kSlideIterations);
    if (motion.y < 0.0f) pass({0.0f, motion.y, 0.0f}, 1);
    Depenetrate(position);

    if (position != start) transform().SetPosition(position);
    const float dt = App::Current().time().deltaTime();
    // Taken from the distance really covered, including any push out of an overlap, so a blocked
    // move gives a lower velocity.
    velocity_ = dt > 0.0f ? (position - start) / dt : Vector3(0.0f);
    flags_ = flags;

    // Receivers can destroy this controller or the colliders that were hit, so both are held by
    // references that can be tested before use.
    const Ref<CharacterController> self(this);
    std::vector<Ref<Collider>> hitColliders;
    for (const ControllerColliderHit& hit : hits) hitColliders.emplace_back(hit.collider);
    for (size_t h = 0; h < hits.size(); ++h) {
        const ControllerColliderHit& hit = hits[h];
        if (!hitColliders[h]) continue;
        // A copy of the component list, because a receiver may add or remove components while it
        // is walked.
        std::vector<Ref<Component>> targets;
        for (size_t i = 0; i < gameObject().componentCount(); ++i)
            targets.emplace_back(&gameObject().componentAt(i));
        for (const Ref<Component>& target : targets) {
            // The local flags are returned, as the members are gone with the controller.
            if (!self) return flags;
            auto* receiver = dynamic_cast<ControllerColliderHitReceiver*>(target.get());
            if (!receiver) continue;
            // An exception is logged against its component and the remaining receivers still get
            // the hit.
            try {
                receiver->OnControllerColliderHit(hit);
            } catch (const std::exception& error) {
                LogException(error, target.get());
            } catch (...) {
                LogException(std::current_exception(), target.get());
            }
        }
    }
    return flags;
}

}  // namespace engine
