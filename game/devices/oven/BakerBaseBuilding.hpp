/*
 * Ties an oven to its building piece, forwarding saving, loading, reset and the sound source to
 * it, each guarded for a piece without an oven.
 */
#pragma once

#include "engine/core/Object.hpp"
#include "game/devices/furnace/FireDevicePiece.hpp"
#include "game/devices/oven/Baker.hpp"

namespace Torvane::Building {

// The baking oven piece; its template sets the model. The oven drops nothing when removed.
class BakerBaseBuilding
    : public FireDevicePiece<Enums::BuildItemId::Baker, SBIBaker, &SavingDataLists::bakers> {
public:
    // The type is written in full because the member function Baker below hides the class name in
    // this scope.
    engine::Ref<Torvane::Building::Baker> baker;

    Torvane::Building::Baker* Baker() const { return baker.get(); }
    void Load(const SavingBuildableItem& record) override;
    void WriteSavingData(SavingBuildableItem& record) const override;
    void DropResources() override {}

protected:
    engine::SceneObject* SoundObject() override { return baker ? &baker->gameObject() : nullptr; }
    void ResetDevice() override {
        if (baker) baker->Reset();
    }
    void FillOwnFields(SBIBaker& record) override { WriteSavingData(record); }
};

}  // namespace Torvane::Building
