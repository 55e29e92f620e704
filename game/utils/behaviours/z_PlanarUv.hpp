#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Component.hpp"
#include "engine/math/Vector.hpp"
#include "engine/render/Mesh.hpp"

// Texture coordinates projected from world space onto a plane, written into the component's own
// copy of its renderer's mesh, so a shared mesh is never changed.
class z_PlanarUv : public engine::Behaviour {
public:
    enum class Axis : int32_t { Up = 0, Right = 1, Forward = 2 };

    void UpdateUVs();
    engine::Vector2 GetUV(const engine::Vector3& vertex) const;
    // The mesh filter's mesh under a mesh renderer, a skinned renderer's own; none otherwise.
    std::shared_ptr<engine::Mesh> GetMesh() const;
    void SetMesh(std::shared_ptr<engine::Mesh> mesh);
    static std::shared_ptr<engine::Mesh> CopyMesh(const engine::Mesh& mesh);
    // The own copy, made from the renderer's mesh (and given to the renderer) when missing.
    std::shared_ptr<engine::Mesh> My_Mesh();

    Axis axis = Axis::Up;
    engine::Vector2 tiling{1.0f, 1.0f};
    engine::Matrix4x4 localToWorldMatrix{1.0f};
    std::shared_ptr<engine::Mesh> my_Mesh;
    bool initialized = false;

protected:
    // A made object counts as loaded from stored state: the copy goes unless `initialized`.
    void Awake() override;
};
