#pragma once

#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"

namespace engine {
class MeshRenderer;
class SceneObject;
namespace ui {
class Toggle;
}
}  // namespace engine

// Switches the trees and bushes under `parent` on and off with its toggle.
class TestTreeDisable : public engine::Behaviour {
public:
    engine::Ref<engine::SceneObject> parent;
    engine::Ref<engine::ui::Toggle> toggle;
    std::vector<engine::Ref<engine::MeshRenderer>> trees;

    // The mesh renderers under `parent` whose material name has "conifer", "tree", "ivy" or "bush"
    // in any letter case.
    void FindAllTrees();
    void SetTreesShown(bool shown);

protected:
    void Awake() override;
    void OnDestroy() override;
};
