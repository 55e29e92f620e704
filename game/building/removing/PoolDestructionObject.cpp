/*
 * Carries a player's request to take a piece apart through to the removal cascade.
 * OnRemoveBuildable decides whether the removal is allowed, whether resources come back and
 * whether the player must confirm. RemoveBuildable then runs it here when offline or sends it to
 * the room, and RemoveBuildableForce performs it on the lost raft's document or the world's. The
 * confirmed path continues later, from the dialog's callback.
 */
#include "game/building/removing/PoolDestructionObject.hpp"

#include <bit>
#include <cstdint>
#include <vector>

#include "engine/core/SceneObject.hpp"
#include "game/building/BasePoolingBuilding.hpp"
#include "game/building/generated/PieceClasses.hpp"
#include "game/building/removing/ForeignDocument.hpp"
#include "game/building/removing/RemoveWithStanding.hpp"
#include "game/core/GameManager.hpp"
#include "game/devices/thunder/ThunderTargetBaseBuilding.hpp"
#include "game/network/AdditionalRPCs.hpp"
#include "game/network/LobbyController.hpp"
#include "game/network/chat/ChatManager.hpp"
#include "game/player/Interactions.hpp"
#include "game/player/Player.hpp"
#include "game/saveload/SaveLoadManager.hpp"
#include "game/saveload/SavingData.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "game/ui/PopupWindow.hpp"
#include "game/ui/popups/SmallPopups.hpp"
#include "game/utils/generated/z_Layers.hpp"

namespace Torvane::Building {

namespace {

// A missing floor list counts as zero floors.
size_t FloorRecords(const SavingData& world) {
    const auto* floors = SavingData::ListOf(world.floors);
    return floors ? floors->size() : 0;
}

// The live piece only tells the type; whether the rod is broken is read from its save record.
// Without a save manager or a matching record it counts as whole.
bool IsBrokenRod(BasePoolingBuilding& piece) {
    if (!dynamic_cast<ThunderTargetBaseBuilding*>(&piece)) return false;
    SaveLoadManager* save = SaveLoadManager::Instance();
    const auto* record =
        save ? dynamic_cast<const SBIThunderTarget*>(save->GetBuildingDataWithID(piece.id)) : nullptr;
    return record && record->isBroken;
}

void SetDestroyMode(Player& player, bool on) {
    if (player.Interactions) player.Interactions->destroyMode = on;
}

void SetGameState(GameState state) {
    if (GameManager* game = GameManager::Instance()) game->SetGameState(state);
}

}  // namespace

// Feedback is given only once the removal is going ahead: a refused removal returns early, and a
// dialog postpones it to the callback.
void PoolDestructionObject::OnRemoveBuildable(Player* instigator) {
    if (!BuildItem) return;
    const SavingData* world = BasePoolingBuilding::WorldDocument();
    // With one floor record in a PvP room the chop does nothing; with two, one may still go.
    // Without a world document the limit is not applied.
    if (LobbyController::IsPvPRoom() && BuildItem->buildItemId == Enums::BuildItemId::Floor && world &&
        FloorRecords(*world) < 2)
        return;
    const bool local = instigator && instigator->IsLocal();
    bool returnResources = local;
    // A broken rod gives nothing back, and because this is the first branch it also skips the
    // question.
    if (local && IsBrokenRod(*BuildItem)) {
        returnResources = false;
    } else if (local && !LobbyController::IsPvPRoom() && NeedConfirmDialog()) {
        BaseUIManager* ui = BaseUIManager::Instance();
        // Without a window to ask in, the code falls through and removes the piece at once.
        if (ui && ui->DestroyBuildingConfirmWindow) {
            // Destroy mode is off while the dialog is open; both answers below turn it on again
            // and return to the game state.
            SetDestroyMode(*instigator, false);
            SetGameState(GameState::DialogWindow);
            // The answer comes after this call has returned, so the callbacks hold Refs and check
            // them again before use.
            engine::Ref<Player> who = instigator;
            engine::Ref<PoolDestructionObject> self = this;
            ui->DestroyBuildingConfirmWindow->OpenWindow(
                [who, self] {
                    if (!who || !self) return;
                    SetDestroyMode(*who, true);
                    SetGameState(GameState::InGame);
                    // Only the local player gets here, and not with a broken rod, so the resources
                    // are returned.
                    self->RemoveBuildable(true);
                    self->OnCompleteDestroy(who.get());
                    self->PostRemovalChat();
                },
                [who] {
                    if (!who) return;
                    SetDestroyMode(*who, true);
                    SetGameState(GameState::InGame);
                });
            return;
        }
    }
    OnCompleteDestroy(instigator);
    RemoveBuildable(returnResources);
    PostRemovalChat();
}

void PoolDestructionObject::PostRemovalChat() {
    if (ChatManager* chat = ChatManager::Instance(); chat && BuildItem)
        chat->OnPlayerDestroyed(BuildItem->buildItemId);
}

// One piece that asks is enough, so the search ends at the first. Pieces that do not implement
// IConfirmDestroy are passed over.
bool PoolDestructionObject::NeedConfirmDialog() const {
    if (!BuildItem) return false;
    for (BasePoolingBuilding* piece : BuildItem->GetComponentsInChildren<BasePoolingBuilding>(false)) {
        const auto* asks = dynamic_cast<const IConfirmDestroy*>(piece);
        if (asks && asks->NeedConfirmDestroy()) return true;
    }
    return false;
}

void PoolDestructionObject::RemoveBuildable(bool returnResources) {
    if (!BuildItem) return;
    if (!LobbyController::InRoom()) {
        RemoveBuildableForce(returnResources);
        return;
    }
    const Player* local = Player::Instance();
    // The message names the piece by id and the raft by parentNetViewId, since a pointer means
    // nothing on another machine.
    if (local && local->AdditionalRPCs)
        local->AdditionalRPCs->SendRemoveBuildable(BuildItem->id, returnResources, parentNetViewId);
}

// When the custom flag is set but its document is null, nothing is removed; it does not fall back
// to the world document.
void PoolDestructionObject::RemoveBuildableForce(bool returnResources) {
    SavingData* document = _useCustomSavingData ? _customSavingData : BasePoolingBuilding::WorldDocument();
    // Must run before RemoveWithStanding, which builds its graph from the records left here.
    if (_useCustomSavingData && document) ForgetGonePieces(*document);
    if (BuildItem && document) RemoveWithStanding(*BuildItem, *document, returnResources);
}

// Turning the flag off drops the document pointer, but netViewId is stored as given, so the caller
// passes -1 itself for the player's raft.
void PoolDestructionObject::SetUseCustomSavingData(bool value, SavingData* customData, int32_t netViewId) {
    _customSavingData = value ? customData : nullptr;
    _useCustomSavingData = value;
    if (BuildItem) BuildItem->SetUseCustomSavingData(value);
    parentNetViewId = netViewId;
}

void PoolDestructionObject::Fill() {
    gameObject().SetName("DestroyableTrigger");
    // The layer is a bit index while the constant is a mask: a mask of 256 has 8 trailing zeros
    // and gives layer 8.
    gameObject().SetLayer(std::countr_zero(static_cast<uint32_t>(z_Layers::lmDestractable)));
    BuildItem = GetComponentInParent<BasePoolingBuilding>(true);
}

}  // namespace Torvane::Building
