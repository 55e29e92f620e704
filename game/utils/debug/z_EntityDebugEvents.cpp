#include "game/utils/debug/z_EntityDebugEvents.hpp"

#include <string>

#include "engine/core/Log.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/net/RoomService.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Collision.hpp"
#include "game/utils/components/NotImplementedError.hpp"
#include "game/utils/extensions/TextForm.hpp"

namespace {

std::string OtherObject(const engine::SceneObject& other) {
    return " | colloder = " + other.name();
}

}  // namespace

void z_EntityDebugEvents::Write(std::string_view callback, std::string_view arguments) const {
    engine::LogInfo(gameObject().name() + "." + std::string(callback) + std::string(arguments),
                    &gameObject());
}

void z_EntityDebugEvents::NotHandled(std::string_view callback) const {
    engine::LogException(NotImplementedError("z_EntityDebugEvents does not handle " + std::string(callback)),
                         &gameObject());
}

void z_EntityDebugEvents::OnEnable() {
    GuiBehaviour::OnEnable();
    engine::RoomService::Get().AddCallbackTarget(*this);
    Write("OnEnable");
}
void z_EntityDebugEvents::OnDisable() {
    Write("OnDisable");
    engine::RoomService::Get().RemoveCallbackTarget(*this);
    GuiBehaviour::OnDisable();
}

void z_EntityDebugEvents::OnApplicationFocus(bool hasFocus) {
    Write("OnApplicationFocus", " | hasFocus = " + text_form::Of(hasFocus));
}
void z_EntityDebugEvents::OnApplicationPause(bool pauseStatus) {
    Write("OnApplicationPause", " | pauseStatus = " + text_form::Of(pauseStatus));
}
void z_EntityDebugEvents::OnCollisionEnter(const engine::Collision& collision) {
    Write("OnCollisionEnter", OtherObject(collision.gameObject()));
}
void z_EntityDebugEvents::OnCollisionStay(const engine::Collision& collision) {
    Write("OnCollisionStay", OtherObject(collision.gameObject()));
}
void z_EntityDebugEvents::OnCollisionExit(const engine::Collision& collision) {
    Write("OnCollisionExit", OtherObject(collision.gameObject()));
}
void z_EntityDebugEvents::OnTriggerEnter(engine::Collider& other) {
    Write("OnTriggerEnter", OtherObject(other.gameObject()));
}
void z_EntityDebugEvents::OnTriggerStay(engine::Collider& other) {
    Write("OnTriggerStay", OtherObject(other.gameObject()));
}
void z_EntityDebugEvents::OnTriggerExit(engine::Collider& other) {
    Write("OnTriggerExit", OtherObject(other.gameObject()));
}
void z_EntityDebugEvents::OnControllerColliderHit(const engine::ControllerColliderHit& hit) {
    Write("OnControllerColliderHit", " | controller = " + hit.controller->gameObject().name() +
                                         " | collider = " + hit.collider->gameObject().name() + " ");
}
