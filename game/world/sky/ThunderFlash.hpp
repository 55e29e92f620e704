#pragma once

#include "engine/anim/AnimationCurve.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/pool/Poolable.hpp"
#include "engine/render/MeshRenderer.hpp"

// A distant flash of a storm, taken from the pool: it fades along its curve over a random life
// and goes back to the pool.
class ThunderFlash : public engine::Behaviour, public engine::Poolable {
public:
    engine::Ref<engine::MeshRenderer> MeshRenderer;
    engine::AnimationCurve curveEffect;
    float minTimeAlive = 0.5f;
    float maxTimeAlive = 1.0f;
    float timeAlive = 0.0f;
    float totalTimeAlive = 0.0f;

    void OnSpawned() override;

protected:
    void Update() override;
};
