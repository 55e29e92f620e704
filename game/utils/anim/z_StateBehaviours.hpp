#pragma once

#include <memory>

#include "engine/anim/Animator.hpp"
#include "engine/anim/StateMachineBehaviour.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/render/Material.hpp"
#include "game/utils/components/z_ObjectOnSceneReference.hpp"

// Puts `material` on the renderer of `entity` once its state has run longer than `time`;
// each entry of the state re-arms it.
class z_ChangeMaterialBehaviour : public engine::StateMachineBehaviour {
public:
    z_ObjectOnSceneReference<engine::SceneObject> entity;
    std::shared_ptr<engine::Material> material;
    float time = 0.0f;
    bool wasExecuted = false;

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state,
                      int32_t layer) override;
    void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& state,
                       int32_t layer) override;
};

// Switches `entity` on or off, after `delay` seconds, when its state is entered; with `oneTime`
// only on the first entry.
class z_SetActiveBehaviour : public engine::StateMachineBehaviour {
public:
    z_ObjectOnSceneReference<engine::SceneObject> entity;
    bool activate = true;
    float delay = 0.0f;
    bool oneTime = true;
    bool wasExecuted = false;

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state,
                      int32_t layer) override;
};

// Carries one setting for baking skinned meshes.
class z_BakeSkinnedMesh : public engine::Behaviour {
public:
    bool useScale = true;
};
