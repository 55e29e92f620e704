#include "engine/gl/SkinnedMeshes.hpp"

#include <utility>
#include <vector>

#include "engine/render/Skinning.hpp"

namespace engine::gl {

std::shared_ptr<Mesh> SkinnedMeshes::Posed(const SkinnedMeshRenderer& renderer) {
    const std::shared_ptr<Mesh>& source = renderer.sharedMesh();
    if (!source || source->bindposes().empty() || source->boneWeights().size() != source->vertices().size())
        return nullptr;
    Entry& entry = entries_[&renderer];
    if (!entry.renderer || !entry.posed) {
        entry.renderer = Ref<const SkinnedMeshRenderer>(&renderer);
        entry.posed = std::make_shared<Mesh>(source->name() + " (posed)");
        entry.source = nullptr;
    }
    SkinnedVertices skinned =
        Skin(*source, renderer.SkinMatrices(), renderer.transform().localToWorldMatrix());
    Mesh& posed = *entry.posed;
    posed.SetVertices(std::move(skinned.positions));
    posed.SetNormals(std::move(skinned.normals));
    if (entry.source != source.get() || entry.sourceVersion != source->contentVersion()) {
        posed.SetUv(source->uv());
        posed.SetTriangles(source->triangles());
        entry.source = source.get();
        entry.sourceVersion = source->contentVersion();
    }
    return entry.posed;
}

void SkinnedMeshes::DropUnused() {
    std::erase_if(entries_, [](const auto& entry) { return !entry.second.renderer; });
}

}  // namespace engine::gl
