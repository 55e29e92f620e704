#pragma once

#include <cstdint>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/math/Vector.hpp"

struct SBIWatermaker;

// The water maker's state: a cup, sea water and planks make a fire that leaves a cup of fresh
// water after `timeForCup` seconds of play. Each peer runs the timer itself; rain without a roof
// puts the fire out and spends the planks.
class WaterMaker : public engine::Behaviour {
public:
    static constexpr float kRoofCheckSeconds = 1.5f;

    float timeForCup = 20.0f;
    float fireTimer = 20.0f;
    bool gotCup = false;
    int32_t cupCond = 0;
    bool ready = false;
    bool gotWater = false;
    bool gotWood = false;
    bool lastFrameFired = false;
    bool hasRoof = false;
    float roofCheckTimer = 0.0f;
    engine::Vector3 directionRoofCheck{0.0f, 1.0f, 0.0f};
    float heightRay = 5.0f;
    engine::Ref<engine::SceneObject> fire;
    engine::Ref<engine::SceneObject> cup;
    engine::Ref<engine::SceneObject> waterInCup;
    engine::Ref<engine::SceneObject> seaWater;
    engine::Ref<engine::SceneObject> planks;

    void AddCup(int32_t cond);
    void AddWood();
    void AddWater();
    void TakeFullCup();
    // The fire's end: cup full, water and planks spent.
    void CookedDone();
    void Reset();
    void ResetFireTimer() { fireTimer = timeForCup; }
    void Load(const SBIWatermaker& record);
    void WriteTo(SBIWatermaker& record) const;

    // Not ready, with cup, water and planks in and time left.
    bool CanFired() const { return !ready && gotCup && gotWater && gotWood && fireTimer > 0.0f; }
    bool HasCup() const { return gotCup; }
    bool HasWater() const { return gotWater; }
    bool HasWood() const { return gotWood; }
    // A raft piece above, within `heightRay` along `directionRoofCheck`.
    bool HasRoof() const;
    // Shows the fire, cup, water and planks as the state says.
    void UpdateView();

protected:
    void Start() override;
    void Update() override;

private:
    void OnPshhFireSound();
    void OnWorkSound();
    void Burn(float dt, bool raining);
    void FireWentOut();
};
