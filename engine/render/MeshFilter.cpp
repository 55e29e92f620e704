/*
 * Gives a filter its own mesh, replacing sharedMesh_ through OwnCopy.
 */
#include "engine/render/MeshFilter.hpp"

#include "engine/render/OwnCopy.hpp"

namespace engine {

std::shared_ptr<Mesh> MeshFilter::mesh() {
    return OwnCopy(sharedMesh_, ownMesh_);
}

}  // namespace engine
