/*
 * Shows one of two hook models, hides the other and gives the rope the matching material, all from
 * a single flag.
 */
#pragma once

#include <memory>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/effects/LineRenderer.hpp"
#include "engine/render/Material.hpp"

// The hook's two looks: the normal or the durable model with its rope material.
class HookView : public engine::Behaviour {
public:
    engine::Ref<engine::SceneObject> hook;
    engine::Ref<engine::SceneObject> hookDurable;
    engine::Ref<engine::LineRenderer> _lineRenderer;
    std::shared_ptr<engine::Material> ropeNormalMaterial;
    std::shared_ptr<engine::Material> ropeDurableMaterial;

    // Each reference is checked on its own: without hookDurable, passing true still hides the
    // normal model and changes the rope.
    void SetView(bool isDurable) {
        if (hook) hook->SetActive(!isDurable);
        if (hookDurable) hookDurable->SetActive(isDurable);
        if (_lineRenderer)
            _lineRenderer->SetSharedMaterial(isDurable ? ropeDurableMaterial : ropeNormalMaterial);
    }
};
