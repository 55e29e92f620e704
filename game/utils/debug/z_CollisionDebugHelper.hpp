#pragma once

#include <string_view>

#include "engine/core/Component.hpp"

namespace engine {
class Collider;
class SceneObject;
}  // namespace engine

// Logs the contact events whose switch is on: the event, the other collider and its object.
class z_CollisionDebugHelper : public engine::Behaviour {
public:
    bool onCollisionEnter = false;
    bool onCollisionStay = false;
    bool onCollisionExit = false;
    bool onTriggerEnter = false;
    bool onTriggerStay = false;
    bool onTriggerExit = false;

protected:
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnCollisionStay(const engine::Collision& collision) override;
    void OnCollisionExit(const engine::Collision& collision) override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    static void Write(bool enabled, std::string_view event, const engine::Collider& other,
                      const engine::SceneObject& otherObject);
};
