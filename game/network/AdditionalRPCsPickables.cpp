// The pickable messages of the per-player channel.
#include <cstdint>

#include "engine/core/Log.hpp"
#include "engine/net/NetworkView.hpp"
#include "engine/net/RoomService.hpp"
#include "game/items/BasePickable.hpp"
#include "game/items/PlayerInventory.hpp"
#include "game/network/AdditionalRPCs.hpp"
#include "game/player/Player.hpp"
#include "game/ui/BaseUIManager.hpp"

namespace {

// A claim's arrays must describe the same cells.
bool Refused(const PickableWire& wire, const char* method, const engine::Object* context) {
    // True means the caller must stop. The arrays are read in parallel, so one of another length
    // would pair ids with the wrong conditions, quantities or data.
    if (wire.IsEven()) return false;
    engine::LogWarning(std::string(method) + " whose arrays differ in length; refused", context);
    return true;
}

// Runs a claim on the master against the pickable found; a pickable the master no longer has
// sends every claimed item back.
void HandleClaim(BasePickable* pickable, const PickableWire& claim, const engine::RoomPlayer& sender) {
    // A pickable that is found settles the claim itself; the claim is passed on whole, with the
    // player who made it.
    if (pickable) {
        pickable->PickupOnMaster(claim, sender);
        return;
    }
    // The answer goes out through the master's own player object, not through the claimant's. The
    // receiver must therefore look up its local player instead of the one beside the channel.
    Player* local = Player::Instance();
    if (local && local->AdditionalRPCs)
        local->AdditionalRPCs->SendReceiveItemsForRemove(sender, claim.ToRecords());
}

}  // namespace

// The contents travel as four separate arrays, and RPC_UpdateBasePickable puts them together again
// in the same order.
void AdditionalRPCs::SendUpdateBasePickable(int32_t internalId, const PickableWire& contents) {
    if (auto* view = GetComponent<engine::NetworkView>())
        view->RPC("RPC_UpdateBasePickable", engine::RpcTarget::Others, internalId, contents.ids,
                  contents.conditions, contents.quantities, contents.data);
}

// Claims items from a pickable known by its network view id. The master decides on claims, so
// other peers send theirs to it.
void AdditionalRPCs::SendNetBasePickablePickupOnMaster(int32_t viewId, const PickableWire& claim) {
    // The master needs no message to itself. It handles the claim at once, with itself as the
    // claimant.
    if (IsRoomMaster()) {
        HandleClaim(BasePickable::FindByViewId(viewId), claim, engine::RoomService::Get().localPlayer());
        return;
    }
    if (auto* view = GetComponent<engine::NetworkView>())
        view->RPC("RPC_NetBasePickablePickupOnMaster", engine::RpcTarget::MasterClient, viewId, claim.ids,
                  claim.conditions, claim.quantities, claim.data);
}

// Works like SendNetBasePickablePickupOnMaster, except that the pickable is found by internal id.
// The two kinds of id must not be mixed, because each has its own lookup and its own RPC.
void AdditionalRPCs::SendBasePickablePickupOnMaster(int32_t internalId, const PickableWire& claim) {
    if (IsRoomMaster()) {
        HandleClaim(BasePickable::FindByInternalId(internalId), claim,
                    engine::RoomService::Get().localPlayer());
        return;
    }
    if (auto* view = GetComponent<engine::NetworkView>())
        view->RPC("RPC_BasePickablePickupOnMaster", engine::RpcTarget::MasterClient, internalId, claim.ids,
                  claim.conditions, claim.quantities, claim.data);
}

// Tells a player to remove items whose claim failed. Only ids and quantities are sent, since
// RemoveItems takes nothing else.
void AdditionalRPCs::SendReceiveItemsForRemove(const engine::RoomPlayer& target,
                                               const std::vector<Torvane::UI::Slots::SlotModel_t>& items) {
    const PickableWire wire = PickableWire::FromRecords(items);
    if (auto* view = GetComponent<engine::NetworkView>())
        view->RPC("RPC_ReceiveItemsForRemove", target, wire.ids, wire.quantities);
}

void AdditionalRPCs::RPC_UpdateBasePickable(int32_t internalId, std::vector<int16_t> propID,
                                            engine::Bytes propCond, engine::Bytes quantity,
                                            std::vector<std::string> data) {
    // The braces fill the wire by position: ids, conditions, quantities, data. Conditions and
    // quantities have the same type, so swapping them would still compile.
    const PickableWire contents{std::move(propID), std::move(propCond), std::move(quantity), std::move(data)};
    if (Refused(contents, "RPC_UpdateBasePickable", this)) return;
    // An id this peer does not have is passed over silently.
    if (BasePickable* pickable = BasePickable::FindByInternalId(internalId))
        pickable->ApplyContents(contents);
}

void AdditionalRPCs::RPC_NetBasePickablePickupOnMaster(int32_t viewId, std::vector<int16_t> propID,
                                                       engine::Bytes propCond, engine::Bytes quantity,
                                                       std::vector<std::string> data,
                                                       const engine::MessageInfo& info) {
    const PickableWire claim{std::move(propID), std::move(propCond), std::move(quantity), std::move(data)};
    // The master test comes first, so a peer that is not the master drops the claim without a
    // warning, whatever its arrays hold.
    if (!IsRoomMaster() || Refused(claim, "RPC_NetBasePickablePickupOnMaster", this)) return;
    // The claimant is taken from the message's sender; the claim itself names no player.
    HandleClaim(BasePickable::FindByViewId(viewId), claim, info.sender);
}

void AdditionalRPCs::RPC_BasePickablePickupOnMaster(int32_t internalId, std::vector<int16_t> propID,
                                                    engine::Bytes propCond, engine::Bytes quantity,
                                                    std::vector<std::string> data,
                                                    const engine::MessageInfo& info) {
    const PickableWire claim{std::move(propID), std::move(propCond), std::move(quantity), std::move(data)};
    if (!IsRoomMaster() || Refused(claim, "RPC_BasePickablePickupOnMaster", this)) return;
    HandleClaim(BasePickable::FindByInternalId(internalId), claim, info.sender);
}

void AdditionalRPCs::RPC_ReceiveItemsForRemove(std::vector<int16_t> propID, engine::Bytes quantity) {
    // Only two arrays arrive here, so Refused, which needs a full wire, does not fit. Three ids
    // with two quantities are refused as a whole, and nothing is removed.
    if (propID.size() != quantity.size()) {
        engine::LogWarning("RPC_ReceiveItemsForRemove whose arrays differ in length; refused", this);
        return;
    }
    // The message arrives on the master's player object, so the inventory to change is the local
    // player's and not that of a neighbouring component.
    Player* local = Player::Instance();
    if (!local || !local->Inventory) return;
    // Ids and quantities are widened to 32 bits for RemoveItems, with place i of one still
    // belonging to place i of the other.
    const std::vector<int32_t> ids(propID.begin(), propID.end());
    const std::vector<int32_t> counts(quantity.begin(), quantity.end());
    local->Inventory->RemoveItems(ids, counts);
    BaseUIManager* ui = BaseUIManager::Instance();
    // The panel is refreshed after the removal, so that its slots show what is left.
    if (ui && ui->BottomPanelWindow) ui->BottomPanelWindow->UpdateViewAllSlots();
}
