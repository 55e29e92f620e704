#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Transform.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/MeshRenderer.hpp"

// An authoring record on an island root: its renderers with their materials for computers and
// for phones. It is taken when the island wakes, once its template is finished with its looks;
// nothing reads it while the game runs.
class IslandMaterialAnalyze final : public engine::Behaviour {
public:
    struct MaterialObj {
        engine::Ref<engine::MeshRenderer> mesh;
        bool enableRenderer = true;
        std::shared_ptr<engine::Material> material;
        std::shared_ptr<engine::Material> mobileMaterial;
    };

    engine::Ref<engine::Transform> rootFind;  // where the renderers were looked for
    std::vector<MaterialObj> materialObjs;

protected:
    void Awake() override;
};
