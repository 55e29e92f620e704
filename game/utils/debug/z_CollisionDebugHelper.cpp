/*
 * Logs the physics callbacks of its object, each switched by its own flag. The six callbacks only
 * pass their flag, their name and the other side of the contact to Write, which does the filtering
 * and the formatting.
 */
#include "game/utils/debug/z_CollisionDebugHelper.hpp"

#include <string>

#include "engine/core/Log.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Collision.hpp"

// An enabled trigger entry with an object named Wall logs "OnTriggerEnter. Collider Wall.
// SceneObject: Wall".
void z_CollisionDebugHelper::Write(bool enabled, std::string_view event, const engine::Collider& other,
                                   const engine::SceneObject& otherObject) {
    // Tested before the message is built, so a switched-off event costs no string work.
    if (!enabled) return;
    engine::LogInfo(std::string(event) + ". Collider " + other.gameObject().name() +
                        ". SceneObject: " + otherObject.name(),
                    &otherObject);
}

// The object comes from the collision and not from the collider, so the two names in the line can
// differ.
void z_CollisionDebugHelper::OnCollisionEnter(const engine::Collision& collision) {
    Write(onCollisionEnter, "OnCollisionEnter", collision.collider(), collision.gameObject());
}
// Stay events repeat while the contact lasts, so this flag can fill the log quickly.
void z_CollisionDebugHelper::OnCollisionStay(const engine::Collision& collision) {
    Write(onCollisionStay, "OnCollisionStay", collision.collider(), collision.gameObject());
}
void z_CollisionDebugHelper::OnCollisionExit(const engine::Collision& collision) {
    Write(onCollisionExit, "OnCollisionExit", collision.collider(), collision.gameObject());
}
// A trigger event brings only the other collider, so both names come from that collider's object.
void z_CollisionDebugHelper::OnTriggerEnter(engine::Collider& other) {
    Write(onTriggerEnter, "OnTriggerEnter", other, other.gameObject());
}
void z_CollisionDebugHelper::OnTriggerStay(engine::Collider& other) {
    Write(onTriggerStay, "OnTriggerStay", other, other.gameObject());
}
void z_CollisionDebugHelper::OnTriggerExit(engine::Collider& other) {
    Write(onTriggerExit, "OnTriggerExit", other, other.gameObject());
}
