#pragma once

#include <vector>

#include "engine/math/Vector.hpp"
#include "engine/render/Mesh.hpp"

namespace engine {

// Positions and normals of a mesh carried by its bones.
struct SkinnedVertices {
    std::vector<Vector3> positions;
    std::vector<Vector3> normals;
};

// Each vertex moved by the weighted sum of its bones' skin matrices (bone to world times the
// bone's bind pose). A vertex whose weights add up to nothing, or that names a bone outside
// `skinMatrices`, is moved by `unbound` for that share instead. Normals follow the same matrices;
// a mesh without normals gets smooth ones from its triangles first.
SkinnedVertices Skin(const Mesh& mesh, const std::vector<Matrix4x4>& skinMatrices, const Matrix4x4& unbound);

}  // namespace engine
