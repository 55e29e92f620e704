#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Object.hpp"
#include "engine/physics/ColliderTouch.hpp"

namespace engine {

class Collider;
class Collision;
class Component;
class SceneObject;

// Turns the touches of each physics step into trigger and collision moments: enter for a new
// pair, stay while it lasts, exit when it ends. Pairs go in the order of their colliders'
// registration; each side's moments reach every component of the collider's object and, when
// different, of its body's object. A collider that leaves the world ends its pairs at once, and
// only the other side hears the exit.
class PhysicsContacts {
public:
    void Update(std::vector<ColliderTouch>& touches);
    void ColliderLeft(Collider& leaving);

    // The trigger enter or exit moment for every component of `receiver` about `other`, as a real
    // contact delivers it; for tools that emulate trigger volumes.
    static void SendTriggerEnter(SceneObject& receiver, Collider& other);
    static void SendTriggerExit(SceneObject& receiver, Collider& other);

private:
    struct Key {
        uint64_t a, b;
        bool trigger;
        auto operator<=>(const Key&) const = default;
    };
    struct Pair {
        Key key;
        Ref<Collider> a, b;
        bool announced = false;  // its enter has been delivered
    };
    enum class Moment { Enter, Stay, Exit };
    struct Event {
        Moment moment;
        Key key;
        Ref<Collider> a, b;
        const ColliderTouch* touch = nullptr;  // null for an exit
    };

    static Key KeyOf(const ColliderTouch& touch);
    Pair* Find(const Key& key);
    void Deliver(const Event& event);
    // One side's moment: `receiver` hears about `other`.
    static void Notify(Moment moment, bool trigger, Collider& receiver, Collider& other,
                       const ColliderTouch* touch, bool receiverIsA);
    static void Call(Component& component, Moment moment, bool trigger, Collider& other,
                     const Collision* collision);
    static void SendTrigger(SceneObject& receiver, Moment moment, Collider& other);

    std::vector<Pair> pairs_;  // sorted by key
};

}  // namespace engine
