/*
 * Draws what one camera sees: opaque meshes, the sky if the camera clears to it, transparent
 * meshes, then sprites, particles, strokes and texts. Draw first works out the uniforms shared by
 * the mesh programs and has Gather sort the visible renderers into SceneContents, where meshes
 * with the same mesh, material and texture become one instanced batch. The stages share GL's blend
 * and depth state, so their order matters; Draw ends with depth writes on and blending off.
 */
#include "engine/gl/SceneRenderer.hpp"

#include <algorithm>
#include <map>
#include <span>
#include <string_view>
#include <tuple>

#include "engine/core/Find.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/effects/LineRenderer.hpp"
#include "engine/effects/ParticleSystem.hpp"
#include "engine/effects/StrokeRenderer.hpp"
#include "engine/effects/TrailRenderer.hpp"
#include "engine/gl/ShaderSources.hpp"
#include "engine/gl/SkinnedMeshes.hpp"
#include "engine/gl/WorldTextDrawing.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/CameraOverrides.hpp"
#include "engine/render/Light.hpp"
#include "engine/render/MeshFilter.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/RenderSettings.hpp"
#include "engine/render/RendererVisibility.hpp"
#include "engine/render/Shader.hpp"
#include "engine/render/SkinnedMeshRenderer.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/render/WorldText.hpp"

namespace engine::gl {
namespace {

Vector3 Rgb(const Color& c) {
    return {c.r, c.g, c.b};
}

Vector4 AsVector(const Color& c) {
    return {c.r, c.g, c.b, c.a};
}

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

// A material value, else the global one, else `fallback`.
Color ColorOf(const Material& material, const Renderer& renderer, const Color& fallback) {
    // A property block on the renderer wins over the material, so renderers that share a material
    // can still differ in colour.
    if (renderer.HasPropertyBlock()) {
        MaterialPropertyBlock block;
        renderer.GetPropertyBlock(block);
        if (block.HasVector(Material::kColor)) return block.GetColor(Material::kColor);
    }
    if (material.HasVector(Material::kColor)) return material.color();
    if (Shader::globals().HasVector(Material::kColor)) return Shader::GetGlobalColor(Material::kColor);
    return fallback;
}

// Looks in the renderer's property block, then the material, then the shader globals. The result
// is part of the batch key, so two renderers with one material but different block textures land
// in separate batches.
std::shared_ptr<Texture> MainTextureOf(const Material& material, const Renderer& renderer) {
    if (renderer.HasPropertyBlock()) {
        MaterialPropertyBlock block;
        renderer.GetPropertyBlock(block);
        if (block.HasTexture(Material::kMainTexture)) return block.GetTexture(Material::kMainTexture);
    }
    if (material.HasTexture(Material::kMainTexture)) return material.mainTexture();
    return Shader::GetGlobalTexture(Material::kMainTexture);
}

// Layer n is bit n of the mask: layer 5 is seen when the mask contains 32. The cast to unsigned
// keeps the shift free of sign bits for a mask such as -1.
bool OnLayers(const Camera& camera, const SceneObject& object) {
    return ((static_cast<uint32_t>(camera.cullingMask()) >> object.layer()) & 1u) != 0;
}

// Compares by address, not by content, and owns nothing; the batch holds the material and texture
// alive. Colour is left out because it travels with each instance, so differently coloured copies
// of a mesh still share a draw call.
struct BatchKey {
    const GpuMesh* mesh;
    const Material* material;
    const Texture* texture;
    auto operator<=>(const BatchKey&) const = default;
};

// The light named in the render settings comes first, if it is active; otherwise the first active
// directional light found stands in. Null means no sun, and UniformsFor then leaves the light
// values at their defaults.
const Light* SunOf() {
    const RenderSettings& settings = RenderSettings::current();
    if (settings.sun && settings.sun->isActiveAndEnabled()) return settings.sun.get();
    for (const Light* light : FindObjectsOfType<Light>())
        if (light->isActiveAndEnabled() && light->type() == LightType::Directional) return light;
    return nullptr;
}

// Corners of a quad around `centre` facing the camera, `right` and `up` its half sides.
std::array<Vector3, 4> FacingQuad(const Vector3& centre, const Vector3& right, const Vector3& up) {
    return {centre - right - up, centre - right + up, centre + right + up, centre + right - up};
}

// In the corner order of FacingQuad: bottom left, top left, top right, bottom right. Changing one
// order without the other would turn or mirror the picture.
constexpr std::array<Vector2, 4> kWholeTexture{Vector2{0, 0}, Vector2{0, 1}, Vector2{1, 1}, Vector2{1, 0}};

Color Tinted(const Color& c, const Color& tint) {
    return {c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a};
}

// A band through the points, turned to face the eye, its width and colour running from start to end,
// tinted by its material's colour.
void DrawBand(ImmediateBatch& batch, const StrokeRenderer& stroke, const std::vector<Vector3>& points,
              const Vector3& eye, const Color& tint) {
    // A single point has no direction, and `last` would be zero in the division below.
    if (points.size() < 2) return;
    const float last = static_cast<float>(points.size() - 1);
    std::vector<BatchVertex> edge;
    for (size_t i = 0; i < points.size(); ++i) {
        // Runs by point number, not by distance: the third of five points has t = 0.5 however
        // unevenly they are spaced.
        const float t = static_cast<float>(i) / last;
        // From the point before to the point after, which smooths the bend at a joint. The first
        // and last points stand in for their own missing neighbour.
        const Vector3 along = points[std::min(i + 1, points.size() - 1)] - points[i == 0 ? 0 : i - 1];
        // Square to both the stroke and the line of sight, so the band shows its full width to the
        // eye. The product vanishes when the neighbours coincide or the eye looks straight along
        // the stroke; normalizing it then would divide by zero, so world up is used.
        Vector3 side = glm::cross(along, eye - points[i]);
        side = glm::length(side) > 1e-6f ? glm::normalize(side) : Vector3{0.0f, 1.0f, 0.0f};
        // Half the width goes to each side: widths 0.4 to 0.2 with multiplier 1 give 0.15 at t =
        // 0.5.
        const float half = 0.5f * stroke.widthMultiplier() *
                           (stroke.startWidth() + (stroke.endWidth() - stroke.startWidth()) * t);
        const Color c = Tinted(Lerp(stroke.startColor(), stroke.endColor(), t), tint);
        edge.push_back({points[i] - side * half, {t, 0.0f}, AsVector(c)});
        edge.push_back({points[i] + side * half, {t, 1.0f}, AsVector(c)});
    }
    // Each point left two vertices, so a step of two is one segment, with i and i + 1 at its start
    // and i + 2 and i + 3 at its end. Three points give six vertices, two segments and four
    // triangles.
    for (size_t i = 0; i + 3 < edge.size(); i += 2) {
        batch.Triangle(edge[i], edge[i + 1], edge[i + 3]);
        batch.Triangle(edge[i], edge[i + 3], edge[i + 2]);
    }
}

// What a camera sees, sorted for drawing: mesh batches (opaque first), sprites, strokes and texts.
struct SceneContents {
    std::vector<MeshBatch> batches;
    std::vector<const SpriteRenderer*> sprites;
    std::vector<const StrokeRenderer*> strokes;
    std::vector<const WorldText*> texts;
};

// Gathers renderers into batches of one mesh, material and main texture.
class BatchGathering {
public:
    BatchGathering(const Camera& camera, GpuResources& resources, SceneContents& contents)
        : camera_(camera), resources_(resources), contents_(contents) {}

    // One instance of `source` drawn by `renderer` through `model`; nothing without a drawable mesh
    // or a material.
    void Add(const Renderer& renderer, const std::shared_ptr<Mesh>& source, const Matrix4x4& model) {
        Add(renderer, source, model, renderer.sharedMaterial());
    }

    // Skinned meshes come here directly, with a material for each posed part; the overload above
    // passes the renderer's shared material.
    void Add(const Renderer& renderer, const std::shared_ptr<Mesh>& source, const Matrix4x4& model,
             const std::shared_ptr<Material>& material) {
        const GpuMesh* mesh = material ? resources_.MeshFor(source) : nullptr;
        if (!mesh) return;
        std::shared_ptr<Texture> texture = MainTextureOf(*material, renderer);
        const BatchKey key{mesh, material.get(), texture.get()};
        // Offers the position a new batch would take; for a known key the map keeps the old
        // position and `added` is false. The positions hold only while batches are appended, so
        // reordering has to wait until gathering is over.
        auto [found, added] = index_.try_emplace(key, contents_.batches.size());
        if (added) {
            // The name after the camera's overrides decides both transparency here and lighting in
            // DrawMeshBatches, so one material can look different from camera to camera.
            const std::string& shader = CameraOverrides::ShaderNameFor(camera_, material->shaderName());
            const bool transparent = Contains(shader, "Transparent");
            contents_.batches.push_back(
                MeshBatch{mesh, material, std::move(texture), {}, transparent, shader});
        }
        MeshBatch& batch = contents_.batches[found->second];
        const Color color = ColorOf(*material, renderer, color::white);
        // One see-through instance moves the whole batch to the transparent pass: with 99
        // instances at alpha 1 and one at 0.5, all 100 blend and none writes depth.
        batch.transparent = batch.transparent || color.a < 1.0f;
        batch.instances.push_back(InstanceData{model, AsVector(color)});
    }

private:
    const Camera& camera_;
    GpuResources& resources_;
    SceneContents& contents_;
    std::map<BatchKey, size_t> index_;
};

// Sorts each active renderer in view by its kind, the more particular kinds first, and leaves out
// kinds it has no drawing for. Mesh-like ones go through BatchGathering; the others are kept as
// plain pointers, so the contents serve only for the draw at hand.
SceneContents Gather(const Camera& camera, GpuResources& resources, SkinnedMeshes& skins) {
    SceneContents contents;
    BatchGathering meshes(camera, resources, contents);
    for (Renderer* renderer : RendererVisibility::InView(camera)) {
        if (!renderer->isActiveAndEnabled()) continue;
        if (const auto* sprite = dynamic_cast<const SpriteRenderer*>(renderer)) {
            // DrawSprite dereferences the sprite without a check, so renderers without one have to
            // stop here.
            if (sprite->sprite()) contents.sprites.push_back(sprite);
            continue;
        }
        if (const auto* stroke = dynamic_cast<const StrokeRenderer*>(renderer)) {
            contents.strokes.push_back(stroke);
            continue;
        }
        if (const auto* text = dynamic_cast<const WorldText*>(renderer)) {
            contents.texts.push_back(text);
            continue;
        }
        if (const auto* skinned = dynamic_cast<const SkinnedMeshRenderer*>(renderer)) {
            // Posed meshes are in world space already, sub-mesh i in material i; one without bones
            // is drawn as it is.
            const auto& posed = skins.Posed(*skinned);
            const auto& materials = skinned->sharedMaterials();
            // Ends at the shorter list: three posed parts with two materials draw only the first
            // two. The identity matrix keeps the object's transform from being applied twice.
            for (size_t part = 0; part < posed.size() && part < materials.size(); ++part)
                meshes.Add(*skinned, posed[part], Matrix4x4{1.0f}, materials[part]);
            if (posed.empty())
                meshes.Add(*skinned, skinned->sharedMesh(), skinned->transform().localToWorldMatrix());
            continue;
        }
        if (!dynamic_cast<const MeshRenderer*>(renderer)) continue;
        const MeshFilter* filter = renderer->GetComponent<MeshFilter>();
        if (filter) meshes.Add(*renderer, filter->sharedMesh(), renderer->transform().localToWorldMatrix());
    }
    // Draw cuts the list in two at the first transparent batch, so opaque ones must all lie before
    // it. Within each half the batches keep the order they were gathered in. Done only now because
    // a batch can still turn transparent with its last instance.
    std::stable_partition(contents.batches.begin(), contents.batches.end(),
                          [](const MeshBatch& b) { return !b.transparent; });
    return contents;
}

void DrawSprite(ImmediateBatch& batch, GpuResources& resources, const SpriteRenderer& sprite) {
    const Sprite& picture = *sprite.sprite();
    const Rect r = sprite.localRect();
    const Matrix4x4 m = sprite.transform().localToWorldMatrix();
    const auto at = [&](float x, float y) { return Vector3(m * Vector4(x, y, 0.0f, 1.0f)); };
    // The sprite's rectangle is in texture pixels, and dividing by the size gives texture
    // coordinates: x from 32 to 64 in a texture 128 wide becomes 0.25 to 0.5. The lower limit of 1
    // avoids dividing by zero.
    const float w = static_cast<float>(std::max(picture.texture()->width(), 1));
    const float h = static_cast<float>(std::max(picture.texture()->height(), 1));
    float u0 = picture.rect().xMin() / w, u1 = picture.rect().xMax() / w;
    float v0 = picture.rect().yMin() / h, v1 = picture.rect().yMax() / h;
    // Flipping swaps the texture coordinates and leaves the corners where they are, so the sprite
    // mirrors in place.
    if (sprite.flipX()) std::swap(u0, u1);
    if (sprite.flipY()) std::swap(v0, v1);
    batch.SetTexture(resources.TextureFor(picture.texture()));
    batch.Quad(
        {at(r.xMin(), r.yMin()), at(r.xMin(), r.yMax()), at(r.xMax(), r.yMax()), at(r.xMax(), r.yMin())},
        {Vector2{u0, v0}, Vector2{u0, v1}, Vector2{u1, v1}, Vector2{u1, v0}}, sprite.color());
}

// Every live particle on the camera's layers as a quad facing it.
void DrawParticles(ImmediateBatch& batch, const Camera& camera) {
    // The camera's own axes serve for every quad, so all of them lie parallel to the screen. A
    // particle's size is its full edge, hence the halves below.
    const Vector3 right = camera.transform().right();
    const Vector3 up = camera.transform().up();
    batch.SetTexture(ImmediateBatch::kNoTexture);
    for (const ParticleSystem* system : FindObjectsOfType<ParticleSystem>()) {
        // These systems come from a search by type and not from the camera's visible list, so
        // activity and layer have to be tested here.
        if (!system->isActiveAndEnabled() || !OnLayers(camera, system->gameObject())) continue;
        for (const Particle& p : system->particles())
            batch.Quad(FacingQuad(p.position, right * (p.size * 0.5f), up * (p.size * 0.5f)), kWholeTexture,
                       p.color);
    }
}

// Draws line and trail renderers as bands; another kind of stroke sets the texture and draws
// nothing.
void DrawStroke(ImmediateBatch& batch, GpuResources& resources, const StrokeRenderer& stroke,
                const Camera& camera) {
    const std::shared_ptr<Material> material = stroke.sharedMaterial();
    batch.SetTexture(resources.TextureFor(material ? MainTextureOf(*material, stroke) : nullptr));
    const Vector3 eye = camera.transform().position();
    // White leaves the stroke's own colours as they are when multiplied in.
    const Color tint = material && material->HasVector(Material::kColor) ? material->color() : color::white;
    if (const auto* line = dynamic_cast<const LineRenderer*>(&stroke)) {
        std::vector<Vector3> points = line->GetPositions();
        // The batch is begun with a view-projection matrix and no model matrix, so points kept in
        // the line's own space must be moved to world space first. `points` is a copy, and the
        // line keeps its positions.
        if (!line->useWorldSpace())
            for (Vector3& p : points) p = line->transform().TransformPoint(p);
        DrawBand(batch, stroke, points, eye, tint);
    } else if (const auto* trail = dynamic_cast<const TrailRenderer*>(&stroke)) {
        DrawBand(batch, stroke, trail->GetPositions(), eye, tint);
    }
}

}  // namespace

// Compiles the sky program at once, so a GL context must be current and a shader error throws from
// here. The empty vertex array is there for DrawSky, whose draw has no vertex data, because core
// profile GL refuses to draw with none bound.
SceneRenderer::SceneRenderer(GpuResources& resources, ImmediateBatch& batch)
    : resources_(resources),
      batch_(batch),
      skyProgram_(shaders::kSkyVertex, shaders::kSkyFragment),
      emptyVertexArray_(MakeVertexArray()) {}

void SceneRenderer::DrawSky(const Camera& camera, int& drawCalls) {
    const RenderSettings& settings = RenderSettings::current();
    Vector3 tint{1.0f};
    // A skybox material contributes only its colour, which multiplies the three ambient colours;
    // without one the tint stays white.
    if (settings.skybox && settings.skybox->HasVector(Material::kColor)) tint = Rgb(settings.skybox->color());
    skyProgram_.Use();
    skyProgram_.Set("uInverseViewProjection",
                    glm::inverse(camera.projectionMatrix() * camera.worldToCameraMatrix()));
    skyProgram_.Set("uCameraPosition", camera.transform().position());
    skyProgram_.Set("uSky", Rgb(settings.ambientSkyColor) * tint);
    skyProgram_.Set("uEquator", Rgb(settings.ambientEquatorColor) * tint);
    skyProgram_.Set("uGround", Rgb(settings.ambientGroundColor) * tint);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // The sky is tested against the depth of the opaque meshes but leaves none of its own, so the
    // transparent batches that follow are still compared with the meshes alone.
    glDepthMask(GL_FALSE);
    glBindVertexArray(emptyVertexArray_.get());
    // Three vertices make one triangle, with no buffer behind them.
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
    ++drawCalls;
}

// Collects the values that stay the same for every mesh batch of one camera, so that
// DrawMeshBatches can send them once per program change.
SceneRenderer::MeshUniforms SceneRenderer::UniformsFor(const Camera& camera) {
    const RenderSettings& settings = RenderSettings::current();
    MeshUniforms uniforms;
    uniforms.viewProjection = camera.projectionMatrix() * camera.worldToCameraMatrix();
    uniforms.cameraPosition = camera.transform().position();
    if (const Light* sun = SunOf()) {
        uniforms.lightDirection = sun->transform().forward();
        uniforms.lightColor = Rgb(sun->color()) * sun->intensity();
    }
    // Flat and Custom take the single ambient colour; every other mode is reduced to the sky
    // colour, without the equator and ground colours.
    const bool flat =
        settings.ambientMode == AmbientMode::Flat || settings.ambientMode == AmbientMode::Custom;
    uniforms.ambient =
        Rgb(flat ? settings.ambientLight : settings.ambientSkyColor) * settings.ambientIntensity;
    // Fog switched off becomes mode 0, which also selects mesh programs built without fog.
    uniforms.fogMode = settings.fog ? static_cast<int>(settings.fogMode) : 0;
    uniforms.fogColor = Rgb(settings.fogColor);
    // The lower limit avoids dividing by zero when start and end meet, and also catches an end
    // before the start. Fog from 10 to 60 gives a range of 50, so the parameters are 0.02, 60 and
    // the density.
    const float fogRange = std::max(settings.fogEndDistance - settings.fogStartDistance, 1e-4f);
    uniforms.fogParameters = Vector3{1.0f / fogRange, settings.fogEndDistance, settings.fogDensity};
    return uniforms;
}

void SceneRenderer::Draw(const Camera& camera, int& drawCalls) {
    const MeshUniforms uniforms = UniformsFor(camera);
    skins_.DropUnused();
    const SceneContents contents = Gather(camera, resources_, skins_);

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // Both sides of a triangle are drawn, so a transform with a negative scale, which reverses the
    // winding, does not make a mesh vanish.
    glDisable(GL_CULL_FACE);
    // Relies on the partition made in Gather. Without transparent batches this is the end of the
    // list and the second span is empty.
    const auto firstTransparent = std::find_if(contents.batches.begin(), contents.batches.end(),
                                               [](const MeshBatch& b) { return b.transparent; });
    const std::span<const MeshBatch> opaque(contents.batches.begin(), firstTransparent);
    const std::span<const MeshBatch> transparent(firstTransparent, contents.batches.end());
    DrawMeshBatches(opaque, uniforms, drawCalls);
    // After the opaque meshes, so the depth test can reject the sky behind them, and before the
    // transparent ones, which need it in place to blend with.
    if (camera.clearFlags() == CameraClearFlags::Skybox) DrawSky(camera, drawCalls);
    DrawMeshBatches(transparent, uniforms, drawCalls);

    // Sprites, particles, strokes and texts blend over the meshes without writing depth.
    glEnable(GL_BLEND);
    // Set again here because DrawMeshBatches turns blending on only when it meets a transparent
    // batch.
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    batch_.Begin(uniforms.viewProjection, drawCalls);
    // With depth writes off, these four kinds do not hide one another by distance: a later one is
    // painted over an earlier one, so the order of these loops is what shows.
    for (const SpriteRenderer* sprite : contents.sprites) DrawSprite(batch_, resources_, *sprite);
    DrawParticles(batch_, camera);
    for (const StrokeRenderer* stroke : contents.strokes) DrawStroke(batch_, resources_, *stroke, camera);
    for (const WorldText* text : contents.texts) DrawWorldText(batch_, atlas_, *text);
    // Whatever is still queued has to be drawn before the state below changes, or it would go out
    // without blending and with depth writes on.
    batch_.Flush();
    // A depth clear has no effect while depth writes are off, so they must be back on before the
    // next frame or camera clears.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

void SceneRenderer::DrawMeshBatches(std::span<const MeshBatch> batches, const MeshUniforms& uniforms,
                                    int& drawCalls) {
    glActiveTexture(GL_TEXTURE0);
    // Programs sit in a fixed array inside meshPrograms_, so an address identifies one for good.
    // Starting from null makes each call send the shared uniforms anew, even if the previous call
    // ended on the same program.
    const Program* current = nullptr;
    for (const MeshBatch& batch : batches) {
        // Nothing in this loop switches the state back, so an opaque batch after a transparent one
        // would blend and leave no depth. Draw puts both settings right at its end.
        if (batch.transparent) {  // the opaque ones came first
            glEnable(GL_BLEND);
            glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
            glDepthMask(GL_FALSE);
        }
        const GLuint texture = resources_.TextureFor(batch.texture);
        // The look is read from the batch: a shader name containing "Unlit" drops lighting, and a
        // texture that resolves to the shared white one selects the cheaper program without
        // texture reads.
        const MeshLook look{!Contains(batch.shaderName, "Unlit"), batch.mesh->flatFaces,
                            texture != resources_.whiteTexture(), batch.mesh->flatColors, uniforms.fogMode};
        const Program& program = meshPrograms_.For(look);
        if (&program != current) {
            current = &program;
            program.Use();
            program.Set("uViewProjection", uniforms.viewProjection);
            program.Set("uCameraPosition", uniforms.cameraPosition);
            program.Set("uMainTexture", 0);
            program.Set("uLightDirection", uniforms.lightDirection);
            program.Set("uLightColor", uniforms.lightColor);
            program.Set("uAmbient", uniforms.ambient);
            program.Set("uFogColor", uniforms.fogColor);
            program.Set("uFogParameters", uniforms.fogParameters);
        }
        // Scale and offset belong to the material, so they are sent for each batch even when the
        // program stays the same.
        const Vector2 scale = batch.material->mainTextureScale();
        const Vector2 offset = batch.material->mainTextureOffset();
        program.Set("uTextureScaleOffset", Vector4{scale.x, scale.y, offset.x, offset.y});
        glBindTexture(GL_TEXTURE_2D, texture);
        glBindBuffer(GL_ARRAY_BUFFER, resources_.instanceBuffer());
        // All batches share one instance buffer, refilled before each draw. Giving it new storage
        // each time lets the driver finish earlier draws from the old contents instead of waiting
        // for them.
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(batch.instances.size() * sizeof(InstanceData)),
                     batch.instances.data(), GL_STREAM_DRAW);
        glBindVertexArray(batch.mesh->vertexArray.get());
        // Draws all instances of the batch in one call, so fifty copies of a mesh add one to the
        // count. The null pointer is an offset of zero into the index buffer held by the vertex
        // array.
        glDrawElementsInstanced(GL_TRIANGLES, batch.mesh->indexCount, GL_UNSIGNED_INT, nullptr,
                                static_cast<GLsizei>(batch.instances.size()));
        ++drawCalls;
    }
    glBindVertexArray(0);
}

}  // namespace engine::gl
