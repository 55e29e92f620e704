#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/net/NetValue.hpp"
#include "game/devices/PresentChristmasData.hpp"
#include "game/items/SlotModel_t.hpp"

namespace engine {
struct MessageInfo;
}
namespace Torvane::Building {
class BasePoolingBuilding;
}
class ChristmasTreePickable;
struct SBIChristmasTree;

// The tree's toys and the present places under it. On the room's master (or offline) every open
// place fills with a present after a while of the Christmas event; every toy opens one more place.
class ChristmasTree : public engine::Behaviour {
public:
    static constexpr float TIMER_PRESENT_SPAWN = 1200.0f;

    // The kinds of the present message.
    enum class PresentMessage : int32_t { Spawned = 0, Emptied = 1, PartlyTaken = 2 };

    std::vector<engine::Ref<engine::SceneObject>> toys;  // in hanging order
    std::vector<PresentChristmasData> presents;
    int32_t toyCapacity = 0;
    engine::Ref<Torvane::Building::BasePoolingBuilding> building;

    void Load(const SBIChristmasTree& record);
    // The record's present places and toy count from the live tree.
    void WriteTo(SBIChristmasTree& record) const;
    void UpdateToys();
    void UpdatePresents();
    bool CanAddToy() const { return toyCapacity < static_cast<int32_t>(toys.size()); }
    void AddToy();
    // Only in a room, with a piece and the local player's channel.
    void SendUpdateBuilding(engine::ObjectArray values);
    // A present message from another peer: a spawn only from the master, the rest from anyone,
    // each for a place of this tree; anything else is dropped with a warning.
    void ReceiveUpdateBuilding(const engine::ObjectArray& values, const engine::MessageInfo& info);
    // A spawned place is emptied and the tree records refreshed; an index outside does nothing.
    void ClaimPresent(int32_t index, bool sendUpdate);
    void Reset();

    // A new present in the place, its quantities rolled on this peer.
    void Spawn(int32_t index);
    // The place's pickable takes its items and the pickup step.
    void InitPickable(int32_t index);
    void ResetGift(int32_t index);

protected:
    void Awake() override;
    void Update() override;

private:
    bool HasPlace(int32_t index) const { return index >= 0 && index < static_cast<int32_t>(presents.size()); }
    ChristmasTreePickable* PickableOf(int32_t index) const;
    // The local player took from the present in the place.
    void OnPresentTaken(int32_t index, bool allTaken,
                        const std::vector<Torvane::UI::Slots::SlotModel_t>& left);
    bool RunsTimers() const;
};
