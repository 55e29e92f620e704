/*
 * Turns rows of the look table into visible geometry on scene objects. A template name or a
 * "family/name" key selects a row, and Dress then either adds child objects with shared meshes and
 * cached materials or fills a skinned renderer with one merged mesh. Both paths place parts
 * through PlacementOf and ScaleOf, so a part sits alike in either. An object that already draws a
 * mesh, itself or below, is left alone, which makes the dressing order matter in a tree.
 */
#include "content/looks/Looks.hpp"

#include <glm/gtc/matrix_transform.hpp>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/App.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Templates.hpp"
#include "engine/core/Transform.hpp"
#include "engine/math/Quaternion.hpp"
#include "engine/physics/Colliders.hpp"
#include "engine/render/BuiltinMeshes.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/Mesh.hpp"
#include "engine/render/MeshFilter.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/SkinnedMeshRenderer.hpp"

namespace content::looks {
namespace {

using engine::Vector3;

const char* ShaderOf(Finish finish) {
    switch (finish) {
        case Finish::Glow:
            return "Unlit/Color";
        case Finish::Clear:
            return "Transparent/Diffuse";
        case Finish::Matte:
            break;
    }
    return "Standard";
}

// One material per colour and finish, so that parts of one colour draw together.
struct LookMaterials {
    std::map<std::tuple<float, float, float, float, Finish>, std::shared_ptr<engine::Material>> made;

    std::shared_ptr<engine::Material> For(const engine::Color& color, Finish finish) {
        // Indexing inserts an empty pointer for a new key, and the reference then stores the new
        // material in the map. Components compare exactly, so 0.5 and 0.501 give two materials.
        // Recolouring a returned material would recolour every part that shares it.
        std::shared_ptr<engine::Material>& material = made[{color.r, color.g, color.b, color.a, finish}];
        if (!material) {
            material = std::make_shared<engine::Material>(ShaderOf(finish), "Look");
            material->SetColor(color);
        }
        return material;
    }
};

std::shared_ptr<engine::Mesh> MeshOf(Shape shape) {
    switch (shape) {
        case Shape::Cylinder:
            return engine::BuiltinMesh(engine::PrimitiveMesh::Cylinder);
        case Shape::Sphere:
            return engine::BuiltinMesh(engine::PrimitiveMesh::Sphere);
        case Shape::Capsule:
            return engine::BuiltinMesh(engine::PrimitiveMesh::Capsule);
        case Shape::Cone:
            return engine::BuiltinMesh(engine::PrimitiveMesh::Cone);
        case Shape::Box:
            break;
    }
    return engine::BuiltinMesh(engine::PrimitiveMesh::Box);
}

// The built-in cylinder and capsule stand 2 units tall; the others 1.
Vector3 ScaleOf(Shape shape, const Vector3& size) {
    // Halving y makes `size` the real height: a cylinder with size.y 3 gets scale 1.5, and 1.5
    // times 2 units is 3.
    const bool tall = shape == Shape::Cylinder || shape == Shape::Capsule;
    return tall ? Vector3{size.x, size.y * 0.5f, size.z} : size;
}

// The part's size and place, fitted to its collider when it names one.
struct Placement {
    Vector3 size;
    Vector3 offset;
};

Placement PlacementOf(const engine::SceneObject& object, const Part& part) {
    if (part.fitTo.empty()) return {part.size, part.offset};
    // Only direct children are searched, and the first with both the name and a box collider wins.
    // A collider of size (2, 1, 4) and a part size of (0.5, 1, 1) give (1, 1, 4). Without a match,
    // `size` counts as plain units.
    for (engine::Transform* child : object.transform().children())
        if (child->gameObject().name() == part.fitTo)
            if (const auto* box = child->gameObject().GetComponent<engine::BoxCollider>())
                return {box->size() * part.size, child->localPosition() + box->center() + part.offset};
    return {part.size, part.offset};
}

// Inactive descendants count too. Parts from an earlier Dress carry mesh filters as well, so
// dressing twice adds nothing the second time.
bool DrawsOwnMesh(const engine::SceneObject& object) {
    for (const engine::MeshFilter* filter : object.GetComponentsInChildren<engine::MeshFilter>(true))
        if (filter->sharedMesh()) return true;
    for (const engine::SkinnedMeshRenderer* skinned :
         object.GetComponentsInChildren<engine::SkinnedMeshRenderer>(true))
        if (skinned->sharedMesh()) return true;
    return false;
}

// Applied right to left: scale, turn, move. The child transform in AddPart composes the same way,
// so merged parts and child parts land in the same place.
engine::Matrix4x4 PartMatrix(const Part& part, const Placement& placement) {
    const engine::Matrix4x4 turn = glm::mat4_cast(engine::Euler(part.euler));
    return glm::translate(engine::Matrix4x4{1.0f}, placement.offset) * turn *
           glm::scale(engine::Matrix4x4{1.0f}, ScaleOf(part.shape, placement.size));
}

// The parts in the renderer's own space as one mesh whose every vertex follows its one bone, the
// renderer's object; the first part gives the colour.
void DressSkinned(engine::SkinnedMeshRenderer& renderer, const engine::SceneObject& object,
                  const Look& look) {
    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;
    std::vector<int32_t> triangles;
    const engine::Matrix4x4 toRenderer =
        renderer.transform().worldToLocalMatrix() * object.transform().localToWorldMatrix();
    for (const Part& part : look.parts) {
        const std::shared_ptr<engine::Mesh> shape = MeshOf(part.shape);
        const engine::Matrix4x4 m = toRenderer * PartMatrix(part, PlacementOf(object, part));
        // Under an uneven scale the plain matrix would tilt normals off their surface; the inverse
        // transpose keeps them perpendicular. The matrix must be invertible, so no axis of a
        // part's size may be zero.
        const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(m)));
        // Each shape's indices count from its own first vertex, so they shift by the vertices
        // already merged: after a shape of 24, index 5 becomes 29.
        const auto first = static_cast<int32_t>(vertices.size());
        for (size_t i = 0; i < shape->vertices().size(); ++i) {
            vertices.push_back(Vector3(m * engine::Vector4(shape->vertices()[i], 1.0f)));
            normals.push_back(glm::normalize(normalMatrix * shape->normals()[i]));
        }
        for (const int32_t index : shape->triangles()) triangles.push_back(first + index);
    }
    auto mesh = std::make_shared<engine::Mesh>(look.key);
    mesh->SetVertices(std::move(vertices));
    mesh->SetNormals(std::move(normals));
    mesh->SetTriangles(std::move(triangles));
    mesh->SetBoneWeights(std::vector<engine::BoneWeight>(static_cast<size_t>(mesh->vertexCount()),
                                                         engine::BoneWeight::Single(0)));
    // An identity bind pose fits because the vertices are already in the space of the one bone,
    // the renderer's own transform.
    mesh->SetBindposes({engine::Matrix4x4{1.0f}});
    renderer.SetBones({&renderer.transform()});
    renderer.SetRootBone(&renderer.transform());
    // The bounds must be read before the next line moves the mesh pointer away.
    renderer.SetLocalBounds(mesh->bounds());
    renderer.SetSharedMesh(std::move(mesh));
    if (!look.parts.empty()) {
        engine::MaterialPropertyBlock tint;
        tint.SetColor(engine::Material::kColor, look.parts.front().color);
        renderer.SetPropertyBlock(tint);
    }
}

void AddPart(engine::SceneObject& object, const Part& part) {
    const Placement placement = PlacementOf(object, part);
    engine::SceneObject& child = engine::SceneObject::Create("LookPart", &object.transform());
    child.SetLayer(object.layer());
    child.transform().SetLocalPosition(placement.offset);
    child.transform().SetLocalEulerAngles(part.euler);
    child.transform().SetLocalScale(ScaleOf(part.shape, placement.size));
    child.AddComponent<engine::MeshFilter>().SetSharedMesh(MeshOf(part.shape));
    child.AddComponent<engine::MeshRenderer>().SetSharedMaterial(
        engine::AppStatic<LookMaterials>::Get().For(part.color, part.finish));
}

bool IsFamily(const std::string& key) {
    return !key.empty() && key.back() == '*';
}

// Takes only keys that IsFamily accepts, as an empty key would wrap the length. Making the view
// before substr keeps the result pointing into the row's key; substr on the string would leave it
// dangling on a temporary.
std::string_view FamilyPrefix(const Look& family) {
    return std::string_view(family.key).substr(0, family.key.size() - 1);
}

const Look* OwnRow(std::string_view key) {
    for (const Look& look : LookTable())
        if (!IsFamily(look.key) && look.key == key) return &look;
    return nullptr;
}

void DressTreeUnder(engine::SceneObject& object, const std::string& prefix) {
    // Parts added here are children too; the list is taken before.
    const std::vector<engine::Transform*> children = object.transform().children();
    // The parent goes before its children: parts already on a child would make DrawsOwnMesh true
    // for the parent and leave it bare. Family rows do not count here, only a row for the exact
    // key.
    if (const Look* look = OwnRow(prefix + object.name())) Dress(object, *look);
    for (engine::Transform* child : children) DressTreeUnder(child->gameObject(), prefix);
}

}  // namespace

const Look* FindLook(std::string_view key) {
    if (const Look* own = OwnRow(key)) return own;
    const Look* family = nullptr;
    for (const Look& look : LookTable())
        if (IsFamily(look.key) && key.starts_with(FamilyPrefix(look)) &&
            (!family || look.key.size() > family->key.size()))
            family = &look;
    return family;
}

void Dress(engine::SceneObject& object, const Look& look) {
    if (DrawsOwnMesh(object)) return;
    if (auto* skinned = object.GetComponentInChildren<engine::SkinnedMeshRenderer>(true)) {
        DressSkinned(*skinned, object, look);
        return;
    }
    for (const Part& part : look.parts) AddPart(object, part);
}

void DressTree(engine::SceneObject& root, std::string_view family) {
    DressTreeUnder(root, std::string(family) + "/");
}

void RegisterLooks(engine::App& app) {
    app.templates().SetFinisher([](const std::string& name, engine::SceneObject& root) {
        // Family rows can match here, unlike in DressTree; a name without a row leaves the object
        // untouched.
        if (const Look* look = FindLook(name)) Dress(root, *look);
    });
}

}  // namespace content::looks
