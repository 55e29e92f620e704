#pragma once

#include "engine/render/Renderer.hpp"

namespace engine {

// Draws the mesh of the mesh filter on its object.
class MeshRenderer : public Renderer {
public:
    // The mesh's box in world space; a point at the object without a mesh.
    Bounds bounds() const override;
};

}  // namespace engine
