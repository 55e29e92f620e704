#include "engine/physics/Simulation.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.hpp"
#include "engine/math/Mathf.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/physics/SpringJoint.hpp"

namespace engine {
namespace {

Vector3 Axes(RigidbodyConstraints c, RigidbodyConstraints x, RigidbodyConstraints y, RigidbodyConstraints z) {
    return {HasAny(c, x) ? 0.0f : 1.0f, HasAny(c, y) ? 0.0f : 1.0f, HasAny(c, z) ? 0.0f : 1.0f};
}

// Inertia of a solid of mass m filling the shape, in world axes.
glm::mat3 Inertia(const geometry::ConvexShape& shape, float m) {
    switch (shape.core) {
        case geometry::Core::Point:
            return glm::mat3(0.4f * m * std::max(shape.radius * shape.radius, 1e-4f));
        case geometry::Core::Segment: {
            const Vector3 along = shape.b - shape.a;
            const float half = glm::length(along) * 0.5f + shape.radius, r2 = shape.radius * shape.radius;
            const Vector3 u = half > shape.radius ? glm::normalize(along) : vec3::up;
            const glm::mat3 uu = glm::outerProduct(u, u);
            const float axial = m / 3.0f * 2.0f * r2, across = m / 3.0f * (half * half + r2);
            return across * (glm::mat3(1.0f) - uu) + axial * uu + glm::mat3(1e-6f);
        }
        case geometry::Core::Box: {
            const Vector3 e2 = shape.halfExtents * shape.halfExtents;
            const glm::mat3 local(glm::vec3(e2.y + e2.z, 0.0f, 0.0f), glm::vec3(0.0f, e2.x + e2.z, 0.0f),
                                  glm::vec3(0.0f, 0.0f, e2.x + e2.y));
            const glm::mat3 r = glm::mat3_cast(shape.rotation);
            return r * (local * (m / 3.0f)) * glm::transpose(r) + glm::mat3(1e-6f);
        }
    }
    return glm::mat3(1.0f);
}

Vector3 Center(const geometry::ConvexShape& shape) {
    return shape.core == geometry::Core::Segment ? (shape.a + shape.b) * 0.5f : shape.a;
}

}  // namespace

struct Simulation::Contact {
    State* a;
    State* b;
    Vector3 ra, rb, n, t1, t2;
    float normalMass, tangentMass1, tangentMass2;
    float normal = 0.0f, tangent1 = 0.0f, tangent2 = 0.0f;
    Touch* touch;
};

struct Simulation::JointRow {
    State* a;
    State* b;
    Vector3 ra, rb, u;
    float mass, bias, gamma;
    float lambda = 0.0f;
    float sign;  // -1: may only pull, +1: may only push
};

Simulation::Simulation(PhysicsWorld& world) : world_(world) {}
Simulation::~Simulation() = default;

void Simulation::Remove(Rigidbody& body) {
    std::erase(bodies_, &body);
}

void Simulation::Remove(SpringJoint& joint) {
    std::erase(joints_, &joint);
}

Simulation::State* Simulation::StateOf(const Collider& collider) {
    const Rigidbody* body = collider.attachedRigidbody();
    return body && body->stepIndex_ >= 0 ? &states_[static_cast<size_t>(body->stepIndex_)] : nullptr;
}

void Simulation::MassProperties() {
    std::vector<bool> found(states_.size(), false);
    world_.ForEachCollider([&](Collider& collider) {
        if (collider.isTrigger()) return;
        State* s = StateOf(collider);
        if (!s || found[static_cast<size_t>(s - states_.data())]) return;
        const geometry::WorldShape& shape = world_.ShapeOf(collider);
        if (shape.isTerrain()) return;
        found[static_cast<size_t>(s - states_.data())] = true;
        Rigidbody& body = *s->body;
        body.automaticCenterOfMass_ = glm::conjugate(s->q) * (Center(shape.convex) - body.position());
        if (s->dynamic) s->invInertia = glm::inverse(Inertia(shape.convex, body.mass_));
    });
}

void Simulation::Begin(float dt) {
    states_.clear();
    states_.reserve(bodies_.size());
    for (Rigidbody* body : bodies_) {
        body->stepIndex_ = static_cast<int>(states_.size());
        const bool dynamic = !body->isKinematic_;
        const RigidbodyConstraints c = body->constraints_;
        State s{body,
                dynamic,
                {},
                body->velocity_,
                body->angularVelocity_,
                body->rotation(),
                {},
                dynamic ? 1.0f / body->mass_ : 0.0f,
                dynamic ? glm::inverse(Inertia(geometry::ConvexShape::Sphere({}, 0.5f), body->mass_))
                        : glm::mat3(0.0f),
                Axes(c, RigidbodyConstraints::FreezePositionX, RigidbodyConstraints::FreezePositionY,
                     RigidbodyConstraints::FreezePositionZ),
                Axes(c, RigidbodyConstraints::FreezeRotationX, RigidbodyConstraints::FreezeRotationY,
                     RigidbodyConstraints::FreezeRotationZ),
                Vector3(0.0f),
                Vector3(0.0f)};
        states_.push_back(s);
    }
    MassProperties();
    const Vector3 gravity = world_.gravity();
    for (State& s : states_) {
        Rigidbody& body = *s.body;
        s.localCenter = body.centerOfMass();
        s.x = body.position() + s.q * s.localCenter;
        if (!s.dynamic) {
            s.v = body.targetPosition_ ? (*body.targetPosition_ - body.position()) / dt : Vector3(0.0f);
            s.w = Vector3(0.0f);
            if (body.targetRotation_) {
                const Quaternion delta = glm::normalize(*body.targetRotation_ * glm::conjugate(s.q));
                const float angle = glm::angle(delta);
                if (angle > 1e-6f) s.w = glm::axis(delta) * ((angle > kPi ? angle - 2.0f * kPi : angle) / dt);
            }
        } else {
            // A dynamic body told to move goes there at once.
            if (body.targetPosition_) s.x = *body.targetPosition_ + s.q * s.localCenter;
            if (body.targetRotation_) {
                s.q = glm::normalize(*body.targetRotation_);
                s.x = (body.targetPosition_ ? *body.targetPosition_ : body.position()) + s.q * s.localCenter;
            }
            const Rigidbody::Pending& lin = body.linear_;
            const Rigidbody::Pending& ang = body.angular_;
            s.v += (lin.force * s.invMass + lin.acceleration + (body.useGravity_ ? gravity : Vector3(0.0f))) *
                       dt +
                   lin.impulse * s.invMass + lin.velocityChange;
            // Torques in acceleration and velocity-change modes ignore the inertia, as forces ignore mass.
            s.w += (s.invInertia * ang.force + ang.acceleration) * dt + s.invInertia * ang.impulse +
                   ang.velocityChange;
            s.v *= std::max(0.0f, 1.0f - body.drag_ * dt);
            s.w *= std::max(0.0f, 1.0f - body.angularDrag_ * dt);
            s.v *= s.linearMask;
            s.w *= s.angularMask;
        }
        body.linear_ = {};
        body.angular_ = {};
    }
}

Vector3 Simulation::VelocityAt(const State* s, const Vector3& r) const {
    return s ? s->v + glm::cross(s->w, r) : Vector3(0.0f);
}

float Simulation::InverseMassAlong(const State* s, const Vector3& r, const Vector3& n) {
    if (!s || !s->dynamic) return 0.0f;
    const Vector3 rn = glm::cross(r, n);
    return s->invMass * glm::dot(n, s->linearMask * n) + glm::dot(rn, s->angularMask * (s->invInertia * rn));
}

void Simulation::ApplyImpulse(State* s, const Vector3& r, const Vector3& impulse) {
    if (!s || !s->dynamic) return;
    s->v += s->invMass * (s->linearMask * impulse);
    s->w += s->angularMask * (s->invInertia * glm::cross(r, impulse));
}

void Simulation::Finish(float dt, std::vector<Touch>& touches) {
    PrepareContacts(touches);
    PrepareJoints(dt);
    SolveVelocities();
    Integrate(dt);
    CorrectPositions(touches);
    StoreImpulses();
    WritePoses();
}

void Simulation::PrepareContacts(std::vector<Touch>& touches) {
    contacts_.clear();
    for (Touch& touch : touches) {
        if (touch.trigger) continue;
        State* a = StateOf(*touch.a);
        State* b = StateOf(*touch.b);
        if (!(a && a->dynamic) && !(b && b->dynamic)) continue;
        for (const geometry::ContactData& c : touch.contacts) {
            Contact k{a,
                      b,
                      c.point - (a ? a->x : c.point),
                      c.point - (b ? b->x : c.point),
                      c.normal,
                      {},
                      {},
                      0,
                      0,
                      0,
                      0,
                      0,
                      0,
                      &touch};
            k.t1 = std::abs(c.normal.x) < 0.57f ? glm::normalize(glm::cross(c.normal, vec3::right))
                                                : glm::normalize(glm::cross(c.normal, vec3::up));
            k.t2 = glm::cross(c.normal, k.t1);
            auto massAlong = [&](const Vector3& dir) {
                const float inv = InverseMassAlong(a, k.ra, dir) + InverseMassAlong(b, k.rb, dir);
                return inv > 0.0f ? 1.0f / inv : 0.0f;
            };
            k.normalMass = massAlong(k.n);
            k.tangentMass1 = massAlong(k.t1);
            k.tangentMass2 = massAlong(k.t2);
            contacts_.push_back(k);
        }
    }
}

void Simulation::PrepareJoints(float dt) {
    rows_.clear();
    for (SpringJoint* joint : joints_) {
        Rigidbody* own = joint->body();
        if (!own || own->stepIndex_ < 0) continue;
        State* a = &states_[static_cast<size_t>(own->stepIndex_)];
        Rigidbody* other = joint->connectedBody().get();
        State* b =
            other && other->stepIndex_ >= 0 ? &states_[static_cast<size_t>(other->stepIndex_)] : nullptr;
        const Vector3 pa = joint->WorldAnchor(), pb = joint->WorldConnectedAnchor();
        const Vector3 d = pa - pb;
        const float length = glm::length(d);
        float error = 0.0f, sign = 0.0f;
        if (length > joint->maxDistance()) {
            error = length - joint->maxDistance();
            sign = -1.0f;
        } else if (length < joint->minDistance()) {
            error = length - joint->minDistance();
            sign = 1.0f;
        }
        const float k = joint->spring(), c = joint->damper();
        if (sign == 0.0f || length < 1e-6f || k + c <= 0.0f) continue;
        JointRow row{a,    b,    pa - a->x, b ? pb - b->x : Vector3(0.0f), d / length, 0.0f, 0.0f,
                     0.0f, 0.0f, sign};
        const float softness = dt * k + c;
        row.gamma = 1.0f / (dt * softness);
        row.bias = error * k / softness;
        row.mass =
            1.0f / (InverseMassAlong(a, row.ra, row.u) + InverseMassAlong(b, row.rb, row.u) + row.gamma);
        rows_.push_back(row);
    }
}

void Simulation::SolveVelocities() {
    for (int iteration = 0; iteration < settings_.velocityIterations; ++iteration) {
        for (JointRow& row : rows_) {
            const float jv = glm::dot(row.u, VelocityAt(row.a, row.ra) - VelocityAt(row.b, row.rb));
            float delta = -row.mass * (jv + row.bias + row.gamma * row.lambda);
            const float total =
                row.sign < 0.0f ? std::min(row.lambda + delta, 0.0f) : std::max(row.lambda + delta, 0.0f);
            delta = total - row.lambda;
            row.lambda = total;
            ApplyImpulse(row.a, row.ra, row.u * delta);
            ApplyImpulse(row.b, row.rb, -row.u * delta);
        }
        for (Contact& k : contacts_) {
            const Vector3 relative = VelocityAt(k.a, k.ra) - VelocityAt(k.b, k.rb);
            const float dn = -glm::dot(relative, k.n) * k.normalMass;
            const float normal = std::max(k.normal + dn, 0.0f);
            const Vector3 pn = k.n * (normal - k.normal);
            k.normal = normal;
            ApplyImpulse(k.a, k.ra, pn);
            ApplyImpulse(k.b, k.rb, -pn);
            const float limit = settings_.friction * k.normal;
            for (auto [t, mass, lambda] : {std::tuple{k.t1, k.tangentMass1, &k.tangent1},
                                           std::tuple{k.t2, k.tangentMass2, &k.tangent2}}) {
                const Vector3 rel = VelocityAt(k.a, k.ra) - VelocityAt(k.b, k.rb);
                const float next = std::clamp(*lambda - glm::dot(rel, t) * mass, -limit, limit);
                const Vector3 pt = t * (next - *lambda);
                *lambda = next;
                ApplyImpulse(k.a, k.ra, pt);
                ApplyImpulse(k.b, k.rb, -pt);
            }
        }
    }
}

void Simulation::Integrate(float dt) {
    for (State& s : states_) {
        s.start = s.x;
        if (s.dynamic) {
            const float speed = glm::length(s.w);
            if (speed > settings_.maxAngularSpeed) s.w *= settings_.maxAngularSpeed / speed;
        }
        s.x += s.v * dt;
        const Quaternion spin(0.0f, s.w.x, s.w.y, s.w.z);
        s.q = glm::normalize(s.q + spin * s.q * (0.5f * dt));
    }
}

// Pushes what still overlaps apart along the deepest contact of each touch.
void Simulation::CorrectPositions(const std::vector<Touch>& touches) {
    for (const Touch& touch : touches) {
        if (touch.trigger || touch.contacts.empty()) continue;
        State* a = StateOf(*touch.a);
        State* b = StateOf(*touch.b);
        const float wa = a && a->dynamic ? a->invMass : 0.0f, wb = b && b->dynamic ? b->invMass : 0.0f;
        if (wa + wb <= 0.0f) continue;
        const auto deepest = std::max_element(touch.contacts.begin(), touch.contacts.end(),
                                              [](const auto& x, const auto& y) { return x.depth < y.depth; });
        const Vector3 moved = (a ? a->x - a->start : Vector3(0.0f)) - (b ? b->x - b->start : Vector3(0.0f));
        const float depth = deepest->depth - glm::dot(moved, deepest->normal) - settings_.allowedPenetration;
        if (depth <= 0.0f) continue;
        const Vector3 push = deepest->normal * (depth * settings_.correctionFraction / (wa + wb));
        if (wa > 0.0f) a->correction += a->linearMask * push * wa;
        if (wb > 0.0f) b->correction -= b->linearMask * push * wb;
    }
}

void Simulation::StoreImpulses() {
    for (const Contact& k : contacts_)
        k.touch->impulseOnA += k.n * k.normal + k.t1 * k.tangent1 + k.t2 * k.tangent2;
}

void Simulation::WritePoses() {
    for (State& s : states_) {
        Rigidbody& body = *s.body;
        body.stepIndex_ = -1;
        s.x += s.correction;
        if (s.dynamic) {
            body.velocity_ = s.v;
            body.angularVelocity_ = s.w;
        }
        const Vector3 position = s.x - s.q * s.localCenter;
        const Quaternion rotation = s.dynamic || body.targetRotation_ ? s.q : body.rotation();
        if (s.dynamic || body.targetPosition_ || body.targetRotation_)
            body.transform().SetPositionAndRotation(position, rotation);
        body.targetPosition_.reset();
        body.targetRotation_.reset();
    }
}

}  // namespace engine
