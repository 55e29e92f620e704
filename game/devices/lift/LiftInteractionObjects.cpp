/*
 * Both kinds of use point share one press sequence and differ in the action it ends with. Interact
 * wraps that action in a callback, and Press shows the button and returns unless there is a press.
 * The gesture then rings the button for a local user and runs the action.
 */
#include "game/devices/lift/LiftInteractionObjects.hpp"

#include <functional>

#include "game/devices/use/DeviceUse.hpp"
#include "game/player/Player.hpp"
#include "game/utils/generated/z_SoundConst.hpp"

using Torvane::Building::LiftBaseCommand;

namespace {

// Shows the button and, on a press, runs the take gesture whose start marks the action frame, rings
// the button for a local user at the object, then runs `use`.
void Press(InteractionObject& object, Player& instigator, bool forceAction, std::function<void()> use) {
    DeviceUse::Show(instigator);
    if (!DeviceUse::Act(forceAction)) return;
    engine::Ref<Player> user = instigator;
    engine::Ref<InteractionObject> at = object;
    DeviceUse::Gesture(
        instigator, true,
        [user, at, use = std::move(use)] {
            // When the player or the use point is gone, the action is dropped along with the
            // sound.
            if (!user || !at) return;
            DeviceUse::MarkActionFrame(*user);
            // Only the sound depends on a local user. The action below runs for remote users as
            // well, because every peer moves its own platform.
            if (user->IsLocal())
                DeviceUse::PlaySoundAt(at->gameObject(),
                                       z_SoundConst::Event::Environment_env_elevator_button);
            use();
        },
        [] {});
}

}  // namespace

void LiftInteractionObject::Interact(Player& instigator, bool forceAction) {
    // The lift and the command are copied, so the callback carries out what was asked even if the
    // fields change during the gesture.
    engine::Ref<Torvane::Building::LiftBaseBuilding> target = lift;
    const LiftBaseCommand asked = command;
    Press(*this, instigator, forceAction, [target, asked] {
        if (!target) return;
        // The two moves have no effect while the platform is already moving, and Stop has none
        // while it rests.
        switch (asked) {
            case LiftBaseCommand::MoveDown:
                target->MoveToFirstFloor();
                break;
            case LiftBaseCommand::Stop:
                target->StopMove();
                break;
            case LiftBaseCommand::MoveUp:
                target->MoveToMaxFloor();
                break;
            case LiftBaseCommand::None:
                break;
        }
    });
}

void LiftButtonInteractionObject::Interact(Player& instigator, bool forceAction) {
    engine::Ref<Torvane::Building::LiftButtonBaseBuilding> button = liftButton;
    Press(*this, instigator, forceAction, [button] {
        // The target floor is worked out when this callback runs, from where the button and the
        // lift are at that moment.
        if (button) button->Interact();
    });
}
