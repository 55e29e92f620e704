#pragma once

#include <cstdint>

#include "engine/core/Object.hpp"
#include "game/building/removing/BaseDestructionObject.hpp"

struct SavingData;

namespace Torvane::Building {

class BasePoolingBuilding;

// The removable part of a piece, on a child object with a collider.
class PoolDestructionObject : public BaseDestructionObject {
public:
    engine::Ref<BasePoolingBuilding> BuildItem;
    bool _useCustomSavingData = false;
    SavingData* _customSavingData = nullptr;  // the lost raft's own document, owned by that raft
    int32_t parentNetViewId = -1;             // the lost raft carrying the piece, -1 for the player's raft

    // The player's chop.
    void DestroyObject(Player* instigator) override { OnRemoveBuildable(instigator); }
    // The local player gets the resources back; a piece holding something asks first (outside
    // PvP rooms); a PvP room keeps its last floor.
    void OnRemoveBuildable(Player* instigator);
    // Some piece at or below the removed one asks before it goes.
    bool NeedConfirmDialog() const;
    // Offline the removal runs here; in a room it goes out as the removal message and runs here.
    void RemoveBuildable(bool returnResources);
    // The cascade at once, over the lost raft's document when one is set, else the world's.
    void RemoveBuildableForce(bool returnResources);
    void SetUseCustomSavingData(bool value, SavingData* customData, int32_t netViewId);
    // Template set-up: named "DestroyableTrigger", on the destroy ray's layer, bound to the nearest
    // piece above it.
    void Fill();

private:
    // The removal's line in the chat log.
    void PostRemovalChat();
};

}  // namespace Torvane::Building
