#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Object.hpp"
#include "engine/core/Transform.hpp"
#include "engine/math/Vector.hpp"
#include "game/devices/furnace/FireDevicePiece.hpp"
#include "game/devices/kamin/Kamin.hpp"

namespace Torvane::Building {

// The stove piece and the outlet its smoke rises from, which follows the top extension built on
// the stove and sits at its template place without one.
class KaminBaseBuilding
    : public FireDevicePiece<Enums::BuildItemId::Kamin, SBIKamin, &SavingDataLists::kamins> {
public:
    engine::Ref<Torvane::Building::Kamin> Kamin;
    engine::Ref<engine::Transform> fireSteam;
    engine::Vector3 initPositionSteam{0.0f};

    void Fill() override;
    void Load(const SavingBuildableItem& record) override;
    void WriteSavingData(SavingBuildableItem& record) const override;

    engine::Vector3 FireSteamPos() const;
    void SetFireSteamPos(const engine::Vector3& position);
    // An extension of this stove left the world document: the outlet goes to the top one left.
    void OnRemoveExpand();
    void ResetSteamPosition();
    // The top extension of a stack on the stove: each record standing on the current id, in
    // list order, becomes the current id; the stove's own id without one.
    static int32_t GetKaminExpandId(int32_t kaminId, const std::vector<SBIKaminExpand>& records);

protected:
    engine::SceneObject* SoundObject() override { return Kamin ? &Kamin->gameObject() : nullptr; }
    void ResetDevice() override {
        if (Kamin) Kamin->Reset();
    }
    void FillOwnFields(SBIKamin& record) override;
};

}  // namespace Torvane::Building
