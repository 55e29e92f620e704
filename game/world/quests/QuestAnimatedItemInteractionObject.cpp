/*
 * Lets a player activate the object through a use gesture; only the gesture's callback sets
 * `wasActivated` and fires the animation, after checking that the object still exists, and later
 * interactions return at once.
 */
#include "game/world/quests/QuestAnimatedItemInteractionObject.hpp"

#include "game/devices/use/DeviceUse.hpp"

void QuestAnimatedItemInteractionObject::Interact(Player& instigator, bool forceAction) {
    if (wasActivated) return;
    DeviceUse::Show(instigator);
    if (!DeviceUse::Act(forceAction)) return;
    DeviceUse::MarkActionFrame(instigator);
    engine::Ref<QuestAnimatedItemInteractionObject> self(*this);
    DeviceUse::Gesture(
        instigator, false,
        [self] {
            if (!self) return;
            self->wasActivated = true;
            if (self->animator) self->animator->SetTrigger("Activate");
        },
        [] {});
    DeviceUse::HideButton(instigator);
}
