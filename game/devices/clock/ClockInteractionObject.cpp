/*
 * Asks the on-screen text controller to show the time, and only when the interacting player is the
 * local one.
 */
#include "game/devices/clock/ClockInteractionObject.hpp"

#include "game/player/Player.hpp"
#include "game/ui/hud/EnvironmentTextController.hpp"

void ClockInteractionObject::Interact(Player& instigator, bool /*forceAction*/) {
    if (!instigator.IsLocal()) return;
    if (EnvironmentTextController* texts = EnvironmentTextController::Instance()) texts->ShowTime();
}
