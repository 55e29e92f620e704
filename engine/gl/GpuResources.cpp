/*
 * Keeps device copies of meshes and textures in maps keyed by the engine object's address. Each
 * entry also holds a weak reference and the content version it was uploaded from; a lookup
 * compares both and uploads again when either differs. The mesh vertex arrays also read from one
 * shared instance buffer, which is created here but filled elsewhere. Dropping expired entries is
 * a separate step that the owner has to call.
 */
#include "engine/gl/GpuResources.hpp"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "engine/core/Log.hpp"

namespace engine::gl {
namespace {

struct MeshVertex {
    Vector3 position;
    Vector3 normal;
    Vector2 uv;
    Vector4 color;  // the vertex's, white when the mesh has none
};

Vector4 ColorVector(const Color& c) {
    return {c.r, c.g, c.b, c.a};
}

void Attribute(GLuint index, GLint size, GLsizei stride, size_t offset) {
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, size, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offset));
}

// The attribute pointer remembers the buffer bound to GL_ARRAY_BUFFER at this call, so the
// instance buffer must be bound first. The divisor of 1 moves on once per instance instead of once
// per vertex.
void InstanceAttribute(GLuint index, GLint size, size_t offset) {
    Attribute(index, size, sizeof(InstanceData), offset);
    glVertexAttribDivisor(index, 1);
}

// Must pass before the corner comparison in Upload, which indexes normals and vertices with these
// values unchecked.
bool TrianglesInside(const Mesh& mesh) {
    const auto& triangles = mesh.triangles();
    return std::all_of(triangles.begin(), triangles.end(),
                       [&](int32_t i) { return i >= 0 && i < mesh.vertexCount(); });
}

// Whether each triangle's three corners have one value of `valueAt` (a vertex's normal or colour).
template <class ValueAt>
bool SameAtCorners(const std::vector<int32_t>& triangles, const ValueAt& valueAt) {
    // Indices left over after the last whole triangle are ignored: with 7 indices the loop looks
    // at 0 to 2 and 3 to 5.
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const auto first = valueAt(static_cast<size_t>(triangles[i]));
        if (valueAt(static_cast<size_t>(triangles[i + 1])) != first ||
            valueAt(static_cast<size_t>(triangles[i + 2])) != first)
            return false;
    }
    return true;
}

template <class Entry, class Key>
void DropExpired(std::unordered_map<const Key*, Entry>& entries) {
    std::erase_if(entries, [](const auto& entry) { return entry.second.source.expired(); });
}

}  // namespace

GpuResources::GpuResources() : white_(MakeTexture()), instances_(MakeBuffer()) {
    const unsigned char white[4] = {255, 255, 255, 255};
    glBindTexture(GL_TEXTURE_2D, white_.get());
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    // The default minifying filter expects mipmaps, and a texture without them would count as
    // incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

std::unique_ptr<GpuMesh> GpuResources::Upload(const Mesh& mesh) {
    if (mesh.triangles().empty()) return nullptr;
    if (!TrianglesInside(mesh)) {
        LogError("Mesh '" + mesh.name() + "' is not drawn: its triangles point past its vertices", &mesh);
        return nullptr;
    }
    // Normals are taken from the mesh only when there is one for each vertex; otherwise they are
    // worked out from the triangles.
    const std::vector<Vector3> normals = mesh.normals().size() == mesh.vertices().size()
                                             ? mesh.normals()
                                             : SmoothNormals(mesh.vertices(), mesh.triangles());
    const bool hasUv = mesh.uv().size() == mesh.vertices().size();
    std::vector<MeshVertex> vertices(mesh.vertices().size());
    for (size_t i = 0; i < vertices.size(); ++i)
        vertices[i] = MeshVertex{mesh.vertices()[i], normals[i], hasUv ? mesh.uv()[i] : Vector2{0.0f},
                                 ColorVector(mesh.ColorAt(i))};
    std::vector<GLuint> indices(mesh.triangles().begin(), mesh.triangles().end());

    auto gpu = std::make_unique<GpuMesh>();
    gpu->vertexArray = MakeVertexArray();
    gpu->vertices = MakeBuffer();
    gpu->indices = MakeBuffer();
    gpu->indexCount = static_cast<GLsizei>(indices.size());
    // Light worked out at corners of one normal holds all over the triangle.
    gpu->flatFaces = SameAtCorners(mesh.triangles(), [&](size_t i) { return normals[i]; });
    gpu->flatColors = SameAtCorners(mesh.triangles(), [&](size_t i) { return vertices[i].color; });
    // The vertex array records the attribute pointers and the element buffer binding, so both are
    // set while it is bound. It is unbound at the end so that later element buffer bindings do not
    // alter this mesh.
    glBindVertexArray(gpu->vertexArray.get());
    glBindBuffer(GL_ARRAY_BUFFER, gpu->vertices.get());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(MeshVertex)),
                 vertices.data(), GL_STATIC_DRAW);
    Attribute(0, 3, sizeof(MeshVertex), offsetof(MeshVertex, position));
    Attribute(1, 3, sizeof(MeshVertex), offsetof(MeshVertex, normal));
    Attribute(2, 2, sizeof(MeshVertex), offsetof(MeshVertex, uv));
    Attribute(8, 4, sizeof(MeshVertex), offsetof(MeshVertex, color));
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu->indices.get());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLuint)),
                 indices.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, instances_.get());
    // A matrix attribute takes one location per column, so the model matrix fills 3 to 6; column 2
    // goes to location 5, two Vector4 past the matrix start.
    for (GLuint column = 0; column < 4; ++column)
        InstanceAttribute(3 + column, 4, offsetof(InstanceData, model) + column * sizeof(Vector4));
    InstanceAttribute(7, 4, offsetof(InstanceData, color));
    glBindVertexArray(0);
    return gpu;
}

const GpuMesh* GpuResources::MeshFor(const std::shared_ptr<Mesh>& mesh) {
    if (!mesh) return nullptr;
    MeshEntry& entry = meshes_[mesh.get()];
    // A new entry has an empty source, so the first request uploads. The same test catches a new
    // mesh at a destroyed one's address, since the old weak reference no longer locks.
    if (entry.source.lock() != mesh || entry.version != mesh->contentVersion()) {
        entry.source = mesh;
        entry.version = mesh->contentVersion();
        // A null result is stored with its version too, so a mesh that cannot be drawn is not
        // tried again until it changes. Replacing the copy ends the life of any pointer returned
        // for it earlier.
        entry.gpu = Upload(*mesh);
    }
    return entry.gpu.get();
}

GLuint GpuResources::TextureFor(const std::shared_ptr<Texture>& texture) {
    if (!texture || texture->width() == 0 || texture->height() == 0) return white_.get();
    TextureEntry& entry = textures_[texture.get()];
    const bool fresh = entry.source.lock() != texture;
    if (fresh || entry.version != texture->contentVersion()) {
        // Changed content goes into the existing name, so an id handed out before stays valid;
        // only a different texture object gets a new name.
        if (fresh) entry.name = MakeTexture();
        entry.source = texture;
        entry.version = texture->contentVersion();
        glBindTexture(GL_TEXTURE_2D, entry.name.get());
        glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture->width(), texture->height(), 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, texture->GetPixels32().data());
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    }
    return entry.name.get();
}

// Pointers and ids obtained for destroyed engine objects must not be used after this.
void GpuResources::DropUnused() {
    DropExpired(meshes_);
    DropExpired(textures_);
}

}  // namespace engine::gl
