/*
 * Places the filter's mesh box in the world. It reads sharedMesh(), since mesh() would make a copy
 * for a mere query.
 */
#include "engine/render/MeshRenderer.hpp"

#include "engine/core/SceneObject.hpp"
#include "engine/render/MeshFilter.hpp"

namespace engine {

Bounds MeshRenderer::bounds() const {
    const MeshFilter* filter = GetComponent<MeshFilter>();
    if (!filter || !filter->sharedMesh()) return Renderer::bounds();
    return TransformBounds(filter->sharedMesh()->bounds(), transform().localToWorldMatrix());
}

}  // namespace engine
