/*
 * Merges the skinned meshes below this object in a routine spread over several frames. It first
 * has the engine combine them into a new "_baked" child. Then it copies each mesh into plain
 * arrays, appends these to one preallocated target with the bone weights renumbered to the body's
 * skeleton, and gives the result to the body renderer. A failed check ends the routine early: the
 * body keeps its mesh, but a "_baked" child already made stays.
 */
#include "game/customization/tools/CustomizationBaker.hpp"

#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>

#include "engine/core/Log.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/tasks/Waits.hpp"

namespace {

// Writes into slots that already exist and moves the fill mark; the target does not grow, so Fits
// must have passed first. With a mark of 4 and 3 source entries, slots 4 to 6 are written and the
// mark becomes 7.
template <typename T>
void AppendFilled(const std::vector<T>& source, int32_t sourceLength, std::vector<T>& target,
                  int32_t& targetLength) {
    std::copy_n(source.begin(), sourceLength, target.begin() + targetLength);
    targetLength += sourceLength;
}

template <typename T>
bool Fits(const std::vector<T>& source, int32_t sourceLength, const std::vector<T>& target,
          int32_t targetLength) {
    // Negative lengths are ruled out before the casts, which would turn them into huge values. A
    // target of 10 slots filled to 8 refuses 3 more, as 11 exceeds 10.
    return sourceLength >= 0 && static_cast<size_t>(sourceLength) <= source.size() && targetLength >= 0 &&
           static_cast<size_t>(targetLength) + static_cast<size_t>(sourceLength) <= target.size();
}

std::string NameOf(const engine::SkinnedMeshRenderer& renderer) {
    return renderer.gameObject().name();
}

}  // namespace

// Allocates the arrays in full, while the Length fields say how much of each is filled; a start
// length of 0 means allocated but still empty. Triangles are counted in indexes, three to a
// triangle.
CustomizationBaker::CharacterMesh::CharacterMesh(int32_t vertexCount, int32_t triangleIndexCount,
                                                 int32_t startLength)
    : Vertices(static_cast<size_t>(vertexCount)),
      Normals(static_cast<size_t>(vertexCount)),
      Uv(static_cast<size_t>(vertexCount)),
      Triangles(static_cast<size_t>(triangleIndexCount)),
      Tangents(static_cast<size_t>(vertexCount)),
      BoneWeights(static_cast<size_t>(vertexCount)),
      Bindposes(static_cast<size_t>(vertexCount)),
      VerticesLength(startLength),
      NormalsLength(startLength),
      UvLength(startLength),
      TrianglesLength(startLength),
      TangentsLength(startLength),
      BoneWeightsLength(startLength),
      BindposesLength(startLength) {}

// Copies the mesh's arrays, so later changes do not touch the mesh itself. Without a mesh the
// arrays stay empty, which is accepted only for a renderer that has no bones.
std::optional<CustomizationBaker::CharacterMesh> CustomizationBaker::CharacterMesh::From(
    const engine::Mesh* mesh, const engine::SkinnedMeshRenderer& renderer) {
    CharacterMesh data;
    if (mesh) {
        data.Vertices = mesh->vertices();
        data.Normals = mesh->normals();
        data.Uv = mesh->uv();
        data.Triangles = mesh->triangles();
        data.Tangents = mesh->tangents();
        data.BoneWeights = mesh->boneWeights();
        data.Bindposes = mesh->bindposes();
    }
    const size_t bones = renderer.bones().size();
    // The loop below writes one bind pose per bone and would run past the end without this check.
    // Surplus bind poses are allowed and stay unchanged.
    if (bones > data.Bindposes.size()) {
        engine::LogError("Bake: " + NameOf(renderer) + " has " + std::to_string(bones) + " bones but " +
                         std::to_string(data.Bindposes.size()) + " bind poses; stopped");
        return std::nullopt;
    }
    const engine::Matrix4x4 worldToLocal = renderer.transform().worldToLocalMatrix();
    for (size_t bone = 0; bone < bones; ++bone) data.Bindposes[bone] = data.Bindposes[bone] * worldToLocal;
    // A mesh read from a renderer counts as completely filled.
    data.VerticesLength = static_cast<int32_t>(data.Vertices.size());
    data.NormalsLength = static_cast<int32_t>(data.Normals.size());
    data.UvLength = static_cast<int32_t>(data.Uv.size());
    data.TrianglesLength = static_cast<int32_t>(data.Triangles.size());
    data.TangentsLength = static_cast<int32_t>(data.Tangents.size());
    data.BoneWeightsLength = static_cast<int32_t>(data.BoneWeights.size());
    data.BindposesLength = static_cast<int32_t>(data.Bindposes.size());
    return data;
}

std::optional<CustomizationBaker::CharacterMesh> CustomizationBaker::CharacterMesh::From(
    const engine::SkinnedMeshRenderer& renderer) {
    return From(renderer.sharedMesh().get(), renderer);
}

// Builds a new mesh on each call. Bind poses are not included, so the caller sets them; triangles
// go in last, after the vertices they refer to.
std::shared_ptr<engine::Mesh> CustomizationBaker::CharacterMesh::GetMesh() const {
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->SetVertices(Vertices);
    mesh->SetNormals(Normals);
    mesh->SetUv(Uv);
    mesh->SetTangents(Tangents);
    mesh->SetBoneWeights(BoneWeights);
    mesh->SetTriangles(Triangles);
    return mesh;
}

// Picks the root bone that the most renderers use. Null renderers and those without a root have no
// vote, and the result is null when nobody votes.
engine::Transform* CustomizationBaker::GetCorrectRootBoneFromAllOriginalSkinnedMeshRenderers(
    const std::vector<engine::SkinnedMeshRenderer*>& renderers) {
    std::vector<std::pair<engine::Transform*, int>> counts;
    for (const engine::SkinnedMeshRenderer* renderer : renderers) {
        engine::Transform* root = renderer ? renderer->rootBone() : nullptr;
        if (!root) continue;
        const auto found = std::find_if(counts.begin(), counts.end(),
                                        [&](const auto& entry) { return entry.first == root; });
        if (found == counts.end())
            counts.emplace_back(root, 1);
        else
            ++found->second;
    }
    engine::Transform* best = nullptr;
    int most = 0;
    for (const auto& [root, count] : counts)
        if (count > most) {
            best = root;
            most = count;
        }
    return best;
}

// Appends one mesh to the target. All checks come before the first write, so a false result leaves
// the target as it was.
bool CustomizationBaker::Combine(const CharacterMesh& source,
                                 const engine::SkinnedMeshRenderer& sourceRenderer, CharacterMesh& target,
                                 const std::map<std::string, int32_t>& boneNames) {
    const std::string name = NameOf(sourceRenderer);
    if (!Fits(source.Triangles, source.TrianglesLength, target.Triangles, target.TrianglesLength) ||
        !Fits(source.Vertices, source.VerticesLength, target.Vertices, target.VerticesLength) ||
        !Fits(source.Normals, source.NormalsLength, target.Normals, target.NormalsLength) ||
        !Fits(source.Uv, source.UvLength, target.Uv, target.UvLength) ||
        !Fits(source.Tangents, source.TangentsLength, target.Tangents, target.TangentsLength) ||
        !Fits(source.BoneWeights, source.BoneWeightsLength, target.BoneWeights, target.BoneWeightsLength) ||
        !Fits(source.Bindposes, source.BindposesLength, target.Bindposes, target.BindposesLength)) {
        engine::LogError("Bake: " + name + " does not fit the combined mesh; stopped");
        return false;
    }
    const std::vector<engine::Transform*> bones = sourceRenderer.bones();
    // A copy, because the indexes are rewritten below while the source stays const.
    std::vector<engine::BoneWeight> weights(source.BoneWeights.begin(),
                                            source.BoneWeights.begin() + source.BoneWeightsLength);
    for (engine::BoneWeight& weight : weights)
        for (size_t slot = 0; slot < engine::BoneWeight::kInfluences; ++slot) {
            const int32_t index = weight.boneIndex[slot];
            // Only slots with a positive weight must name a real bone. In an item with 20 bones,
            // index 20 at weight 0.5 stops the bake, while at weight 0 it passes.
            if (weight.weight[slot] > 0.0f && (index < 0 || static_cast<size_t>(index) >= bones.size())) {
                engine::LogError("Bake: " + name + " weighs a bone " + std::to_string(index) +
                                 " it does not have; stopped");
                return false;
            }
        }
    for (engine::BoneWeight& weight : weights)
        for (size_t slot = 0; slot < engine::BoneWeight::kInfluences; ++slot) {
            // A negative index, possible in a slot without weight, becomes a huge value here and
            // so fails the range test below.
            const auto index = static_cast<size_t>(weight.boneIndex[slot]);
            const engine::Transform* bone = index < bones.size() ? bones[index] : nullptr;
            const auto found = bone ? boneNames.find(bone->gameObject().name()) : boneNames.end();
            if (found == boneNames.end()) break;  // the rest keep the item's own indexes
            // If the item's bone 2 is named "hand" and the body has "hand" at 14, the slot changes
            // from 2 to 14.
            weight.boneIndex[slot] = found->second;
        }
    // Must be read before the vertices are appended, which moves VerticesLength. With 100 vertices
    // already in the target, a source index 5 becomes 105.
    const int32_t offset = target.VerticesLength;
    for (int32_t i = 0; i < source.TrianglesLength; ++i)
        target.Triangles[static_cast<size_t>(target.TrianglesLength + i)] =
            source.Triangles[static_cast<size_t>(i)] + offset;
    target.TrianglesLength += source.TrianglesLength;
    AppendFilled(source.Vertices, source.VerticesLength, target.Vertices, target.VerticesLength);
    AppendFilled(source.Normals, source.NormalsLength, target.Normals, target.NormalsLength);
    AppendFilled(source.Uv, source.UvLength, target.Uv, target.UvLength);
    AppendFilled(source.Tangents, source.TangentsLength, target.Tangents, target.TangentsLength);
    // Takes the renumbered copy, not the source's own weights.
    AppendFilled(weights, static_cast<int32_t>(weights.size()), target.BoneWeights, target.BoneWeightsLength);
    AppendFilled(source.Bindposes, source.BindposesLength, target.Bindposes, target.BindposesLength);
    return true;
}

// Only starts the routine. The body's mesh is replaced after several frame waits, so it is not
// ready when this returns.
engine::RoutineHandle CustomizationBaker::Bake() {
    return StartRoutine(BakeSequence());
}

engine::Routine CustomizationBaker::BakeSequence() {
    if (!_body) {
        engine::LogError("Bake: no body renderer; stopped");
        co_return;
    }
    const std::vector<engine::SkinnedMeshRenderer*> renderers =
        GetComponentsInChildren<engine::SkinnedMeshRenderer>();
    std::vector<engine::Transform*> bones;
    std::vector<engine::Matrix4x4> bindposes;
    std::vector<engine::CombineInstance> combine;
    for (engine::SkinnedMeshRenderer* renderer : renderers) {
        const std::shared_ptr<engine::Mesh>& mesh = renderer->sharedMesh();
        if (!mesh) continue;
        const std::vector<engine::Transform*> rendererBones = renderer->bones();
        // Bind poses are read by bone index below, so each bone needs one.
        if (rendererBones.size() > mesh->bindposes().size()) {
            engine::LogError("Bake: " + NameOf(*renderer) + " lacks bind poses for its bones; stopped");
            co_return;
        }
        // The bone block is repeated for each submesh, in step with the combine entries: 2
        // submeshes with 30 bones add 60 bones and 60 bind poses.
        for (int32_t subMesh = 0; subMesh < mesh->subMeshCount(); ++subMesh) {
            for (size_t bone = 0; bone < rendererBones.size(); ++bone) {
                bones.push_back(rendererBones[bone]);
                // The combine entry carries the renderer's local-to-world matrix; the inverse in
                // the bind pose cancels that move.
                bindposes.push_back(mesh->bindposes()[bone] * renderer->transform().worldToLocalMatrix());
            }
            combine.push_back({mesh, subMesh, renderer->transform().localToWorldMatrix()});
        }
    }
    auto allInOne = std::make_shared<engine::Mesh>("Combined Meshes (All In One)");
    allInOne->CombineMeshes(combine, true);
    allInOne->RecalculateBounds();
    allInOne->SetBindposes(bindposes);
    engine::SceneObject& baked = engine::SceneObject::Create("_baked", &transform());
    auto& bakedRenderer = baked.AddComponent<engine::SkinnedMeshRenderer>();
    bakedRenderer.SetSharedMesh(allInOne);
    bakedRenderer.SetBones(bones);
    bakedRenderer.SetRootBone(GetCorrectRootBoneFromAllOriginalSkinnedMeshRenderers(renderers));
    engine::LogInfo("Baked count skinned meshes " + std::to_string(renderers.size()));

    std::map<std::string, int32_t> boneNames;
    const std::vector<engine::Transform*> bodyBones = _body->bones();
    for (size_t index = 0; index < bodyBones.size(); ++index) {
        // A null bone is skipped but still counted, so the stored numbers remain the body's own
        // bone indexes.
        if (!bodyBones[index]) continue;
        // Weights are matched by bone name, so a name that stood for two indexes would be
        // ambiguous.
        if (!boneNames.emplace(bodyBones[index]->gameObject().name(), static_cast<int32_t>(index)).second) {
            engine::LogError("Bake: the body has two bones named " + bodyBones[index]->gameObject().name() +
                             "; stopped");
            co_return;
        }
    }
    // Pairs each copied mesh with a reference to its renderer, because the frame waits leave time
    // for a renderer to go away.
    std::vector<BakeSkinnedMesh> kept;
    for (engine::SkinnedMeshRenderer* renderer : renderers) {
        std::optional<CharacterMesh> data = CharacterMesh::From(*renderer);
        // From has already logged the reason.
        if (!data) co_return;
        kept.push_back({engine::Ref<engine::SkinnedMeshRenderer>(*renderer), std::move(*data)});
    }
    co_await engine::WaitForEndOfFrame();

    // The totals size the target once: meshes of 300 and 700 vertices give room for 1000.
    int32_t vertices = 0;
    int32_t triangleIndexes = 0;
    for (const BakeSkinnedMesh& entry : kept) {
        vertices += entry.CharacterMesh.VerticesLength;
        triangleIndexes += entry.CharacterMesh.TrianglesLength;
    }
    CharacterMesh target(vertices, triangleIndexes, 0);
    co_await engine::WaitForEndOfFrame();

    // Points into kept, which must not change from here on or the pointers would dangle.
    std::vector<const BakeSkinnedMesh*> pending;
    int32_t pendingVertices = 0;
    const auto combineOne = [&](const BakeSkinnedMesh& entry) {
        // A renderer that has gone since the copy counts as a failure and ends the bake.
        return entry.SkinnedMeshRenderer &&
               Combine(entry.CharacterMesh, *entry.SkinnedMeshRenderer, target, boneNames);
    };
    const auto combinePending = [&] {
        for (const BakeSkinnedMesh* entry : pending) {
            engine::LogInfo("combine " +
                            (entry->SkinnedMeshRenderer ? NameOf(*entry->SkinnedMeshRenderer) : ""));
            if (!combineOne(*entry)) return false;
        }
        pending.clear();
        pendingVertices = 0;
        return true;
    };
    for (const BakeSkinnedMesh& entry : kept) {
        const int32_t count = entry.CharacterMesh.VerticesLength;
        // A large mesh is merged by itself and followed by a frame wait, which spreads the work
        // out.
        if (count >= kBatchVertices) {
            if (!combineOne(entry)) co_return;
            co_await engine::WaitForEndOfFrame();
            continue;
        }
        pending.push_back(&entry);
        pendingVertices += count;
        // Small meshes gather until together they reach the limit. If it were 500, meshes of 200,
        // 250 and 100 would wait at 200 and 450, then merge at 550.
        if (pendingVertices >= kBatchVertices) {
            if (!combinePending()) co_return;
            co_await engine::WaitForEndOfFrame();
        } else {
            engine::LogInfo("Cant combine " + NameOf(*entry.SkinnedMeshRenderer) +
                            " 'cause count vertexes < 500. Now in array items with total count vertexes " +
                            std::to_string(pendingVertices));
        }
    }
    engine::LogInfo("combine other count meshes : " + std::to_string(pending.size()));
    // Merges the small meshes that never reached the limit; with none left it simply succeeds.
    if (!combinePending()) co_return;
    co_await engine::WaitForEndOfFrame();

    std::shared_ptr<engine::Mesh> result = target.GetMesh();
    result->SetBindposes(bindposes);
    // Checked again because the body may have gone during the waits since the first check.
    if (_body) _body->SetSharedMesh(std::move(result));
}
