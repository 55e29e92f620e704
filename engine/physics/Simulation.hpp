#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/Quaternion.hpp"
#include "engine/physics/ColliderTouch.hpp"
#include "engine/physics/SolverSettings.hpp"

namespace engine {

class PhysicsWorld;
class Rigidbody;
class SpringJoint;

// Moves the bodies of one world: forces and gravity, contacts resolved by sequential impulses,
// spring joints as soft constraints, then positions written back to the transforms.
class Simulation {
public:
    explicit Simulation(PhysicsWorld& world);
    ~Simulation();

    void Add(Rigidbody& body) { bodies_.push_back(&body); }
    void Remove(Rigidbody& body);
    void Add(SpringJoint& joint) { joints_.push_back(&joint); }
    void Remove(SpringJoint& joint);

    SolverSettings& settings() { return settings_; }
    const SolverSettings& settings() const { return settings_; }

    // Reads the bodies' poses and applies forces to their velocities.
    void Begin(float dt);
    // Resolves the touches (filling their impulses), integrates and writes the poses back.
    void Finish(float dt, std::vector<ColliderTouch>& touches);

private:
    struct State {
        Rigidbody* body;
        bool dynamic;
        Vector3 x, v, w;  // centre of mass, velocities
        Quaternion q;
        Vector3 localCenter;
        float invMass;
        glm::mat3 invInertia;
        Vector3 linearMask, angularMask;
        Vector3 correction;
        Vector3 start;  // centre of mass before integration
    };
    // One direction of a contact: impulses along `axis` (from b towards a) at both points.
    struct Row {
        Vector3 axis{0.0f};
        Vector3 armA{0.0f}, armB{0.0f};         // contact offset × axis, per side
        Vector3 linearA{0.0f}, angularA{0.0f};  // velocity change of a per unit impulse
        Vector3 linearB{0.0f}, angularB{0.0f};  // of b, taken with the opposite sign
        float mass = 0.0f;                      // effective mass along the axis
        float impulse = 0.0f;                   // accumulated over the step
    };
    struct Contact {
        State* a;  // ground_ for a side without a body
        State* b;
        Row normal, tangent1, tangent2;
        ColliderTouch* touch;
        uint32_t feature;
        bool grounded;  // one side is ground_, the usual case of a body on static geometry
    };
    // What a contact carried at the end of a step, for the next one to start from.
    struct CarriedImpulse {
        uint64_t a, b;  // registration orders of the touch's colliders
        uint32_t feature;
        float normal;
        Vector3 friction;  // in world axes: the next step's tangents may differ
    };
    // A touch the solver works on, with its sides' states (null for the world).
    struct SolidTouch {
        ColliderTouch* touch;
        State* a;
        State* b;
        std::span<const CarriedImpulse> carried;  // what this pair carried from the last step
    };
    struct JointRow;

    State* StateOf(const Collider& collider);
    void MassProperties();
    Vector3 VelocityAt(const State* s, const Vector3& r) const;
    static float InverseMassAlong(const State* s, const Vector3& r, const Vector3& n);
    static void ApplyImpulse(State* s, const Vector3& r, const Vector3& impulse);

    static Row MakeRow(const State& a, const Vector3& ra, const State& b, const Vector3& rb,
                       const Vector3& axis);
    // A side left out (`withA`/`withB` false) is the world: no velocity, takes no impulse.
    template <bool withA, bool withB>
    static float Speed(const Row& row, const State& a, const State& b);
    template <bool withA, bool withB>
    static void Apply(const Row& row, State& a, State& b, float impulse);
    template <bool withA, bool withB>
    void SolveContact(Contact& k) const;

    // The stages of Finish, in order.
    void PrepareContacts(std::vector<ColliderTouch>& touches);
    void AddContact(const SolidTouch& solid, const geometry::ContactData& c);
    void PrepareJoints(float dt);
    void WarmStart();
    void SolveVelocities();
    void Integrate(float dt);
    void CorrectPositions(const std::vector<ColliderTouch>& touches);
    void StoreImpulses();
    void WritePoses();

    PhysicsWorld& world_;
    SolverSettings settings_;
    std::vector<Rigidbody*> bodies_;
    std::vector<SpringJoint*> joints_;
    std::vector<State> states_;
    State ground_{};  // stands for the world on a side without a body: never moves
    std::vector<SolidTouch> solid_;
    std::vector<Contact> contacts_;
    std::vector<JointRow> rows_;
    std::vector<CarriedImpulse> carried_, carrying_;  // last step's, by pair and feature; this step's
};

}  // namespace engine
