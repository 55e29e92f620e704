#pragma once

#include <array>

#include "engine/anim/Animator.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/render/Renderer.hpp"
#include "game/saveload/GameConfig.hpp"

class Coconut;
struct SBIPalmBox;

// A palm box: dirt, palm seeds and water; the palm grows only while the box is wet, by playing its
// "grow" state at a speed the world's growing speed sets, and a grown palm keeps three coconut
// spots growing. Every peer grows its own copy.
class PalmBox : public engine::Behaviour {
public:
    static constexpr const char* kGrowState = "grow";
    static constexpr const char* kSpeedGrow = "SpeedGrow";

    engine::Ref<engine::Transform> bucketAnimTarget;
    float animSpeed = 0.25f;
    float currAnimTime = 0.0f;
    engine::Ref<engine::SceneObject> dirt;
    engine::Ref<engine::Renderer> dirRenderer;
    bool gotDirt = false;
    bool gotSeeds = false;
    engine::Ref<Coconut> nut_1_script;
    engine::Ref<Coconut> nut_2_script;
    engine::Ref<Coconut> nut_3_script;
    engine::Ref<engine::SceneObject> palm;
    engine::Ref<engine::Animator> palmAnim;
    bool wet = false;
    float wetnessTime = 60.0f;
    float wetTimer = 0.0f;
    float savingWetTimer = 0.0f;
    float savingNut1Size = 0.0f;
    float savingNut2Size = 0.0f;
    float savingNut3Size = 0.0f;
    bool changedMaterialDirtOnRain = false;
    ::SpeedGrowing SpeedGrowing = ::SpeedGrowing::None;

    void Load(const SBIPalmBox& record);
    void Init();
    void UpdateView();
    void AddDirt();
    void AddWater();
    void PalmOnDestroyTree();
    void Reset();
    // The box's state into its record.
    void WriteRecord(SBIPalmBox& record) const;
    // The coconuts grow: the palm is grown and the box wet, or the speed is Instantly.
    bool BearsFruit() const;
    std::array<Coconut*, 3> Nuts() const;

protected:
    void Update() override;

private:
    void SetGrowSpeed(float speed);
    void PlayGrowFrom(float normalizedTime);
};
