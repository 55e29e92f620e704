/*
 * Turns the pier's hinged part to match the open state held by _pierBaseBuilding. UpdateRotateDoor
 * snaps it there, while Interact waits for a press or a forced action, plays the place gesture,
 * and in its callback toggles the state and tweens to the new angle. AngleOf serves both paths, so
 * a snap and a tween aim at the same angles.
 */
#include "game/devices/pier/PierInteractionObject.hpp"

#include <cmath>

#include "engine/tween/Shortcuts.hpp"
#include "game/building/pieces/EdgePieces.hpp"
#include "game/core/input/InputController.hpp"
#include "game/core/sound/AudioManager.hpp"
#include "game/devices/DeviceUse.hpp"
#include "game/player/Player.hpp"
#include "game/utils/generated/z_SoundConst.hpp"

namespace {

// Brings an angle into the range from 0 up to 360. fmod keeps the sign of its input, hence the
// second step: -30 becomes 330, and 725 becomes 5.
float Wrapped(float degrees) {
    const float wrapped = std::fmod(degrees, 360.0f);
    return wrapped < 0.0f ? wrapped + 360.0f : wrapped;
}

}  // namespace

// Reads rotateTransform without a test, so callers must check it first.
engine::Vector3 PierInteractionObject::AngleOf(bool open) const {
    const engine::Vector3 euler = rotateTransform->localEulerAngles();
    return {open ? openXRot : closeXRot, Wrapped(euler.y), Wrapped(euler.z)};
}

void PierInteractionObject::UpdateRotateDoor() {
    if (!rotateTransform || !_pierBaseBuilding) return;
    rotateTransform->SetLocalEulerAngles(AngleOf(_pierBaseBuilding->IsOpen()));
}

void PierInteractionObject::Interact(Player& instigator, bool forceAction) {
    const bool local = instigator.IsLocal();
    if (local) device_use::ShowInteractButton(true);
    const auto* input = Torvane::InputSystem::InputController::Instance();
    if (!forceAction && !(input && input->InteractionPressed())) return;
    device_use::MarkActionFrame(instigator);
    // The callback holds a Ref and tests it, as the gate may be gone by the time the gesture gets
    // there.
    engine::Ref<PierInteractionObject> self(*this);
    device_use::PlaceGesture(instigator, [self, local] {
        if (!self || !self->_pierBaseBuilding) return;
        if (local)
            if (AudioManager* audio = AudioManager::Instance())
                audio->Play(z_SoundConst::Event::Character_Items_env_open_storage);
        // The toggle comes before AngleOf is asked, so IsOpen already gives the new state: a
        // closed gate turns to openXRot, 90 by default.
        self->_pierBaseBuilding->ToggleOpen();
        if (self->rotateTransform)
            engine::DOLocalRotate(*self->rotateTransform, self->AngleOf(self->_pierBaseBuilding->IsOpen()),
                                  kTurnSeconds);
    });
}
