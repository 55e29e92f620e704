#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Object.hpp"
#include "engine/render/Mesh.hpp"
#include "engine/render/SkinnedMeshRenderer.hpp"

namespace engine::gl {

// The posed meshes of each skinned renderer drawn, one per sub-mesh, their vertices skinned on the
// CPU into world space every frame they are drawn; kept between frames so that their device copies
// are only refilled.
class SkinnedMeshes {
public:
    // Empty when the renderer's mesh has no bone weights or bind poses (it is drawn as it is).
    const std::vector<std::shared_ptr<Mesh>>& Posed(const SkinnedMeshRenderer& renderer);
    // Forgets the meshes of renderers that no longer exist.
    void DropUnused();

private:
    struct Entry {
        Ref<const SkinnedMeshRenderer> renderer;
        std::vector<std::shared_ptr<Mesh>> posed;
        const Mesh* source = nullptr;
        uint64_t sourceVersion = 0;
    };
    std::unordered_map<const SkinnedMeshRenderer*, Entry> entries_;
};

}  // namespace engine::gl
