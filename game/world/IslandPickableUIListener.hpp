#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "engine/net/RpcTable.hpp"
#include "game/items/ItemType.hpp"
#include "game/utils/singletons/SimpleSingleton.hpp"

// The island's count of the tracked resources taken, shared with the room.
class IslandPickableUIListener : public Kestrix::Utils::SimpleSingleton<IslandPickableUIListener>,
                                 public engine::RpcReceiver {
public:
    std::vector<Torvane::ItemType> trackedItems;
    std::map<Torvane::ItemType, int32_t> counts;

    // Counts a tracked resource here and, in a room, on the other peers.
    void OnPickup(Torvane::ItemType itemType, int32_t count);
    void RPC_CountItem(Torvane::ItemType itemType, int32_t count);
    const engine::RpcTableBase& rpcTable() const override;

private:
    bool Count(Torvane::ItemType itemType, int32_t count);
};
