/*
 * Moves a skinned mesh onto another skeleton by bone name. FillBonesNamesFromSource records the
 * source mesh's bone names in slot order, and CopyBonesOrderFrom later looks up each name under
 * the new root, so the list must be filled before rebinding.
 */
#include "game/utils/anim/z_BoneCopyer.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/SceneObject.hpp"
#include "game/utils/extensions/z_CommonExtension.hpp"
#include "game/utils/extensions/z_TransformExtension.hpp"

engine::SkinnedMeshRenderer& z_BoneCopyer::Mesh() const {
    auto* mesh = GetComponent<engine::SkinnedMeshRenderer>();
    if (!mesh)
        throw engine::MissingReferenceError("z_BoneCopyer needs a skinned mesh renderer on its object");
    return *mesh;
}

void z_BoneCopyer::FillBonesNamesFromSource() {
    boneNames.clear();
    // An empty slot still adds an empty name, because skin weights address bones by index and
    // skipping one would shift all later bones.
    for (const engine::Transform* bone : skinnedMeshRendererToCopyFromInEditor->bones())
        boneNames.push_back(bone ? bone->gameObject().name() : std::string());
}

void z_BoneCopyer::CheckBones() const {
    const std::vector<engine::Transform*> bones = Mesh().bones();
    std::vector<std::string> present;
    for (const engine::Transform* bone : bones)
        if (bone) present.push_back(bone->gameObject().name());
    engine::LogInfo(std::to_string(present.size()) + " / " + std::to_string(bones.size()));
    z_CommonExtension::DebugLog(present);
}

void z_BoneCopyer::CopyBonesOrderFrom(engine::Transform* newRoot) {
    if (!engine::IsAlive(newRoot)) {
        engine::LogError("newRoot задан не верно!", this);
        return;
    }
    if (currentRoot == newRoot) return;
    // Fetched before currentRoot changes: if the renderer is missing, this throws and the same
    // root can still be requested again.
    engine::SkinnedMeshRenderer& mesh = Mesh();
    currentRoot = newRoot;
    std::vector<engine::Transform*> bones;
    bones.reserve(boneNames.size());
    for (const std::string& name : boneNames)
        bones.push_back(z_TransformExtension::FindByName(*newRoot, name));
    mesh.SetBones(bones);
    mesh.SetRootBone(newRoot);
}
