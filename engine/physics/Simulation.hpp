#pragma once

#include <vector>

#include "engine/math/Quaternion.hpp"
#include "engine/physics/SolverSettings.hpp"
#include "engine/physics/Touch.hpp"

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
    void Finish(float dt, std::vector<Touch>& touches);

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
    struct Contact;
    struct JointRow;

    State* StateOf(const Collider& collider);
    void MassProperties();
    Vector3 VelocityAt(const State* s, const Vector3& r) const;
    static float InverseMassAlong(const State* s, const Vector3& r, const Vector3& n);
    static void ApplyImpulse(State* s, const Vector3& r, const Vector3& impulse);

    // The stages of Finish, in order.
    void PrepareContacts(std::vector<Touch>& touches);
    void PrepareJoints(float dt);
    void SolveVelocities();
    void Integrate(float dt);
    void CorrectPositions(const std::vector<Touch>& touches);
    void StoreImpulses();
    void WritePoses();

    PhysicsWorld& world_;
    SolverSettings settings_;
    std::vector<Rigidbody*> bodies_;
    std::vector<SpringJoint*> joints_;
    std::vector<State> states_;
    std::vector<Contact> contacts_;
    std::vector<JointRow> rows_;
};

}  // namespace engine
