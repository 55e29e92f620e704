#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/SceneObject.hpp"
#include "game/building/BasePoolingBuilding.hpp"
#include "game/items/ItemType.hpp"
#include "game/utils/legacy/WeightedRandomizer.hpp"

struct SBIFishNet;

// One entry of a fish net's catch table: the catch, its model in the net and its weight. The
// entry of `None` is the chance of catching nothing and shows nothing.
struct ItemTypeGO {
    Torvane::ItemType ItemType = Torvane::ItemType::None;
    engine::Ref<engine::SceneObject> object;
    int32_t pValue = 0;
};

// The fish net's catching: once per game hour of playing time the room's master (or the offline
// game) draws from the catch table; a catch waits in the net until a player takes it.
class FishNet : public engine::Behaviour {
public:
    bool active = true;
    float timerFishing = 0.0f;  // game hours since the last attempt
    Torvane::ItemType gotchaItem = Torvane::ItemType::None;
    std::vector<ItemTypeGO> fishNetObjects;
    std::optional<WeightedRandomizer<Torvane::ItemType>> weightCatch;
    engine::Ref<Torvane::Building::BasePoolingBuilding> building;

    void TryCatchFish();
    void UpdateView();
    // A player took the catch: the net waits again, here and, in a room, on every peer.
    void TakeCatchItem();
    // Empty and waiting.
    void Reset();
    void Load(const SBIFishNet& record);
    // A catch the master sent; `active` stays as it is.
    void ShowCatch(Torvane::ItemType catchItem);

protected:
    void Awake() override;
    void Update() override;

private:
    static void RefreshRecords();
    // In a room, the other peers get the net's state.
    void Send(engine::ObjectArray data) const;
};
