/*
 * Checks the look table from two sides: that registered templates find their rows and draw, and
 * that dressing an object with a row builds the expected meshes. The first tests instantiate
 * templates by name and search the resulting trees for something drawable. The later ones pass
 * small hand-made looks to Dress, so their numbers do not depend on the real table. Content is
 * registered on the app before each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/Content.hpp"
#include "content/looks/Looks.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Templates.hpp"
#include "engine/effects/ParticleSystem.hpp"
#include "engine/physics/Colliders.hpp"
#include "engine/render/BuiltinMeshes.hpp"
#include "engine/render/MeshFilter.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/SkinnedMeshRenderer.hpp"
#include "engine/ui/RectTransform.hpp"
#include "tests/support/TestApp.hpp"

namespace {

using content::looks::FindLook;
using content::looks::Look;

// Whether something under `root` draws a mesh or particles.
bool Draws(const engine::SceneObject& root) {
    // Passing true takes in inactive objects too, which the transports' hidden bodies rely on. A
    // mesh renderer counts only with both a mesh and a material, while a particle system counts by
    // merely being there.
    for (const engine::MeshRenderer* renderer : root.GetComponentsInChildren<engine::MeshRenderer>(true)) {
        const auto* filter = renderer->GetComponent<engine::MeshFilter>();
        if (filter && filter->sharedMesh() && renderer->sharedMaterial()) return true;
    }
    for (const auto* skinned : root.GetComponentsInChildren<engine::SkinnedMeshRenderer>(true))
        if (skinned->sharedMesh()) return true;
    return !root.GetComponentsInChildren<engine::ParticleSystem>(true).empty();
}

// One RectTransform anywhere in the tree is enough to class the whole template as interface.
bool IsInterface(const engine::SceneObject& root) {
    return !root.GetComponentsInChildren<engine::ui::RectTransform>(true).empty();
}

class LookTableTest : public testing_support::AppTest {
protected:
    void SetUp() override { content::RegisterAll(app()); }
};

TEST_F(LookTableTest, EveryTemplateOfTheWorldHasARowAndDrawsWhenItsRowHasParts) {
    int worldTemplates = 0;
    for (const std::string& name : app().templates().Names()) {
        SCOPED_TRACE(name);
        engine::SceneObject* object = app().templates().Instantiate(name);
        ASSERT_NE(object, nullptr);
        // Interface templates are left out before the lookup, so they need no row. A world
        // template needs one, but the row may have no parts, and then nothing has to draw.
        if (IsInterface(*object)) continue;
        ++worldTemplates;
        const Look* look = FindLook(name);
        ASSERT_NE(look, nullptr) << "no row in the look table";
        if (!look->parts.empty()) {
            EXPECT_TRUE(Draws(*object)) << "the row's parts are not drawn";
        }
    }
    // Guards against an empty or shrunken list of names, with which the loop above would pass
    // without checking much.
    EXPECT_GT(worldTemplates, 100) << "the pieces, debris, creatures and islands are all walked";
}

// Ships, planes and icebergs wait at the world's origin, so only their bodies draw, and those only
// while they travel.
TEST_F(LookTableTest, EachTransportsHiddenBodyDrawsAndItsRootDoesNot) {
    for (const char* name :
         {"Transport/AirPlane", "Transport/Trauler", "Transport/Iceberg", "Transport/TradeShipDovo"}) {
        SCOPED_TRACE(name);
        engine::SceneObject* root = app().templates().Instantiate(name);
        ASSERT_NE(root, nullptr);
        engine::Transform* body = root->transform().Find("Body");
        ASSERT_NE(body, nullptr);
        EXPECT_FALSE(body->gameObject().activeSelf()) << "hidden until it travels";
        EXPECT_TRUE(Draws(body->gameObject()));
        // Draws also counts hidden objects, so the body must leave the tree before the rest of the
        // transport can be judged alone.
        body->SetParent(nullptr);
        EXPECT_FALSE(Draws(*root)) << "nothing else of it draws at the origin";
    }
}

TEST_F(LookTableTest, AKeyTakesItsOwnRowElseTheLongestFamilyThatStartsIt) {
    const struct {
        const char* key;
        const char* row;  // null: none
    } cases[] = {
        {"Debris/Barrel", "Debris/Barrel"}, {"Debris/SomethingNew", "Debris/*"},
        {"Building/Floor", "Building/*"},   {"Player/Arms", "Player/Arms"},
        {"Player/NotAPart", nullptr},  // the player's parts are named one by one
        {"Nothing/Like/This", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        const Look* look = FindLook(c.key);
        if (!c.row) {
            EXPECT_EQ(look, nullptr);
            continue;
        }
        ASSERT_NE(look, nullptr);
        // The row found carries its own key, not the one asked for, which shows whether the exact
        // or the family row answered.
        EXPECT_EQ(look->key, c.row);
    }
}

TEST_F(LookTableTest, PartsShareMeshesAndMaterialsAndAFittedPartTakesItsCollidersBox) {
    const Look look{"Test",
                    {{.size = {0.5f, 1.0f, 1.0f}, .color = {1, 0, 0, 1}, .fitTo = "Blocker"},
                     {.shape = content::looks::Shape::Cylinder,
                      .size = {1, 4, 1},
                      .offset = {0, 1, 0},
                      .color = {1, 0, 0, 1}}}};
    engine::SceneObject& first = engine::SceneObject::Create("First");
    engine::SceneObject& blocker = engine::SceneObject::Create("Blocker", &first.transform());
    blocker.transform().SetLocalPosition({0, 1, 0});
    auto& box = blocker.AddComponent<engine::BoxCollider>();
    box.SetSize({2, 0.5f, 3});
    box.SetCenter({0, 0.25f, 0});
    content::looks::Dress(first, look);
    // This object has no Blocker child, yet two renderers are expected below: a part whose fitTo
    // finds nothing is still made.
    engine::SceneObject& second = engine::SceneObject::Create("Second");
    content::looks::Dress(second, look);

    const auto firsts = first.GetComponentsInChildren<engine::MeshRenderer>();
    const auto seconds = second.GetComponentsInChildren<engine::MeshRenderer>();
    ASSERT_EQ(firsts.size(), 2u);
    ASSERT_EQ(seconds.size(), 2u);
    // Compares a box on one object with a cylinder on the other, so the material is shared by
    // colour across both shapes and objects.
    EXPECT_EQ(firsts[0]->sharedMaterial(), seconds[1]->sharedMaterial()) << "one material per colour";
    EXPECT_EQ(firsts[0]->GetComponent<engine::MeshFilter>()->sharedMesh(),
              engine::BuiltinMesh(engine::PrimitiveMesh::Box));
    const engine::Transform& fitted = firsts[0]->transform();
    // The part's size multiplies the collider's: (0.5, 1, 1) times (2, 0.5, 3) gives (1, 0.5, 3).
    EXPECT_EQ(fitted.localScale(), (engine::Vector3{1.0f, 0.5f, 3.0f}));
    // The position is in the dressed object's space: the blocker's height 1 plus its box centre
    // 0.25 gives 1.25.
    EXPECT_EQ(fitted.localPosition(), (engine::Vector3{0.0f, 1.25f, 0.0f}));
    // The built-in cylinder stands 2 units tall: a 4-unit part scales it by 2.
    EXPECT_EQ(firsts[1]->transform().localScale(), (engine::Vector3{1.0f, 2.0f, 1.0f}));
}

TEST_F(LookTableTest, AnObjectWithItsOwnMeshKeepsItAndAMeshlessSkinnedRendererGetsTheMergedParts) {
    const Look look{"Test",
                    {{.size = {1, 1, 1}, .color = {0, 0, 1, 1}}, {.size = {1, 1, 1}, .offset = {0, 0, 3}}}};
    engine::SceneObject& meshed = engine::SceneObject::Create("Meshed");
    meshed.AddComponent<engine::MeshFilter>().SetSharedMesh(
        engine::BuiltinMesh(engine::PrimitiveMesh::Sphere));
    content::looks::Dress(meshed, look);
    // Parts would have been added as children, so a count of zero shows that the look was passed
    // over.
    EXPECT_EQ(meshed.transform().childCount(), 0u);

    engine::SceneObject& creature = engine::SceneObject::Create("Creature");
    engine::SceneObject& body = engine::SceneObject::Create("Body", &creature.transform());
    // Moves the body off the creature's origin, so the checks below notice if parts are merged
    // without converting them to the body's space.
    body.transform().SetLocalPosition({0, 0, 1});
    auto& skinned = body.AddComponent<engine::SkinnedMeshRenderer>();
    content::looks::Dress(creature, look);
    ASSERT_TRUE(skinned.sharedMesh());
    const engine::Mesh& mesh = *skinned.sharedMesh();
    const int32_t boxVertices = engine::BuiltinMesh(engine::PrimitiveMesh::Box)->vertexCount();
    EXPECT_EQ(mesh.vertexCount(), 2 * boxVertices);
    // Skinning needs one weight entry per vertex; with the body as the only bone, the merged parts
    // move rigidly with it.
    EXPECT_EQ(mesh.boneWeights().size(), mesh.vertices().size());
    ASSERT_EQ(skinned.bones().size(), 1u);
    EXPECT_EQ(skinned.bones()[0], &body.transform());
    // In the body's space: the parts at 0 and 3 of the creature lie at -1 and 2.
    EXPECT_NEAR(mesh.bounds().min().z, -1.5f, 1e-4f);
    // Each box reaches half a unit from its centre, so the near one starts at -1 - 0.5 = -1.5 and
    // the far one ends at 2 + 0.5 = 2.5.
    EXPECT_NEAR(mesh.bounds().max().z, 2.5f, 1e-4f);
    // The renderer's bounds are in world space, unlike the mesh's: the mesh centre (-1.5 + 2.5) /
    // 2 = 0.5 plus the body's z of 1 gives 1.5.
    EXPECT_NEAR(skinned.bounds().center.z, 1.5f, 1e-4f) << "the culling box holds the merged parts";
    // The one child is the body itself.
    EXPECT_EQ(creature.transform().childCount(), 1u) << "no separate parts";
}

}  // namespace
