#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Object.hpp"
#include "engine/net/RpcTable.hpp"
#include "game/core/GameState.hpp"
#include "game/items/ItemType.hpp"
#include "game/utils/singletons/SimpleSingleton.hpp"
#include "game/world/generation/IslandResourceCollector.hpp"

class IslandResourceCompleteWindow;
class IslandResourceFullWindow;
class IslandResourceShortWindow;

// The island's journal: what has been collected of what the island offers, counted by every
// player of the room, on the HUD list, in the full journal and in the completion window.
class IslandPickableUIListener : public Kestrix::Utils::SimpleSingleton<IslandPickableUIListener>,
                                 public engine::RpcReceiver {
public:
    engine::Ref<IslandResourceShortWindow> _shortWindow;
    engine::Ref<IslandResourceFullWindow> _fullInfoWindow;
    engine::Ref<IslandResourceCompleteWindow> _completeWindow;
    // The headline items in display order.
    std::vector<Torvane::ItemType> _sortWeight{Torvane::ItemType::ChestIsland, Torvane::ItemType::KeyDoor1,
                                               Torvane::ItemType::Letter};

    // The island's tally in display order: the unlisted items first, then the headline ones.
    const Torvane::Island::CollectableItems& SortedItems() const { return _sortedDictionary; }

    void OnGenerationCompleted(Torvane::Island::IslandResourceCollector& collector);
    // The local player took island items: counted here and, in a room, on every other peer.
    void OnPickup(Torvane::ItemType itemType, int32_t count);
    void RPC_CountItem(Torvane::ItemType itemType, int32_t count);
    const engine::RpcTableBase& rpcTable() const override;

    void Button_OpenFull();
    bool IsCompleteAll() const;
    float GetProgress() const;
    void OnGameStateChanged(Torvane::GameState state);

protected:
    void Start() override;
    void OnDestroy() override;
    void Update() override;

private:
    Torvane::Island::CollectableItems _sortedDictionary;
};
