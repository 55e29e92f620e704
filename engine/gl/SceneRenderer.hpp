#pragma once

#include <span>

#include "engine/gl/GlyphAtlas.hpp"
#include "engine/gl/GpuResources.hpp"
#include "engine/gl/ImmediateBatch.hpp"
#include "engine/gl/MeshPrograms.hpp"
#include "engine/gl/Program.hpp"
#include "engine/gl/SkinnedMeshes.hpp"
#include "engine/render/Material.hpp"

namespace engine {
class Camera;
}

namespace engine::gl {

// Renderers that share one mesh, material and main texture, drawn in one instanced call.
struct MeshBatch {
    const GpuMesh* mesh = nullptr;
    std::shared_ptr<Material> material;
    std::shared_ptr<Texture> texture;
    std::vector<InstanceData> instances;
    bool transparent = false;
    std::string shaderName;  // the material's, or the camera's replacement
};

// Draws what one camera sees into the bound target and viewport: mesh renderers in instanced
// batches of one mesh, material and texture each (skinned meshes posed on the CPU first), lit by one
// directional light plus ambient light and fog from the render settings, the opaque ones, the sky
// for cameras that clear to it, then the transparent ones; then sprites, particles as
// camera-facing quads, and line and trail renderers as camera-facing strips, then texts in the world.
class SceneRenderer {
public:
    SceneRenderer(GpuResources& resources, ImmediateBatch& batch);

    void Draw(const Camera& camera, int& drawCalls);

private:
    // The sky behind everything, for cameras that clear to the skybox: the render settings' sky
    // colour overhead, their equator colour at the horizon and their ground colour below, tinted by
    // the skybox material's colour when there is one. Drawn after the opaque meshes at the far
    // plane, so only the pixels they left uncovered are shaded.
    void DrawSky(const Camera& camera, int& drawCalls);
    // What every mesh program of one camera's drawing is given.
    struct MeshUniforms {
        Matrix4x4 viewProjection{1.0f};
        Vector3 cameraPosition{0.0f};
        Vector3 lightDirection{0.0f, -1.0f, 0.0f};
        Vector3 lightColor{0.0f};
        Vector3 ambient{0.0f};
        int fogMode = 0;
        Vector3 fogColor{0.0f};
        Vector3 fogParameters{0.0f};  // one over the linear range, the linear end, the density
    };
    static MeshUniforms UniformsFor(const Camera& camera);
    // One instanced draw per batch, each through the program of its look.
    void DrawMeshBatches(std::span<const MeshBatch> batches, const MeshUniforms& uniforms, int& drawCalls);

    GpuResources& resources_;
    ImmediateBatch& batch_;
    MeshPrograms meshPrograms_;
    Program skyProgram_;
    VertexArray emptyVertexArray_;
    GlyphAtlas atlas_;  // of the texts in the world
    SkinnedMeshes skins_;
};

}  // namespace engine::gl
