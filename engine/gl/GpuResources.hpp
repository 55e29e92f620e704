#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/gl/GlHandle.hpp"
#include "engine/render/Mesh.hpp"
#include "engine/render/Texture.hpp"

namespace engine::gl {

// Per-instance values of instanced mesh draws: the object's matrix and its colour.
struct InstanceData {
    Matrix4x4 model{1.0f};
    Vector4 color{1.0f};
};

// A mesh on the device: its vertex array reads positions, normals and texture coordinates from the
// mesh and per-instance values from the shared instance buffer.
struct GpuMesh {
    VertexArray vertexArray;
    Buffer vertices;
    Buffer indices;
    GLsizei indexCount = 0;
    bool flatFaces = false;   // each triangle's corners share one normal
    bool flatColors = false;  // each triangle's corners share one colour
};

// Meshes and textures copied to the device, uploaded again when their content changes and dropped
// once their engine objects are gone.
class GpuResources {
public:
    GpuResources();

    // Null for a mesh without triangles or whose triangles point past its vertices (logged once per
    // version of the mesh).
    const GpuMesh* MeshFor(const std::shared_ptr<Mesh>& mesh);
    // A plain white texture when `texture` is empty.
    GLuint TextureFor(const std::shared_ptr<Texture>& texture);
    GLuint whiteTexture() const { return white_.get(); }
    GLuint instanceBuffer() const { return instances_.get(); }

    // Frees what belongs to engine objects that no longer exist.
    void DropUnused();

private:
    struct MeshEntry {
        std::weak_ptr<Mesh> source;
        uint64_t version = 0;
        std::unique_ptr<GpuMesh> gpu;  // null when the mesh cannot be drawn
    };
    struct TextureEntry {
        std::weak_ptr<Texture> source;
        uint64_t version = 0;
        TextureName name;
    };

    std::unique_ptr<GpuMesh> Upload(const Mesh& mesh);

    std::unordered_map<const Mesh*, MeshEntry> meshes_;
    std::unordered_map<const Texture*, TextureEntry> textures_;
    TextureName white_;
    Buffer instances_;
};

}  // namespace engine::gl
