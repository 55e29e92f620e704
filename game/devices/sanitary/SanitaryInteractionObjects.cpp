/*
 * Handles a player's use of the sink, bath and toilet through one helper, OfferTake. Each handler
 * passes its effect as a callback, which runs as a step of the take gesture rather than at the
 * press. Sink and bath leave before the button is shown while their water runs; the toilet has no
 * such test.
 */
#include "game/devices/sanitary/SanitaryInteractionObjects.hpp"

#include "game/devices/use/DeviceUse.hpp"
#include "game/player/Player.hpp"
#include "game/utils/generated/z_SoundConst.hpp"

namespace {

// Shows the button and, on a press, runs the take gesture whose only step is `use`.
void OfferTake(Player& instigator, bool forceAction, std::function<void()> use) {
    DeviceUse::Show(instigator);
    if (!DeviceUse::Act(forceAction)) return;
    // A Ref is captured instead of the reference, since the player may be gone when the step runs;
    // then neither the mark nor `use` happens.
    engine::Ref<Player> user = instigator;
    DeviceUse::Gesture(
        instigator, true,
        [user, use = std::move(use)] {
            if (!user) return;
            DeviceUse::MarkActionFrame(*user);
            use();
        },
        [] {});
}

}  // namespace

void SinkInteractionObject::Interact(Player& instigator, bool forceAction) {
    if (!sink || sink->water.Running()) return;
    engine::Ref<Torvane::Building::SinkBaseBuilding> piece = sink;
    OfferTake(instigator, forceAction, [piece] {
        if (piece) piece->Interact();
    });
}

void BathInteractionObject::Interact(Player& instigator, bool forceAction) {
    if (!bath || bath->water.Running()) return;
    engine::Ref<Torvane::Building::BathBaseBuilding> piece = bath;
    // Read at the press, so the callback needs no player to decide on the sound.
    const bool local = instigator.IsLocal();
    OfferTake(instigator, forceAction, [piece, local] {
        if (local) DeviceUse::PlaySound(z_SoundConst::Event::Character_Items_env_pick_item);
        if (piece) piece->Interact();
    });
}

void ToiletInteractionObject::Interact(Player& instigator, bool forceAction) {
    engine::Ref<ToiletInteractionObject> self = *this;
    OfferTake(instigator, forceAction, [self] {
        if (!self) return;
        // The sound comes before the effect test, so a toilet without _vfx is still heard.
        DeviceUse::PlaySoundAt(self->gameObject(), z_SoundConst::Event::Environment_Decor_env_decor_toilet);
        if (!self->_vfx) return;
        // Turned off first, so that an effect still showing from the last flush is switched on
        // anew.
        self->_vfx->SetActive(false);
        self->_vfx->SetActive(true);
    });
}
