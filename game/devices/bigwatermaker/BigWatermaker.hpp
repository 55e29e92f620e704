#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/SceneObject.hpp"

struct SBIBigWatermaker;

// The big water maker's state: bottles (up to one per bottle place), sea water and coal make a
// fire of `timeForOneBottle` seconds per bottle that leaves every bottle full. Rain has no effect.
class BigWatermaker : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::SceneObject>> _bottles;  // one per place: the capacity
    engine::Ref<engine::SceneObject> fire;
    engine::Ref<engine::SceneObject> water;
    engine::Ref<engine::SceneObject> _coil;
    int32_t _bottleCount = 0;
    bool _gotWater = false;
    bool _gotCoil = false;
    bool ready = false;
    float timeForOneBottle = 60.0f;
    float fireTimer = 60.0f;
    bool lastFrameFired = false;

    int32_t BottleCount() const { return _bottleCount; }
    bool CanAddBottle() const { return _bottleCount < static_cast<int32_t>(_bottles.size()); }
    void AddBottle();
    void AddCoil();
    void AddWater();
    // The batch is done: water and coal spent, the bottles full.
    void CookedDone();
    void TakeFullBottle();
    void Reset();
    void ResetFireTimer();
    void Load(const SBIBigWatermaker& record);
    void WriteTo(SBIBigWatermaker& record) const;

    bool IsReady() const { return ready; }
    bool HasCoil() const { return _gotCoil; }
    bool HasWater() const { return _gotWater; }
    bool CanFired() const { return !ready && _bottleCount > 0 && _gotWater && _gotCoil && fireTimer > 0.0f; }
    void UpdateView();

protected:
    void Start() override;
    void Update() override;
};
