/*
 * Reads bone hierarchies as name paths and uses those paths to bind skinned meshes to another
 * skeleton. FindSkinnedMeshes looks up a source renderer by mesh name and records its paths;
 * ReasignParentBones then resolves them below this object, so it must run second. Bone lists keep
 * their length and order throughout, because mesh weights refer to bones by index.
 */
#include "game/customization/tools/BoneTools.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/SceneObject.hpp"

void BonesSetter::SetBones() const {
    auto* renderer = GetComponent<engine::SkinnedMeshRenderer>();
    if (!renderer) return;
    std::vector<engine::Transform*> slots;
    // An empty entry is passed on as null, so the bones after it keep their index.
    for (const auto& bone : bones) slots.push_back(bone.get());
    renderer->SetBones(slots);
}

std::string BonePath(const engine::Transform& object, const engine::Transform* stop) {
    std::string path = object.gameObject().name();
    // Climbs from the object and puts each parent in front: "hand" becomes "spine/hand", then
    // "hips/spine/hand". The stop object's name is left out, so the path can be searched from an
    // object that takes its place.
    for (const engine::Transform* each = object.parent(); each && each != stop; each = each->parent())
        path = each->gameObject().name() + "/" + path;
    return path;
}

const engine::SkinnedMeshRenderer* CustomizationPlayerBoneReparent::SourceFor(
    const std::string& meshName) const {
    // Compares the mesh's name, not the object's; the first match wins.
    for (const auto& source : sourceSkinnedMeshes)
        if (source && source->sharedMesh() && source->sharedMesh()->name() == meshName) return source.get();
    return nullptr;
}

std::vector<std::string> CustomizationPlayerBoneReparent::GetBonesPath(const std::string& meshName) const {
    std::vector<std::string> paths;
    const engine::SkinnedMeshRenderer* source = SourceFor(meshName);
    if (!source) return paths;
    // A null bone still takes an entry, so path i belongs to bone i.
    for (const engine::Transform* bone : source->bones())
        paths.push_back(bone ? BonePath(*bone, source->transform().parent()) : std::string());
    return paths;
}

std::string CustomizationPlayerBoneReparent::GetRootBonePath(const std::string& meshName) const {
    const engine::SkinnedMeshRenderer* source = SourceFor(meshName);
    if (!source || !source->rootBone()) {
        engine::LogError("Not found root path for " + meshName);
        return {};
    }
    return BonePath(*source->rootBone(), source->transform().parent());
}

void CustomizationPlayerBoneReparent::FindSkinnedMeshes() {
    allSkinnedMeshesData.clear();
    for (engine::SkinnedMeshRenderer* renderer : GetComponentsInChildren<engine::SkinnedMeshRenderer>(true)) {
        const std::string name = renderer->sharedMesh() ? renderer->sharedMesh()->name() : std::string();
        allSkinnedMeshesData.push_back(
            {engine::Ref<engine::SkinnedMeshRenderer>(*renderer), GetBonesPath(name), GetRootBonePath(name)});
    }
}

void CustomizationPlayerBoneReparent::ReasignParentBones() {
    for (const SkinnedMeshDataPlayer& data : allSkinnedMeshesData) {
        if (!data.SkinnedMeshRenderer) continue;
        std::vector<engine::Transform*> bones;
        for (const std::string& path : data.bonePaths) {
            engine::Transform* bone = transform().Find(path);
            if (!bone) engine::LogError("Bone path not found: " + path);
            // Added even when not found; leaving it out would shift the later bones to wrong
            // indexes.
            bones.push_back(bone);
        }
        data.SkinnedMeshRenderer->SetBones(bones);
        data.SkinnedMeshRenderer->SetRootBone(transform().Find(data.pathRootBone));
    }
}

void CustomizationPlayerBoneReparent::PrintRootAndBones() const {
    const auto* renderer = GetComponent<engine::SkinnedMeshRenderer>();
    if (!renderer) return;
    const engine::Transform* root = renderer->rootBone();
    std::string text = "Root bone: " + (root ? root->gameObject().name() : std::string("null")) + " \r\n";
    // Paths start below the root bone. The root itself, and a bone outside it, print from their
    // topmost ancestor instead.
    for (const engine::Transform* bone : renderer->bones())
        text += "Bones: " + (bone ? bone->gameObject().name() : std::string("null")) + " " +
                (bone ? BonePath(*bone, root) : std::string()) + " \r\n";
    engine::LogInfo(text);
}
