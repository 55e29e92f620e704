#include "game/devices/storage/ChestInteractionObject.hpp"

#include "game/core/GameManager.hpp"
#include "game/core/input/InputController.hpp"
#include "game/core/sound/AudioManager.hpp"
#include "game/player/ArmsAnimator.hpp"
#include "game/player/Interactions.hpp"
#include "game/player/Player.hpp"
#include "game/utils/generated/z_SoundConst.hpp"

void ChestInteractionObject::Interact(Player& instigator, bool forceAction) {
    if (!Chest || Chest->ActiveUser) return;
    const auto* input = Torvane::InputSystem::InputController::Instance();
    if (!forceAction && !(input && input->InteractionPressed())) return;
    Chest->ActiveUser = engine::Ref<Player>(instigator);
    if (instigator.IsLocal()) OpenChest(instigator);
}

void ChestInteractionObject::OpenChest(Player& player) {
    if (!Chest || !player.Interactions) return;
    if (player.armsAnimator) player.armsAnimator->SetChestInteraction(true);
    player.Interactions->OpenedChest = Chest;
    Chest->TakeSnapshot();
    player.Interactions->doActionFrame = true;
    if (AudioManager* audio = AudioManager::Instance())
        audio->Play(z_SoundConst::Event::Character_Items_env_open_storage);
    if (Torvane::GameManager* game = Torvane::GameManager::Instance())
        game->ChangeState(Torvane::GameState::ChestInventory);
}
