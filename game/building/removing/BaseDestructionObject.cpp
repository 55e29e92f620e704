/*
 * Plays the feedback of a finished removal: the chop for whoever did it, the sound and tool wear
 * for the local player alone.
 */
#include "game/building/removing/BaseDestructionObject.hpp"

#include "game/core/sound/AudioManager.hpp"
#include "game/player/ActiveItem.hpp"
#include "game/player/ArmsAnimator.hpp"
#include "game/player/Player.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "game/ui/BottomPanelWindow.hpp"
#include "game/utils/generated/z_SoundConst.hpp"

namespace Torvane::Building {

void BaseDestructionObject::OnCompleteDestroy(Player* instigator) {
    if (!instigator) return;
    if (instigator->armsAnimator) instigator->armsAnimator->AxeDestroyAnim();
    // Past this point the effects belong to this machine's player, so a remote instigator shows
    // only the arm animation.
    if (!instigator->IsLocal()) return;
    if (AudioManager* audio = AudioManager::Instance())
        audio->Play(gameObject(), z_SoundConst::Event::Environment_env_building_destroy);
    if (!instigator->Inventory || !instigator->Inventory->activeSlot) return;
    instigator->Inventory->activeSlot->DamageItem();
    BaseUIManager* ui = BaseUIManager::Instance();
    // Redrawn after the damage, so the slots show the worn tool.
    if (ui && ui->BottomPanelWindow) ui->BottomPanelWindow->UpdateViewAllSlots();
}

}  // namespace Torvane::Building
