#pragma once

#include <memory>

#include "engine/core/Component.hpp"
#include "engine/render/Mesh.hpp"

namespace engine {

// Holds the mesh that the mesh renderer on the same object draws.
class MeshFilter : public Component {
public:
    const std::shared_ptr<Mesh>& sharedMesh() const { return sharedMesh_; }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh) { sharedMesh_ = std::move(mesh); }
    // This filter's own copy of the shared mesh, made on first use; empty without a mesh.
    std::shared_ptr<Mesh> mesh();

private:
    std::shared_ptr<Mesh> sharedMesh_;
    std::shared_ptr<Mesh> ownMesh_;
};

}  // namespace engine
