#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/math/Vector.hpp"
#include "engine/render/Mesh.hpp"
#include "engine/render/SkinnedMeshRenderer.hpp"
#include "engine/tasks/Routine.hpp"

// An authors' tool: merges every skinned mesh below it into the body's one skinned mesh, spreading
// the work over frames.
class CustomizationBaker : public engine::Behaviour {
public:
    // The data of one or more skinned meshes, each array with how much of it is filled.
    struct CharacterMesh {
        std::vector<engine::Vector3> Vertices;
        std::vector<engine::Vector3> Normals;
        std::vector<engine::Vector2> Uv;
        std::vector<int32_t> Triangles;
        std::vector<engine::Vector4> Tangents;
        std::vector<engine::BoneWeight> BoneWeights;
        std::vector<engine::Matrix4x4> Bindposes;
        int32_t VerticesLength = 0;
        int32_t NormalsLength = 0;
        int32_t UvLength = 0;
        int32_t TrianglesLength = 0;
        int32_t TangentsLength = 0;
        int32_t BoneWeightsLength = 0;
        int32_t BindposesLength = 0;

        CharacterMesh() = default;
        // Room for that many vertices and triangle indexes, every fill count at `startLength`.
        CharacterMesh(int32_t vertexCount, int32_t triangleIndexCount, int32_t startLength);
        // The mesh's arrays (an absent mesh is empty), its bind poses taken into the renderer's
        // space; none, with a logged error, when the mesh lacks a bind pose for one of the bones.
        static std::optional<CharacterMesh> From(const engine::Mesh* mesh,
                                                 const engine::SkinnedMeshRenderer& renderer);
        static std::optional<CharacterMesh> From(const engine::SkinnedMeshRenderer& renderer);

        // A new mesh of the whole arrays; bind poses not set.
        std::shared_ptr<engine::Mesh> GetMesh() const;
    };

    using MeshData = CharacterMesh;
    struct BakeSkinnedMesh {
        engine::Ref<engine::SkinnedMeshRenderer> SkinnedMeshRenderer;
        MeshData CharacterMesh;
    };

    static constexpr int32_t kBatchVertices = 501;

    engine::Ref<engine::SkinnedMeshRenderer> _body;  // its bones are the target skeleton
    engine::Ref<engine::SkinnedMeshRenderer> _result;

    // Starts the bake over every active skinned renderer on this object and below, depth first.
    engine::RoutineHandle Bake();
    // The root bone most of the renderers use, the first met among equals; null when none has one.
    static engine::Transform* GetCorrectRootBoneFromAllOriginalSkinnedMeshRenderers(
        const std::vector<engine::SkinnedMeshRenderer*>& renderers);
    // Appends the source to the target, its bone indexes renamed to the map's; false, with a logged
    // error and the target untouched, when the target has no room or a weight names a bone the
    // source renderer lacks.
    static bool Combine(const CharacterMesh& source, const engine::SkinnedMeshRenderer& sourceRenderer,
                        CharacterMesh& target, const std::map<std::string, int32_t>& boneNames);

private:
    engine::Routine BakeSequence();
};
