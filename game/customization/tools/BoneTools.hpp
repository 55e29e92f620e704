#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Transform.hpp"
#include "engine/render/SkinnedMeshRenderer.hpp"

// An authors' tool: gives the skinned renderer on its object a prepared bone list.
class BonesSetter : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::Transform>> bones;

    void SetBones() const;
};

// The bone paths of one item mesh on a source rig.
struct SkinnedMeshDataPlayer {
    engine::Ref<engine::SkinnedMeshRenderer> SkinnedMeshRenderer;
    std::vector<std::string> bonePaths;
    std::string pathRootBone;
};

// The names from the object's highest ancestor below `stop` (its topmost one when `stop` is not
// above it) down to the object, joined by "/".
std::string BonePath(const engine::Transform& object, const engine::Transform* stop);

// An authors' tool: records the bone paths of item meshes on a source rig and binds the same meshes
// to the like-named bones below this object.
class CustomizationPlayerBoneReparent : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::SkinnedMeshRenderer>> sourceSkinnedMeshes;
    std::vector<SkinnedMeshDataPlayer> allSkinnedMeshesData;

    void FindSkinnedMeshes();
    // A path that is not found leaves an empty bone and logs an error naming it.
    void ReasignParentBones();
    void PrintRootAndBones() const;
    // Relative to the first matching source renderer's parent; empty when none matches.
    std::vector<std::string> GetBonesPath(const std::string& meshName) const;
    std::string GetRootBonePath(const std::string& meshName) const;

private:
    const engine::SkinnedMeshRenderer* SourceFor(const std::string& meshName) const;
};
