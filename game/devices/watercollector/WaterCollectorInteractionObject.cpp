/*
 * Turns the empty cup in the user's hand into a full one at a rain collector. Interact is run with
 * the user and works as a chain of early returns: wrong hand, no water to take, no action given.
 * Past these it starts a hand gesture, and its first callback does the exchange: the model gives
 * up its water, the hand cell becomes a full cup, then the hand is redrawn and the player's record
 * stored.
 */
#include "game/devices/watercollector/WaterCollectorInteractionObject.hpp"

#include "game/devices/use/DeviceUse.hpp"
#include "game/items/DatabaseItem.hpp"
#include "game/player/Player.hpp"
#include "game/utils/generated/z_SoundConst.hpp"

using Torvane::ItemType;

void WaterCollectorInteractionObject::Interact(Player& instigator, bool forceAction) {
    if (!waterCollector) return;
    if (DeviceUse::Eating(instigator) || DeviceUse::Held(instigator) != ItemType::Cup) {
        DeviceUse::HideAll(instigator);
        return;
    }
    if (!waterCollector->CanTakeWater()) return;
    DeviceUse::Show(instigator);
    if (!DeviceUse::Act(forceAction)) return;
    // The callback holds its own references and tests both again, so a player or collector that is
    // gone by then is passed over.
    engine::Ref<Player> user = instigator;
    engine::Ref<WaterCollector> model = waterCollector;
    DeviceUse::Gesture(
        instigator, true,
        [user, model] {
            DeviceUse::PlaySound(z_SoundConst::Event::Character_Items_env_pick_item);
            if (!user || !model) return;
            DeviceUse::MarkActionFrame(*user);
            model->TakeWater();
            const auto* items = Torvane::Database::DatabaseItem::Instance();
            // Without the item database the stack limit falls back to 1, enough for the one cup.
            DeviceUse::WearAndTurnHand(*user, ItemType::CupFull,
                                       items ? items->GetMaxStack(ItemType::CupFull) : 1);
            DeviceUse::HideButton(*user);
            DeviceUse::RedrawHand(*user);
            DeviceUse::StoreLocalRecord();
        },
        [] {});
}
