/*
 * Turns the local player's aim at the captain into a talk button, and an accepted press into a
 * trader conversation. The button is shown before the press is tested, so it appears while the
 * player has yet to act.
 */
#include "game/trade/panels/CaptainInteractionObject.hpp"

#include "engine/core/SceneObject.hpp"
#include "game/devices/use/DeviceUse.hpp"
#include "game/guided/DialogManagerUtils.hpp"
#include "game/player/Player.hpp"
#include "game/trade/TraderOnDovo.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "game/world/ai/NPC.hpp"

namespace Torvane::Interaction {
namespace {

void ShowTalkButton(bool shown) {
    BaseUIManager* ui = BaseUIManager::Instance();
    if (ui && ui->buttonTalk) ui->buttonTalk->SetActive(shown);
}

}  // namespace

void CaptainInteractionObject::Interact(Player& instigator, bool forceAction) {
    if (!instigator.IsLocal()) return;
    ShowTalkButton(true);
    if (!DeviceUse::Act(forceAction)) return;
    DeviceUse::MarkActionFrame(instigator);
    StartDialog(instigator);
}

void CaptainInteractionObject::startDialogEditor() {
    if (Player* local = Player::Instance()) StartDialog(*local);
}

void CaptainInteractionObject::StartDialog(Player& instigator) {
    // A conversation needs both references; the button is hidden afterwards even when one is unset
    // and nothing started.
    if (TraderOnDovo && captain) DialogSystem::StartTraderConversation(instigator, *TraderOnDovo, *captain);
    ShowTalkButton(false);
}

}  // namespace Torvane::Interaction
