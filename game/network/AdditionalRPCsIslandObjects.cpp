// The catch-up of island objects for a guest that arrives on an island: the master sends the
// contents that changed and which pickables are gone, and the guest removes those.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/core/Log.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/net/NetworkView.hpp"
#include "engine/tasks/Waits.hpp"
#include "game/devices/InteractionObject.hpp"
#include "game/items/BasePickable.hpp"
#include "game/network/AdditionalRPCs.hpp"
#include "game/world/IslandManager.hpp"

namespace {

bool Contains(const std::vector<int32_t>& ids, int32_t id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// Removes the pickables named (or, when `removed` is false, those not named).
void ClearPickables(const std::vector<int32_t>& ids, bool removed) {
    // The comparison serves both meanings of the list. With ids {3} and removed true, pickable 3
    // is destroyed; with removed false, all pickables but 3 are destroyed.
    for (BasePickable* pickable : BasePickable::Cache())
        if (pickable && Contains(ids, pickable->internalId) == removed)
            engine::Destroy(pickable->gameObject());
}

}  // namespace

void AdditionalRPCs::RequestIslandObjectsData() {
    auto* view = GetComponent<engine::NetworkView>();
    if (view && view->IsMine()) view->RPC("RPC_SendIslandObjectsData", engine::RpcTarget::MasterClient);
}

void AdditionalRPCs::RPC_SendIslandObjectsData() {
    // A peer that is not the master when the request arrives ignores it.
    if (!IsRoomMaster()) return;
    StartRoutine(SendIslandObjectsData());
}

// Runs on the master, on its copy of the guest's player object, which is why the view's owner is
// the player to answer. It waits for the island data, sends changed contents, and last sends the
// difference between the saved and the present pickable ids.
engine::Routine AdditionalRPCs::SendIslandObjectsData() {
    co_await engine::WaitUntil([] {
        const IslandManager* islands = IslandManager::Instance();
        return islands && islands->CurrentIslandData;
    });
    for (const auto& use : InteractionObject::Cache())
        if (use) use->UpdateRemoteInteractionObject();
    for (BasePickable* pickable : BasePickable::Cache())
        if (pickable && pickable->SavedSlotModelQuantityChanged()) pickable->UpdateRemoteBasePickable();
    // Looked up after the wait, because the manager and the guest may have changed or gone while
    // the routine was suspended.
    const IslandManager* islands = IslandManager::Instance();
    auto* view = GetComponent<engine::NetworkView>();
    const engine::RoomPlayer* guest = view ? view->owner() : nullptr;
    if (!islands || !guest) co_return;
    const std::vector<int32_t>& saved = islands->SavedBasePickableIds;
    const std::vector<int32_t> current = BasePickable::AllInternalIds();
    // The order of the ids counts here. Saved {1, 2} against current {2, 1} goes on and sends an
    // empty list with removed true, which destroys nothing.
    if (current == saved) co_return;
    std::vector<int32_t> list;
    // Picks the shorter message. Of 10 saved ids with 8 left, 5 < 8 holds and the 2 missing ids
    // are sent; with 3 left, 5 < 3 fails and those 3 are sent as the ones to keep.
    const bool removed = saved.size() / 2 < current.size();
    if (removed) {
        // The second test keeps duplicates out: saved {4, 4, 7, 8} against current {7, 8, 9} gives
        // the list {4}.
        for (int32_t id : saved)
            if (!Contains(current, id) && !Contains(list, id)) list.push_back(id);
    } else {
        list = current;
    }
    const bool fitBytes =
        std::all_of(saved.begin(), saved.end(), [](int32_t id) { return id >= 0 && id <= 255; });
    if (fitBytes) {
        engine::Bytes bytes(list.begin(), list.end());
        view->RPC("RPC_ClearPickableObjectsBytes", *guest, std::move(bytes), removed);
    } else {
        std::vector<int16_t> shorts;
        for (int32_t id : list) shorts.push_back(static_cast<int16_t>(id));
        view->RPC("RPC_ClearPickableObjectsShorts", *guest, std::move(shorts), removed);
    }
}

void AdditionalRPCs::RPC_ClearPickableObjectsBytes(engine::Bytes ids, bool removed) {
    ClearPickables(std::vector<int32_t>(ids.begin(), ids.end()), removed);
}

void AdditionalRPCs::RPC_ClearPickableObjectsShorts(std::vector<int16_t> ids, bool removed) {
    ClearPickables(std::vector<int32_t>(ids.begin(), ids.end()), removed);
}
