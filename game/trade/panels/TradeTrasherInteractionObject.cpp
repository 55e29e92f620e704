/*
 * Opens the trader's bin for the local player in two steps: an accepted press starts a hand
 * gesture, and the gesture's callback records the trader and changes the game state.
 */
#include "game/trade/panels/TradeTrasherInteractionObject.hpp"

#include "game/core/GameManager.hpp"
#include "game/devices/use/DeviceUse.hpp"
#include "game/player/Player.hpp"
#include "game/trade/TraderOnDovo.hpp"
#include "game/utils/generated/z_SoundConst.hpp"

namespace Torvane::Interaction {

void TradeTrasherInteractionObject::Interact(Player& instigator, bool forceAction) {
    if (!instigator.IsLocal()) return;
    DeviceUse::Show(instigator);
    if (!DeviceUse::Act(forceAction)) return;
    DeviceUse::HideButton(instigator);
    // The gesture keeps the callback, so both objects are held by reference and tested again when
    // it runs.
    const engine::Ref<TradeTrasherInteractionObject> self(*this);
    const engine::Ref<Player> user(instigator);
    DeviceUse::Gesture(
        instigator, false,
        [self, user] {
            if (self && user) self->OpenBin(*user);
        },
        [] {});
}

void TradeTrasherInteractionObject::OpenBin(Player& instigator) {
    DeviceUse::MarkActionFrame(instigator);
    DeviceUse::HideButton(instigator);
    DeviceUse::PlaySound(z_SoundConst::Event::Character_Items_env_open_storage);
    // Set before the state change, so that whatever the new state opens already finds this trader
    // as the partner.
    TraderOnDovo::LastInteraction() = TraderOnDovo;
    if (GameManager* game = GameManager::Instance()) game->ChangeState(GameState::TradeTrasher);
}

}  // namespace Torvane::Interaction
