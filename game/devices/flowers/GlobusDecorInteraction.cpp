/*
 * Makes each accepted use of the globe play a gesture whose start step spins the model around its
 * local Y axis.
 */
#include "game/devices/flowers/GlobusDecorInteraction.hpp"

#include "engine/core/App.hpp"
#include "engine/tween/Shortcuts.hpp"
#include "engine/tween/TweenManager.hpp"
#include "game/devices/use/DeviceUse.hpp"
#include "game/player/Player.hpp"

namespace {

constexpr int kMinTurnDegrees = 180;
constexpr int kMaxTurnDegrees = 360;  // exclusive: up to 359

}  // namespace

void GlobusDecorInteraction::Interact(Player& instigator, bool forceAction) {
    DeviceUse::Show(instigator);
    if (!DeviceUse::Act(forceAction)) return;
    engine::Ref<Player> user = instigator;
    // The gesture's step may run after either object is gone, so both are held as references and
    // tested there.
    engine::Ref<GlobusDecorInteraction> self(*this);
    DeviceUse::Gesture(
        instigator, false,
        [user, self] {
            if (user) DeviceUse::MarkActionFrame(*user);
            if (self) self->RotateGlobe();
        },
        [] {});
}

void GlobusDecorInteraction::RotateGlobe() {
    if (!rotateTransform || speed <= 0.0f) return;
    engine::Tweens::Kill(*rotateTransform);
    const float degrees = static_cast<float>(engine::SharedRandom().Range(kMinTurnDegrees, kMaxTurnDegrees));
    const engine::Vector3 end = rotateTransform->localEulerAngles() + engine::Vector3{0.0f, degrees, 0.0f};
    // The duration follows from the angle: 270 degrees at speed 10 take 27 seconds. SetTarget ties
    // the tween to the transform, which is what the Kill above goes by when a new spin interrupts
    // this one.
    engine::DOLocalRotate(*rotateTransform, end, degrees / speed, engine::RotateMode::FastBeyond360)
        .SetEase(easeType)
        .SetTarget(*rotateTransform);
}
