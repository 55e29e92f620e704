#pragma once

#include <cstdint>

#include "engine/core/Object.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/math/Color.hpp"
#include "engine/serial/RecordFields.hpp"
#include "game/building/BasePoolingBuilding.hpp"
#include "game/building/BuildItemId.hpp"
#include "game/saveload/NodeBuilding.hpp"
#include "game/saveload/Vector3Record.hpp"

// The base of every saved record.
struct BaseSavingItem {};

// The save record of one placed piece. The links to the live piece are never saved.
struct SavingBuildableItem : BaseSavingItem {
    int32_t id = 0;
    int32_t pid = 0;  // the piece this one hangs on, -1 for none
    engine::Ref<engine::SceneObject> Transform;
    engine::Ref<Torvane::Building::BasePoolingBuilding> baseBuilding;
    Vector3Record position;
    Vector3Record rotation;  // Euler degrees
    engine::Color color{1.0f, 1.0f, 1.0f, 1.0f};

    virtual ~SavingBuildableItem() = default;
    SavingBuildableItem() = default;
    SavingBuildableItem(const SavingBuildableItem&) = default;
    SavingBuildableItem& operator=(const SavingBuildableItem&) = default;
    SavingBuildableItem(SavingBuildableItem&&) = default;
    SavingBuildableItem& operator=(SavingBuildableItem&&) = default;

    // Copies the live piece's changing state into the record before a save; the piece says what.
    virtual void UpdateSavingData() {
        if (baseBuilding) baseBuilding->WriteSavingData(*this);
    }
    // The record takes the live piece's place after a move, as the piece writes it.
    void UpdatePositionRotation() {
        if (baseBuilding) baseBuilding->WriteRecordPose(*this);
    }
    virtual Torvane::Building::Enums::BuildItemId GetBuildItemId() const = 0;
    // Restores a piece object taken from the pool: its colour, the links, its local pose, then
    // the piece's own Load.
    virtual void OnBuildOnLoad(engine::SceneObject& object);
    NodeBuilding GetNodeBuilding() { return NodeBuilding{false, GetBuildItemId(), this}; }
    void SetNewParentId(int32_t parentId) { pid = parentId; }
};

// The saved members every piece record starts with.
#define SAVING_BUILDABLE_ITEM_FIELDS id, pid, position, rotation, color
