/*
 * Funnels six physics callbacks into one template method, which asks Filter about the other
 * collider and then raises the event pair for that kind of contact. Each callback is filtered on
 * its own, so if an object's tag or layer changes during a contact, its exit can be dropped
 * although its enter was raised.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Collision.hpp"
#include "engine/physics/LayerMask.hpp"

// Re-raises the contacts of its object that pass its filters, each kind as an event with the
// other collider (or the collision) and one without arguments.
class z_ColliderCallback : public engine::Behaviour {
public:
    // Ignore lets through only what does not match; Consider only what matches.
    enum class FilterType : int32_t { Ignore = 0, Consider = 1 };

    bool ignoreTriggers = false;
    // A mask value of 0 switches this filter off, whichever type is set, instead of matching no
    // layer.
    engine::LayerMask layerFilter;
    FilterType layerFilterType = FilterType::Ignore;
    // One matching tag is enough; an empty list switches the filter off.
    std::vector<std::string> tagFilter;
    FilterType tagFilterType = FilterType::Ignore;

    engine::Event<engine::Collider&> onTriggerEnter1;
    engine::Event<> onTriggerEnter;
    engine::Event<engine::Collider&> onTriggerExit1;
    engine::Event<> onTriggerExit;
    engine::Event<engine::Collider&> onTriggerStay1;
    engine::Event<> onTriggerStay;
    engine::Event<const engine::Collision&> onCollisionEnter1;
    engine::Event<> onCollisionEnter;
    engine::Event<const engine::Collision&> onCollisionExit1;
    engine::Event<> onCollisionExit;
    engine::Event<const engine::Collision&> onCollisionStay1;
    engine::Event<> onCollisionStay;

    bool Filter(const engine::Collider& other) const;

    void OnTriggerEnter(engine::Collider& other) override {
        Pass(other, other, onTriggerEnter1, onTriggerEnter);
    }
    void OnTriggerExit(engine::Collider& other) override {
        Pass(other, other, onTriggerExit1, onTriggerExit);
    }
    void OnTriggerStay(engine::Collider& other) override {
        Pass(other, other, onTriggerStay1, onTriggerStay);
    }
    // The filter looks at the collision's collider, while listeners with an argument get the whole
    // collision.
    void OnCollisionEnter(const engine::Collision& collision) override {
        Pass(collision.collider(), collision, onCollisionEnter1, onCollisionEnter);
    }
    void OnCollisionExit(const engine::Collision& collision) override {
        Pass(collision.collider(), collision, onCollisionExit1, onCollisionExit);
    }
    void OnCollisionStay(const engine::Collision& collision) override {
        Pass(collision.collider(), collision, onCollisionStay1, onCollisionStay);
    }

private:
    // Arg is deduced as engine::Collider for triggers and const engine::Collision for collisions,
    // which makes Arg& the exact argument type of the event passed in.
    template <class Arg>
    void Pass(const engine::Collider& other, Arg& argument, const engine::Event<Arg&>& withArgument,
              const engine::Event<>& plain) const {
        if (!Filter(other)) return;
        // Listeners that take the argument run before the plain ones.
        if (!withArgument.Empty()) withArgument.Raise(argument);
        if (!plain.Empty()) plain.Raise();
    }
};
