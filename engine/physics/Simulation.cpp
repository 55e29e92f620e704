/*
 * Advances rigid bodies by one time step with an iterative impulse solver. Begin copies the bodies
 * into states_ and turns forces, drag and kinematic targets into velocities; Finish then takes the
 * touches, solves joints and contacts on those velocities, moves the states and writes the poses
 * back. Between the two calls a body's stepIndex_ is its place in states_, so Begin must come
 * before Finish with the same dt. Contact impulses outlive the step in carried_ and give the next
 * solve its starting point.
 */
#include "engine/physics/Simulation.hpp"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "engine/core/SceneObject.hpp"
#include "engine/math/Mathf.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/physics/SpringJoint.hpp"

namespace engine {
namespace {

// Builds a mask with 0 on frozen axes and 1 on free ones. Velocities and impulse responses are
// multiplied by it, so a frozen axis acts as if its mass were infinite.
Vector3 Axes(RigidbodyConstraints c, RigidbodyConstraints x, RigidbodyConstraints y, RigidbodyConstraints z) {
    return {HasAny(c, x) ? 0.0f : 1.0f, HasAny(c, y) ? 0.0f : 1.0f, HasAny(c, z) ? 0.0f : 1.0f};
}

// Inertia of a solid of mass m filling the shape, in world axes.
glm::mat3 Inertia(const geometry::ConvexShape& shape, float m) {
    switch (shape.core) {
        case geometry::Core::Point:
            // The floor on the squared radius keeps the matrix invertible for a point of radius 0.
            return glm::mat3(0.4f * m * std::max(shape.radius * shape.radius, 1e-4f));
        case geometry::Core::Segment: {
            const Vector3 along = shape.b - shape.a;
            const float half = glm::length(along) * 0.5f + shape.radius, r2 = shape.radius * shape.radius;
            const Vector3 u = half > shape.radius ? glm::normalize(along) : vec3::up;
            const glm::mat3 uu = glm::outerProduct(u, u);
            // Treats the capsule as a box of half sizes half, radius and radius. With m = 3,
            // radius 0.5 and half = 1, axial is 0.5 and across is 1.25.
            const float axial = m / 3.0f * 2.0f * r2, across = m / 3.0f * (half * half + r2);
            return across * (glm::mat3(1.0f) - uu) + axial * uu + glm::mat3(1e-6f);
        }
        case geometry::Core::Box: {
            const Vector3 e2 = shape.halfExtents * shape.halfExtents;
            const glm::mat3 local(glm::vec3(e2.y + e2.z, 0.0f, 0.0f), glm::vec3(0.0f, e2.x + e2.z, 0.0f),
                                  glm::vec3(0.0f, 0.0f, e2.x + e2.y));
            const glm::mat3 r = glm::mat3_cast(shape.rotation);
            // The tensor is diagonal only in the box's own axes, so it is turned into world axes;
            // the tiny diagonal term keeps a flat or empty box invertible.
            return r * (local * (m / 3.0f)) * glm::transpose(r) + glm::mat3(1e-6f);
        }
    }
    return glm::mat3(1.0f);
}

// Settings outside their ranges count as the nearest end, and not-a-number as 0.
float NonNegative(float value) {
    // The comparison is false for not-a-number, which therefore falls to 0; std::max(value, 0.0f)
    // would let it through.
    return value > 0.0f ? value : 0.0f;
}
float Share(float value) {
    return std::min(NonNegative(value), 1.0f);
}

Vector3 Center(const geometry::ConvexShape& shape) {
    return shape.core == geometry::Core::Segment ? (shape.a + shape.b) * 0.5f : shape.a;
}

}  // namespace

// A soft one-way constraint along u, the unit direction from the connected anchor to the joint's
// own. ra and rb run from the centres of mass to the anchors, b is null when the other end has no
// body in the step, and lambda is the impulse summed over the iterations.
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

// Returns null for a collider with no body or whose body is not in the current step. The pointer
// leads into states_, so it holds only until that vector is next refilled.
Simulation::State* Simulation::StateOf(const Collider& collider) {
    const Rigidbody* body = collider.attachedRigidbody();
    return body && body->stepIndex_ >= 0 ? &states_[static_cast<size_t>(body->stepIndex_)] : nullptr;
}

void Simulation::MassProperties() {
    std::vector<bool> found(states_.size(), false);
    world_.ForEachCollider([&](Collider& collider) {
        if (collider.isTrigger()) return;
        State* s = StateOf(collider);
        // One collider settles a body's mass properties: the first solid, non-terrain one visited.
        // Later ones are skipped, not added up.
        if (!s || found[static_cast<size_t>(s - states_.data())]) return;
        const geometry::WorldShape& shape = world_.ShapeOf(collider);
        if (shape.isTerrain()) return;
        found[static_cast<size_t>(s - states_.data())] = true;
        Rigidbody& body = *s->body;
        // Stored in the body's own frame, hence the inverse rotation; Begin turns it back when it
        // places the state at the centre of mass.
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
        // The inertia set here, that of a sphere of radius 0.5, remains only if MassProperties
        // finds no usable collider. For mass 2 it is 0.2, so the inverse is 5. Kinematic bodies
        // get zero inverse mass and inertia, which makes them immovable to the solver.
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
    // Needs all the states in place, since it finds them through stepIndex_, and must precede the
    // loop below, which uses the inverse inertia for torques.
    MassProperties();
    const Vector3 gravity = world_.gravity();
    for (State& s : states_) {
        Rigidbody& body = *s.body;
        s.localCenter = body.centerOfMass();
        s.x = body.position() + s.q * s.localCenter;
        if (!s.dynamic) {
            // The velocity that covers the way to the target in exactly one step, so that contacts
            // feel the motion: 0.1 units with dt 0.02 gives 5 units per second.
            s.v = body.targetPosition_ ? (*body.targetPosition_ - body.position()) / dt : Vector3(0.0f);
            s.w = Vector3(0.0f);
            if (body.targetRotation_) {
                const Quaternion delta = glm::normalize(*body.targetRotation_ * glm::conjugate(s.q));
                const float angle = glm::angle(delta);
                // Angles above half a turn go the short way round: 270 degrees becomes -90. Below
                // the threshold the axis is ill-defined and the spin stays 0.
                if (angle > 1e-6f) s.w = glm::axis(delta) * ((angle > kPi ? angle - 2.0f * kPi : angle) / dt);
            }
        } else {
            // A dynamic body told to move goes there at once.
            if (body.targetPosition_) s.x = *body.targetPosition_ + s.q * s.localCenter;
            // The new rotation swings the centre of mass about the transform's origin, so x has to
            // be worked out again with the new q.
            if (body.targetRotation_) {
                s.q = glm::normalize(*body.targetRotation_);
                s.x = (body.targetPosition_ ? *body.targetPosition_ : body.position()) + s.q * s.localCenter;
            }
            const Rigidbody::Pending& lin = body.linear_;
            const Rigidbody::Pending& ang = body.angular_;
            // Forces and accelerations act over dt, impulses and velocity changes at once. For
            // mass 2 and dt 0.02, a force of 10 adds 0.1 to the speed and an impulse of 10 adds 5.
            s.v += (lin.force * s.invMass + lin.acceleration + (body.useGravity_ ? gravity : Vector3(0.0f))) *
                       dt +
                   lin.impulse * s.invMass + lin.velocityChange;
            // Torques in acceleration and velocity-change modes ignore the inertia, as forces ignore mass.
            s.w += (s.invInertia * ang.force + ang.acceleration) * dt + s.invInertia * ang.impulse +
                   ang.velocityChange;
            // The clamp stops strong drag from reversing the motion: drag 60 with dt 0.02 would
            // otherwise scale the velocity by -0.2.
            s.v *= std::max(0.0f, 1.0f - body.drag_ * dt);
            s.w *= std::max(0.0f, 1.0f - body.angularDrag_ * dt);
            // Masking comes last, so gravity, forces and velocity left from before all vanish on
            // frozen axes.
            s.v *= s.linearMask;
            s.w *= s.angularMask;
        }
        // Cleared for kinematic bodies too, so forces added to them are dropped instead of piling
        // up until they turn dynamic.
        body.linear_ = {};
        body.angular_ = {};
    }
}

Vector3 Simulation::VelocityAt(const State* s, const Vector3& r) const {
    return s ? s->v + glm::cross(s->w, r) : Vector3(0.0f);
}

// How much the point at r speeds up along n per unit of impulse along n. A missing or kinematic
// body gives 0, meaning it does not yield.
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

// The order matters. PrepareContacts reads carried_ before StoreImpulses replaces it,
// CorrectPositions needs the movement made by Integrate, and WritePoses comes last because it
// resets stepIndex_, after which StateOf finds nothing.
void Simulation::Finish(float dt, std::vector<ColliderTouch>& touches) {
    PrepareContacts(touches);
    PrepareJoints(dt);
    WarmStart();
    SolveVelocities();
    Integrate(dt);
    CorrectPositions(touches);
    StoreImpulses();
    WritePoses();
}

// Works out once what each solver pass would otherwise repeat: the lever arms and the velocity
// change per unit impulse. These hold because positions and rotations stay put until Integrate.
Simulation::Row Simulation::MakeRow(const State& a, const Vector3& ra, const State& b, const Vector3& rb,
                                    const Vector3& axis) {
    Row row;
    row.axis = axis;
    row.armA = glm::cross(ra, axis);
    row.armB = glm::cross(rb, axis);
    if (a.dynamic) {
        row.linearA = a.invMass * (a.linearMask * axis);
        row.angularA = a.angularMask * (a.invInertia * row.armA);
    }
    if (b.dynamic) {
        row.linearB = b.invMass * (b.linearMask * axis);
        row.angularB = b.angularMask * (b.invInertia * row.armB);
    }
    const float inverse = glm::dot(axis, row.linearA) + glm::dot(row.armA, row.angularA) +
                          glm::dot(axis, row.linearB) + glm::dot(row.armB, row.angularB);
    // The impulse that changes the relative speed by 1: two free bodies of mass 1 met through
    // their centres give 0.5. When neither side can yield, 0 turns the row off instead of dividing
    // by zero.
    row.mass = inverse > 0.0f ? 1.0f / inverse : 0.0f;
    return row;
}

// Speed of a's point relative to b's along the row's axis.
template <bool withA, bool withB>
float Simulation::Speed(const Row& row, const State& a, const State& b) {
    float speed = 0.0f;
    if constexpr (withA) speed += glm::dot(row.axis, a.v) + glm::dot(row.armA, a.w);
    if constexpr (withB) speed -= glm::dot(row.axis, b.v) + glm::dot(row.armB, b.w);
    return speed;
}

// The impulse acts on a and its opposite on b, which conserves momentum. A side switched off by
// its template flag is left untouched.
template <bool withA, bool withB>
void Simulation::Apply(const Row& row, State& a, State& b, float impulse) {
    if constexpr (withA) {
        a.v += row.linearA * impulse;
        a.w += row.angularA * impulse;
    }
    if constexpr (withB) {
        b.v -= row.linearB * impulse;
        b.w -= row.angularB * impulse;
    }
}

// One pass over a contact: the normal impulse never pulls, friction stays within its cone.
template <bool withA, bool withB>
void Simulation::SolveContact(Contact& k) const {
    State& a = *k.a;
    State& b = *k.b;
    Row& n = k.normal;
    // The clamp is on the running total, not on this pass's change, so a later pass may take back
    // what an earlier one gave. With a total of 2, mass 1 and a separating speed of 3, the total
    // drops to 0 and -2 is applied.
    const float normal = std::max(n.impulse - Speed<withA, withB>(n, a, b) * n.mass, 0.0f);
    Apply<withA, withB>(n, a, b, normal - n.impulse);
    n.impulse = normal;
    // Uses the normal impulse just solved, so the normal row must go first. With friction 0.5 and
    // a normal impulse of 4, each tangent is held between -2 and 2.
    const float limit = NonNegative(settings_.friction) * normal;
    for (Row* t : {&k.tangent1, &k.tangent2}) {
        const float next = std::clamp(t->impulse - Speed<withA, withB>(*t, a, b) * t->mass, -limit, limit);
        Apply<withA, withB>(*t, a, b, next - t->impulse);
        t->impulse = next;
    }
}

// Contacts go in rounds: each touch's first, then each one's second and so on, so neighbours in
// the solver's order mostly move different bodies and their updates overlap instead of queueing.
void Simulation::PrepareContacts(std::vector<ColliderTouch>& touches) {
    contacts_.clear();
    solid_.clear();
    ground_ = {};  // the warm start adds zero-weighted impulses to it too: start from rest
    size_t rounds = 0;
    for (ColliderTouch& touch : touches) {
        if (touch.trigger) continue;
        State* a = StateOf(*touch.a);
        State* b = StateOf(*touch.b);
        // With no dynamic body on either side nothing can respond, so kinematic against static is
        // left out. Every contact kept has at least one side that is not ground_.
        if (!(a && a->dynamic) && !(b && b->dynamic)) continue;
        // What the same pair carried: a run of the sorted list, found once per touch.
        const auto pair = std::tuple(touch.a->registrationOrder(), touch.b->registrationOrder());
        // The binary search relies on the order by a, b and feature in which StoreImpulses leaves
        // carried_.
        const auto first =
            std::lower_bound(carried_.begin(), carried_.end(), pair,
                             [](const CarriedImpulse& x, const auto& y) { return std::tuple(x.a, x.b) < y; });
        auto last = first;
        while (last != carried_.end() && std::tuple(last->a, last->b) == pair) ++last;
        // The span looks into carried_ and the touch pointer into the caller's vector, so neither
        // may change while the contacts are being built.
        solid_.push_back({&touch, a, b, std::span<const CarriedImpulse>(first, last)});
        rounds = std::max(rounds, touch.contacts.size());
    }
    // Touches with two contacts and one contact are added as first-first, second-first,
    // first-second.
    for (size_t round = 0; round < rounds; ++round)
        for (const SolidTouch& solid : solid_)
            if (round < solid.touch->contacts.size()) AddContact(solid, solid.touch->contacts[round]);
}

void Simulation::AddContact(const SolidTouch& solid, const geometry::ContactData& c) {
    State* a = solid.a;
    State* b = solid.b;
    State& sa = a ? *a : ground_;
    State& sb = b ? *b : ground_;
    const Vector3 ra = c.point - (a ? a->x : c.point), rb = c.point - (b ? b->x : c.point);
    // Crosses the normal with an axis it is not close to parallel to, so the product has a usable
    // length. A normal along x takes the up axis, one along y the right axis.
    const Vector3 t1 = std::abs(c.normal.x) < 0.57f ? glm::normalize(glm::cross(c.normal, vec3::right))
                                                    : glm::normalize(glm::cross(c.normal, vec3::up));
    const Vector3 t2 = glm::cross(c.normal, t1);
    // The last flag marks a side with no state at all. A kinematic body has one, and its velocity
    // must be read, so it does not count as grounded.
    Contact& k = contacts_.emplace_back(Contact{&sa, &sb, MakeRow(sa, ra, sb, rb, c.normal),
                                                MakeRow(sa, ra, sb, rb, t1), MakeRow(sa, ra, sb, rb, t2),
                                                solid.touch, c.feature, !a || !b});
    const float carry = Share(settings_.warmStartFraction);
    if (carry == 0.0f) return;
    // Matching by feature gives each impulse back to the same contact even if the contacts are
    // listed in another order this time.
    const auto found = std::find_if(solid.carried.begin(), solid.carried.end(),
                                    [&c](const CarriedImpulse& x) { return x.feature == c.feature; });
    if (found == solid.carried.end()) return;
    k.normal.impulse = found->normal * carry;
    // Friction is kept as a world vector and projected again, because the tangents follow the
    // normal and may have turned since the last step.
    k.tangent1.impulse = glm::dot(found->friction, t1) * carry;
    k.tangent2.impulse = glm::dot(found->friction, t2) * carry;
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
        // Only a length outside the range makes a row. With range 1 to 2, length 2.5 gives error
        // 0.5 and a pull; length 0.6 gives error -0.4 and a push.
        if (length > joint->maxDistance()) {
            error = length - joint->maxDistance();
            sign = -1.0f;
        } else if (length < joint->minDistance()) {
            error = length - joint->minDistance();
            sign = 1.0f;
        }
        const float k = joint->spring(), c = joint->damper();
        // Coinciding anchors have no direction to act along, and without spring or damper the
        // softness below would be a zero divisor.
        if (sign == 0.0f || length < 1e-6f || k + c <= 0.0f) continue;
        JointRow row{a,    b,    pa - a->x, b ? pb - b->x : Vector3(0.0f), d / length, 0.0f, 0.0f,
                     0.0f, 0.0f, sign};
        // Solves spring and damper implicitly, which keeps stiff springs stable at large steps.
        // With k = 100, c = 8, dt = 0.02 and error 0.2, softness is 10, gamma 5 and bias 2.
        const float softness = dt * k + c;
        row.gamma = 1.0f / (dt * softness);
        row.bias = error * k / softness;
        row.mass =
            1.0f / (InverseMassAlong(a, row.ra, row.u) + InverseMassAlong(b, row.rb, row.u) + row.gamma);
        rows_.push_back(row);
    }
}

// Applies the impulses the contacts carried over from the last step.
void Simulation::WarmStart() {
    // Must run before the first pass: the rows already count these impulses in their totals, so
    // the velocities have to contain them as well.
    for (Contact& k : contacts_)
        for (const Row* row : {&k.normal, &k.tangent1, &k.tangent2})
            Apply<true, true>(*row, *k.a, *k.b, row->impulse);
}

void Simulation::SolveVelocities() {
    for (int iteration = 0; iteration < settings_.velocityIterations; ++iteration) {
        // Joints go before contacts in each iteration, so contacts have the last word and a spring
        // is less able to press bodies into each other.
        for (JointRow& row : rows_) {
            const float jv = glm::dot(row.u, VelocityAt(row.a, row.ra) - VelocityAt(row.b, row.rb));
            float delta = -row.mass * (jv + row.bias + row.gamma * row.lambda);
            // Clamps the summed impulse to the joint's one permitted direction, then applies just
            // the difference from the previous total.
            const float total =
                row.sign < 0.0f ? std::min(row.lambda + delta, 0.0f) : std::max(row.lambda + delta, 0.0f);
            delta = total - row.lambda;
            row.lambda = total;
            ApplyImpulse(row.a, row.ra, row.u * delta);
            ApplyImpulse(row.b, row.rb, -row.u * delta);
        }
        for (Contact& k : contacts_) {
            if (!k.grounded) {
                SolveContact<true, true>(k);
            } else if (k.a == &ground_) {
                SolveContact<false, true>(k);
            } else {
                SolveContact<true, false>(k);
            }
        }
    }
}

void Simulation::Integrate(float dt) {
    for (State& s : states_) {
        // Kept so that CorrectPositions can tell how far this step has already moved the body.
        s.start = s.x;
        if (s.dynamic) {
            const float speed = glm::length(s.w);
            const float cap = NonNegative(settings_.maxAngularSpeed);
            // Scales the whole vector, which keeps the spin axis: speed 14 under a cap of 7 is
            // halved. Kinematic bodies are exempt, as their spin comes from their target.
            if (speed > cap) s.w *= cap / speed;
        }
        s.x += s.v * dt;
        const Quaternion spin(0.0f, s.w.x, s.w.y, s.w.z);
        // A first-order step of the rotation, which lengthens the quaternion slightly; normalizing
        // brings it back to unit length.
        s.q = glm::normalize(s.q + spin * s.q * (0.5f * dt));
    }
}

// Pushes what still overlaps apart along the deepest contact of each touch.
void Simulation::CorrectPositions(const std::vector<ColliderTouch>& touches) {
    for (const ColliderTouch& touch : touches) {
        if (touch.trigger || touch.contacts.empty()) continue;
        State* a = StateOf(*touch.a);
        State* b = StateOf(*touch.b);
        const float wa = a && a->dynamic ? a->invMass : 0.0f, wb = b && b->dynamic ? b->invMass : 0.0f;
        if (wa + wb <= 0.0f) continue;
        const auto deepest = std::max_element(touch.contacts.begin(), touch.contacts.end(),
                                              [](const auto& x, const auto& y) { return x.depth < y.depth; });
        const Vector3 moved = (a ? a->x - a->start : Vector3(0.0f)) - (b ? b->x - b->start : Vector3(0.0f));
        // The depth was measured before the bodies moved, so their separation since then is taken
        // off. Depth 0.05, moved 0.01 apart and 0.01 allowed leaves 0.03 to correct.
        const float depth =
            deepest->depth - glm::dot(moved, deepest->normal) - NonNegative(settings_.allowedPenetration);
        if (depth <= 0.0f) continue;
        // Split by inverse mass: between masses 1 and 3 the lighter body takes three quarters. It
        // goes into correction and not into velocity, so pushing bodies apart adds no speed.
        const Vector3 push = deepest->normal * (depth * Share(settings_.correctionFraction) / (wa + wb));
        if (wa > 0.0f) a->correction += a->linearMask * push * wa;
        if (wb > 0.0f) b->correction -= b->linearMask * push * wb;
    }
}

// Reports each touch's impulse and keeps every contact's for the next step.
void Simulation::StoreImpulses() {
    carrying_.clear();
    for (const Contact& k : contacts_) {
        const Vector3 friction = k.tangent1.axis * k.tangent1.impulse + k.tangent2.axis * k.tangent2.impulse;
        k.touch->impulseOnA += k.normal.axis * k.normal.impulse + friction;
        carrying_.push_back({k.touch->a->registrationOrder(), k.touch->b->registrationOrder(), k.feature,
                             k.normal.impulse, friction});
    }
    // PrepareContacts searches this order in the next step. After the swap only this step's
    // contacts remain, so a touch that ended leaves nothing behind.
    std::sort(carrying_.begin(), carrying_.end(), [](const CarriedImpulse& x, const CarriedImpulse& y) {
        return std::tuple(x.a, x.b, x.feature) < std::tuple(y.a, y.b, y.feature);
    });
    carried_.swap(carrying_);
}

void Simulation::WritePoses() {
    for (State& s : states_) {
        Rigidbody& body = *s.body;
        // Takes the body out of the step; StateOf returns null for its colliders until the next
        // Begin.
        body.stepIndex_ = -1;
        s.x += s.correction;
        if (s.dynamic) {
            body.velocity_ = s.v;
            body.angularVelocity_ = s.w;
        }
        // The state tracks the centre of mass, while the transform wants the body's origin, so the
        // offset is removed with the new rotation.
        const Vector3 position = s.x - s.q * s.localCenter;
        // A kinematic body without a rotation target keeps its exact rotation, and one with no
        // target at all is not written.
        const Quaternion rotation = s.dynamic || body.targetRotation_ ? s.q : body.rotation();
        if (s.dynamic || body.targetPosition_ || body.targetRotation_)
            body.transform().SetPositionAndRotation(position, rotation);
        // A target serves one step only; a kinematic body must be given a new one to keep moving.
        body.targetPosition_.reset();
        body.targetRotation_.reset();
    }
}

}  // namespace engine
