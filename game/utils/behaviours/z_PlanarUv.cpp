/*
 * Rotates and scales each vertex into world directions, adds the object's position and drops one
 * axis to get the texture coordinate. Awake starts this when the world matrix differs from the
 * stored one. UpdateUVs then finds the renderer's mesh, swaps in a private copy if it is not one
 * already, and writes the coordinates there. UpdateUVs reads the stored matrix, so a caller that
 * has moved the object must refresh localToWorldMatrix first.
 */
#include "game/utils/behaviours/z_PlanarUv.hpp"

#include <vector>

#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/render/MeshFilter.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/SkinnedMeshRenderer.hpp"

void z_PlanarUv::Awake() {
    if (!initialized) my_Mesh.reset();
    const engine::Matrix4x4 current = transform().localToWorldMatrix();
    if (localToWorldMatrix == current) return;
    localToWorldMatrix = current;
    UpdateUVs();
}

std::shared_ptr<engine::Mesh> z_PlanarUv::GetMesh() const {
    // A mesh renderer decides the answer even when its filter is missing; the skinned renderer is
    // then not tried.
    if (GetComponent<engine::MeshRenderer>()) {
        const auto* filter = GetComponent<engine::MeshFilter>();
        return filter ? filter->sharedMesh() : nullptr;
    }
    if (const auto* skinned = GetComponent<engine::SkinnedMeshRenderer>()) return skinned->sharedMesh();
    return nullptr;
}

void z_PlanarUv::SetMesh(std::shared_ptr<engine::Mesh> mesh) {
    if (!mesh) return;
    if (GetComponent<engine::MeshRenderer>()) {
        if (auto* filter = GetComponent<engine::MeshFilter>()) filter->SetSharedMesh(std::move(mesh));
    } else if (auto* skinned = GetComponent<engine::SkinnedMeshRenderer>()) {
        skinned->SetSharedMesh(std::move(mesh));
    }
}

std::shared_ptr<engine::Mesh> z_PlanarUv::CopyMesh(const engine::Mesh& mesh) {
    return std::make_shared<engine::Mesh>(mesh);
}

std::shared_ptr<engine::Mesh> z_PlanarUv::My_Mesh() {
    if (!my_Mesh) {
        if (const std::shared_ptr<engine::Mesh> mesh = GetMesh()) {
            my_Mesh = CopyMesh(*mesh);
            // The renderer must draw the copy, or the new coordinates would not show. It also lets
            // UpdateUVs recognise the copy next time and reuse it.
            SetMesh(my_Mesh);
        }
    }
    return my_Mesh;
}

// Expects a vertex already turned into world directions. With Up, position (10, 0, 0) and vertex
// (1, 5, 2), the height is dropped and the result is (11, 2).
engine::Vector2 z_PlanarUv::GetUV(const engine::Vector3& vertex) const {
    const engine::Vector3 p = transform().position();
    switch (axis) {
        case Axis::Right:
            return {vertex.y + p.y, vertex.z + p.z};
        case Axis::Forward:
            return {vertex.x + p.x, vertex.y + p.y};
        case Axis::Up:
            break;
    }
    return {vertex.x + p.x, vertex.z + p.z};
}

void z_PlanarUv::UpdateUVs() {
    const std::shared_ptr<engine::Mesh> current = GetMesh();
    if (!current) return;
    // The renderer was given another mesh since the copy was made, so the copy is dropped and
    // My_Mesh makes one from the new mesh.
    if (current != my_Mesh) my_Mesh.reset();
    const std::shared_ptr<engine::Mesh> mesh = My_Mesh();
    std::vector<engine::Vector2> uv;
    uv.reserve(mesh->vertices().size());
    for (const engine::Vector3& vertex : mesh->vertices()) {
        // A w of 0 leaves the matrix's translation out; GetUV adds the position, which would
        // otherwise count twice.
        const engine::Vector3 turned(localToWorldMatrix * engine::Vector4(vertex, 0.0f));
        uv.push_back(GetUV(turned) * tiling);
    }
    mesh->SetUv(std::move(uv));
}
