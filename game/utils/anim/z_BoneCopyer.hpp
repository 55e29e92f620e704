#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Transform.hpp"
#include "engine/render/SkinnedMeshRenderer.hpp"

// Rebinds the skinned mesh of its object to another skeleton with the same bone names.
class z_BoneCopyer : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> currentRoot;
    std::vector<std::string> boneNames;
    engine::Ref<engine::SkinnedMeshRenderer> skinnedMeshRendererToCopyFromInEditor;

    void FillBonesNamesFromSource();
    // Logs "present / all" bone slots, then the present bones' names.
    void CheckBones() const;
    // A second request for the bound root does nothing; an absent root is refused.
    void CopyBonesOrderFrom(engine::Transform* newRoot);

private:
    engine::SkinnedMeshRenderer& Mesh() const;
};
