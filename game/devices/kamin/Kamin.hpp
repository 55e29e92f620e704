#pragma once

#include <cstdint>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/SceneObject.hpp"
#include "game/devices/furnace/BurnerFire.hpp"

struct SBIKamin;

namespace Torvane::Building {

// The stove's hearth: each plank adds fire time up to eight logs, and the log models and the
// flame count the time down. It cooks nothing and has no rain rule.
class Kamin : public engine::Behaviour {
public:
    int32_t MAX_WOOD_CAPACITY = 8;
    engine::Ref<engine::SceneObject> fireParticle;
    BurnerFire::Objects woods;
    int32_t woodCapacity = 0;
    float additionWoodEachTimer = 120.0f;
    float timerFire = 0.0f;
    bool lastFrameFired = false;

    void AddWood();
    bool CanAddWood() const { return woodCapacity < MAX_WOOD_CAPACITY; }
    void UpdateWoodsFire();
    bool HasActiveFire() const { return fireParticle && fireParticle->activeSelf(); }
    void ResetWood();
    void Reset();
    void LoadModel(const SBIKamin& record);
    void WriteTo(SBIKamin& record) const;

protected:
    void Update() override;
};

}  // namespace Torvane::Building
