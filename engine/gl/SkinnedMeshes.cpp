/*
 * Poses a skinned renderer's mesh on the CPU into one mesh per sub-mesh, cached under the
 * renderer's address. Positions and normals are rewritten at each call, while texture coordinates,
 * colours and triangles are copied again only when the source mesh or its content version has
 * changed.
 */
#include "engine/gl/SkinnedMeshes.hpp"

#include <utility>
#include <vector>

#include "engine/render/Skinning.hpp"

namespace engine::gl {

const std::vector<std::shared_ptr<Mesh>>& SkinnedMeshes::Posed(const SkinnedMeshRenderer& renderer) {
    static const std::vector<std::shared_ptr<Mesh>> kNone;
    const std::shared_ptr<Mesh>& source = renderer.sharedMesh();
    if (!source || source->bindposes().empty() || source->boneWeights().size() != source->vertices().size())
        return kNone;
    Entry& entry = entries_[&renderer];
    const auto parts = static_cast<size_t>(source->subMeshCount());
    // The key is a bare address that a later renderer may reuse, so an entry whose Ref has gone
    // empty is rebuilt, as is one with another sub-mesh count.
    if (!entry.renderer || entry.posed.size() != parts) {
        entry.renderer = Ref<const SkinnedMeshRenderer>(&renderer);
        entry.posed.clear();
        for (size_t part = 0; part < parts; ++part)
            entry.posed.push_back(std::make_shared<Mesh>(source->name() + " (posed)"));
        // Forces the refill below, as the new meshes have no triangles yet.
        entry.source = nullptr;
    }
    const SkinnedVertices skinned =
        Skin(*source, renderer.SkinMatrices(), renderer.transform().localToWorldMatrix());
    const bool refill = entry.source != source.get() || entry.sourceVersion != source->contentVersion();
    for (size_t part = 0; part < parts; ++part) {
        Mesh& posed = *entry.posed[part];
        // Each part gets all the vertices, so the source's triangle indices hold unchanged.
        posed.SetVertices(skinned.positions);
        posed.SetNormals(skinned.normals);
        if (!refill) continue;
        posed.SetUv(source->uv());
        posed.SetColors(source->colors());
        posed.SetTriangles(source->GetTriangles(static_cast<int32_t>(part)));
    }
    entry.source = source.get();
    entry.sourceVersion = source->contentVersion();
    return entry.posed;
}

void SkinnedMeshes::DropUnused() {
    std::erase_if(entries_, [](const auto& entry) { return !entry.second.renderer; });
}

}  // namespace engine::gl
