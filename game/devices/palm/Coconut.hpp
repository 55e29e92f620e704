#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Transform.hpp"
#include "engine/math/Vector.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/Renderer.hpp"
#include "game/saveload/GameConfig.hpp"

class PalmBox;

// One coconut spot of a palm: while the box is wet and its palm grown it grows a coconut after a
// delay, drops it as a ripe coconut and starts again.
class Coconut : public engine::Behaviour {
public:
    engine::Vector3 one{1.0f};
    std::string coconut;  // the ripe coconut's object template
    float maxSize = 0.03f;
    float middleSize = 0.025f;
    float smallSize = 0.001f;
    float durationGrow = 1450.0f;
    engine::Ref<engine::Transform> parent;  // where ripe coconuts are placed
    engine::Ref<PalmBox> pb;
    engine::Ref<engine::Renderer> coconutRenderer;
    std::shared_ptr<engine::Material> youngCoconutMaterial;
    std::shared_ptr<engine::Material> oldCoconutMaterial;
    float speedGrowing = 0.0f;  // size per second
    float currSize = 0.0f;
    ::SpeedGrowing typeGrowing = ::SpeedGrowing::None;
    float timerDelayGrow = 0.0f;
    bool isGrowingNow = false;

    void Init(float savedSize, ::SpeedGrowing speed);
    void StartGrowing();
    void SpawnCoconut();
    void OnDestroyPalm();
    float GetSize() const { return currSize; }

protected:
    void Update() override;

private:
    // Scale and material follow the size.
    void ApplySize();
};
