/*
 * Takes a player-built storage from the use to its chest window and settles two players opening it
 * at once. Interact claims the storage through ActiveUser and starts a gesture; the gesture's
 * callback runs Open, which goes through the code window or straight to OpenChest. OpenChest
 * switches the game state and sends the player's view id, which RPC_Interact reads on the other
 * peers. Whether a peer has to give way depends on its own player's OpenedChest, so that field has
 * to be set before any window shows.
 */
#include "game/devices/storage/ChestInteractionObject.hpp"

#include <string>

#include "engine/core/Log.hpp"
#include "game/core/GameManager.hpp"
#include "game/devices/doors/LockBaseBuilding.hpp"
#include "game/devices/storage/ChestBaseBuilding.hpp"
#include "game/devices/use/DeviceUse.hpp"
#include "game/network/AdditionalRPCs.hpp"
#include "game/network/TorvanePlayerManager.hpp"
#include "game/player/ArmsAnimator.hpp"
#include "game/player/Interactions.hpp"
#include "game/player/Player.hpp"
#include "game/saveload/SaveLoadManager.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "game/ui/hud/EnvironmentTextController.hpp"
#include "game/ui/inventory/ChestInventoryWindow.hpp"
#include "game/ui/windows/TreasureChestInventoryWindow.hpp"
#include "game/ui/windows/UnlockCodeChestWindow.hpp"
#include "game/utils/generated/z_SoundConst.hpp"

using Torvane::GameState;
using Torvane::Building::LockBaseBuilding;

void ChestInteractionObject::Interact(Player& instigator, bool forceAction) {
    if (!Chest || Chest->ActiveUser) return;
    const bool act = DeviceUse::Act(forceAction);
    // Set before the local check, so a use run for a remote player also marks the storage as taken
    // on this peer.
    if (act) Chest->ActiveUser = instigator;
    if (!instigator.IsLocal()) return;
    if (EnvironmentTextController* texts = EnvironmentTextController::Instance())
        texts->ShowChestName(Chest->humanName);
    DeviceUse::Show(instigator);
    if (!act || !instigator.Interactions) return;
    instigator.Interactions->OpenedChest = Chest;
    Chest->SaveCurrentData();
    engine::Ref<Player> user = instigator;
    // The callback may run after this call has returned, so player and use point are held as Refs
    // and tested again before use.
    engine::Ref<ChestInteractionObject> self = *this;
    DeviceUse::Gesture(
        instigator, false,
        [user, self] {
            if (user && self) self->Open(*user);
        },
        [] {});
}

void ChestInteractionObject::Open(Player& user) {
    DeviceUse::MarkActionFrame(user);
    if (!Chest) return;
    if (const LockBaseBuilding* lock = GetLocker(*Chest); lock && lock->IsLocked())
        AskCode(user, *lock);
    else
        OpenChest(user);
}

// The lock is found through the id of the piece above the storage. Any null on the way, or a found
// object of another type, ends as null, which Open treats as no lock.
LockBaseBuilding* ChestInteractionObject::GetLocker(::Chest& storage) {
    const auto* piece = storage.GetComponentInParent<Torvane::Building::ChestBaseBuilding>(true);
    const SaveLoadManager* saves = SaveLoadManager::Instance();
    if (!piece || !saves) return nullptr;
    return dynamic_cast<LockBaseBuilding*>(saves->GetLockBaseBuilding(piece->id));
}

void ChestInteractionObject::AskCode(Player& user, const LockBaseBuilding& lock) {
    BaseUIManager* ui = BaseUIManager::Instance();
    Torvane::GameManager* game = Torvane::GameManager::Instance();
    if (!ui || !ui->UnlockCodeChestWindow || !game) return;
    game->ChangeState(GameState::ChestCode);
    engine::Ref<Player> player = user;
    engine::Ref<ChestInteractionObject> self = *this;
    ui->UnlockCodeChestWindow->SetCorrectCode(lock.GetCode())
        .SetLengthCode(kCodeLength)
        .SetDelimiter("")
        .OpenWindow(
            [self, player](const std::string&) {
                if (self && player) self->OpenChest(*player);
            },
            [player] {
                Torvane::GameManager* manager = Torvane::GameManager::Instance();
                // After a correct code OpenChest has already set ChestInventory, and going back to
                // InGame would take that state away from the open chest. In any other state the
                // code entry has ended without an opening, so the player lets the chest go.
                if (!manager || manager->gameState() == GameState::ChestInventory) return;
                manager->ChangeState(GameState::InGame);
                if (player && player->Interactions) player->Interactions->OnCloseChest();
            });
}

void ChestInteractionObject::OpenChest(Player& player) {
    if (!Chest || !player.Interactions) return;
    if (player.armsAnimator) player.armsAnimator->SetChestInteraction(true);
    player.Interactions->OpenedChest = Chest;
    // Replaces the snapshot from Interact, so cells that changed during the gesture or the code
    // entry don't count as changes made in this opening.
    Chest->SaveCurrentData();
    DeviceUse::MarkActionFrame(player);
    DeviceUse::HideButton(player);
    DeviceUse::PlaySound(z_SoundConst::Event::Character_Items_env_open_storage);
    if (Torvane::GameManager* game = Torvane::GameManager::Instance())
        game->ChangeState(GameState::ChestInventory);
    // The one entry sent is what RPC_Interact expects at index 0; it must be the sender's own view
    // id or the receiver drops the message.
    if (player.IsLocal() && player.AdditionalRPCs)
        player.AdditionalRPCs->UpdateInteractionObject(id, {TorvanePlayerManager::GetNetViewID(player)});
}

bool ChestInteractionObject::CanInteract(float distanceHit, Player& player) const {
    // Building and painting rule out a use before the base class looks at the distance.
    if (player.Interactions && (player.Interactions->buildMode || player.Interactions->paintingMode))
        return false;
    return InteractionObject::CanInteract(distanceHit, player);
}

void ChestInteractionObject::RPC_Interact(const engine::ObjectArray& data, Player& sender) {
    if (data.empty() || !Chest) return;
    const int32_t* viewId = data[0].As<int32_t>();
    if (!viewId || *viewId != TorvanePlayerManager::GetNetViewID(sender)) {
        engine::LogWarning("A storage opening that names another player than its sender; dropped", this);
        return;
    }
    Player* opener = TorvanePlayerManager::GetPlayerByNetViewID(*viewId);
    Player* local = Player::Instance();
    if (!opener || !local || opener == local || !local->Interactions) return;
    // With local view id 7, a message from 3 takes the storage and one from 9 changes nothing
    // here, while 9's own peer hears 7 and gives way, so both sides settle on the same player. A
    // peer whose player has another chest open, or none, also leaves here.
    if (local->Interactions->OpenedChest.get() != Chest.get() ||
        *viewId >= TorvanePlayerManager::GetNetViewID(*local))
        return;
    // The claim passes to the opener and OpenedChest is cleared before the windows close, so at
    // that point the storage no longer counts as the local player's.
    Chest->ActiveUser = *opener;
    local->Interactions->OpenedChest = nullptr;
    if (BaseUIManager* ui = BaseUIManager::Instance()) {
        CloseIfPresent(ui->ChestInventoryWindow);
        CloseIfPresent(ui->TreasureChestInventoryWindow);
    }
}
