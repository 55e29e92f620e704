/*
 * Tests the helpers for child lists, visibility, component lookup, layers and removal on one small
 * tree: a root with three children, the middle one inactive. That inactive child shows which
 * helpers skip hidden objects and which include them. Several tests look at the tree both before
 * and after Step, because ordinary removal takes effect only at the end of the frame while the
 * immediate kind works at once.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "engine/core/SceneObject.hpp"
#include "game/utils/extensions/z_BehaviourExtension.hpp"
#include "game/utils/extensions/z_EntityExtension.hpp"
#include "game/utils/extensions/z_TransformExtension.hpp"
#include "tests/game/utils/extensions/Marker.hpp"
#include "tests/support/TestApp.hpp"

using engine::SceneObject;
using engine::Transform;
using engine::Vector3;
using testing::ElementsAre;

namespace {

using extensions_testing::Marker;

class ObjectExtensionsTest : public testing_support::AppTest {
protected:
    // The members below are initialised before this body runs, so b already exists here.
    ObjectExtensionsTest() { b.SetActive(false); }
    static std::vector<std::string> Names(const std::vector<Transform*>& transforms) {
        std::vector<std::string> names;
        for (const Transform* t : transforms) names.push_back(t->gameObject().name());
        return names;
    }

    // The root has to be declared first, since the initialisers of the others use its transform.
    // Their declaration order also sets the child order a, b, c that the tests expect.
    SceneObject& root = SceneObject::Create("Root");
    SceneObject& a = SceneObject::Create("a", &root.transform());
    SceneObject& b = SceneObject::Create("b", &root.transform());
    SceneObject& c = SceneObject::Create("c", &root.transform());
};

TEST_F(ObjectExtensionsTest, ChildrenListsFilterAndReverse) {
    EXPECT_THAT(Names(z_TransformExtension::GetChildren(root.transform())), ElementsAre("a", "b", "c"));
    EXPECT_THAT(Names(z_TransformExtension::GetChildren(root.transform(), false)), ElementsAre("a", "c"));
    EXPECT_THAT(Names(z_TransformExtension::GetChildren(root.transform(), true, true)),
                ElementsAre("c", "b", "a"));
    EXPECT_THAT(z_TransformExtension::GetChildrenEntities(root.transform(), false), ElementsAre(&a, &c));
    EXPECT_FALSE(z_TransformExtension::HasChildren(a.transform()));
    // The call hands back the transform it was given, so calls can be chained. It also reaches the
    // inactive child, as the next check shows.
    EXPECT_TRUE(&z_TransformExtension::SetActiveChildren(root.transform(), true) == &root.transform());
    EXPECT_TRUE(b.activeSelf());
}

TEST_F(ObjectExtensionsTest, RemoveChildrenDefersUnlessImmediate) {
    z_TransformExtension::RemoveChildren(root.transform());
    // All three children are still attached until the frame ends, so code running in the same
    // frame still sees them.
    EXPECT_EQ(root.transform().childCount(), 3u);
    app().Step();
    EXPECT_EQ(root.transform().childCount(), 0u);

    SceneObject::Create("d", &root.transform());
    z_TransformExtension::RemoveChildren(root.transform(), true);
    EXPECT_EQ(root.transform().childCount(), 0u);
}

TEST_F(ObjectExtensionsTest, FindByNameChecksItselfAndSkipsInactiveDescendants) {
    // This match is created first but lies under the inactive b, so the search has to pass it by
    // and find the one under c. The inactive b is not found by its own name either, and letter
    // case matters.
    SceneObject::Create("deep", &b.transform());
    SceneObject& shown = SceneObject::Create("deep", &c.transform());
    EXPECT_EQ(z_TransformExtension::FindByName(root.transform(), "Root"), &root.transform());
    EXPECT_EQ(z_TransformExtension::FindByName(root.transform(), "deep"), &shown.transform());
    EXPECT_EQ(z_TransformExtension::FindByName(root.transform(), "b"), nullptr);
    EXPECT_EQ(z_TransformExtension::FindByName(root.transform(), "Deep"), nullptr);
}

TEST_F(ObjectExtensionsTest, ResetAndGlobalScale) {
    // The parent is moved, turned and scaled so that local and world values differ. Reset brings
    // the child to the world origin and world rotation, while its scale becomes one in local
    // terms.
    root.transform().SetPosition({3, 4, 5});
    root.transform().SetRotation(engine::Euler(0, 90, 0));
    root.transform().SetLocalScale({2, 4, 0.5f});
    a.transform().SetLocalScale({3, 3, 3});

    z_TransformExtension::Reset(a.transform());
    EXPECT_LT(glm::length(a.transform().position()), 1e-5f);
    // A quaternion and its negative describe the same rotation, hence the absolute value of the
    // dot product.
    EXPECT_NEAR(std::abs(glm::dot(a.transform().rotation(), engine::kIdentityRotation)), 1.0f, 1e-5f);
    EXPECT_EQ(a.transform().localScale(), engine::vec3::one);

    z_TransformExtension::SetGlobalScale(c.transform(), engine::vec3::one);
    // The local scale cancels the parent's on each axis: 1 / 2 = 0.5, 1 / 4 = 0.25 and 1 / 0.5 =
    // 2.
    EXPECT_EQ(c.transform().localScale(), Vector3(0.5f, 0.25f, 2.0f));
}

TEST_F(ObjectExtensionsTest, ShowHideAndSetActiveSkipAbsentObjects) {
    SceneObject& gone = SceneObject::Create("Gone");
    Marker& goneMarker = gone.AddComponent<Marker>();
    engine::DestroyImmediate(gone);
    // Drops earlier messages, so the check below proves that destroyed and null objects are
    // skipped without a log line.
    log().ClearCapture();
    z_BehaviourExtension::Show(&gone);
    z_BehaviourExtension::Hide(&goneMarker);
    z_BehaviourExtension::Show(static_cast<SceneObject*>(nullptr));
    EXPECT_TRUE(log().captured().empty());

    a.SetActive(false);
    // Unlike the single calls above, the list form warns about a null entry, naming its index 1,
    // and goes on to the object after it.
    z_BehaviourExtension::SetActive(std::vector<SceneObject*>{&a, nullptr, &b}, true);
    EXPECT_TRUE(a.activeSelf());
    EXPECT_TRUE(b.activeSelf());
    EXPECT_THAT(log().captured(), testing::SizeIs(1));
    EXPECT_TRUE(log().Contains("Object is null 1", engine::LogLevel::Warning));

    z_BehaviourExtension::Hide(std::vector<SceneObject*>{&a});
    EXPECT_FALSE(a.activeSelf());
}

TEST_F(ObjectExtensionsTest, ComponentLookupsTreatDestroyedComponentsAsMissing) {
    EXPECT_FALSE(z_BehaviourExtension::HasComponent<Marker>(a));
    Marker& added = z_BehaviourExtension::GetOrAddComponent<Marker>(a);
    EXPECT_EQ(&z_BehaviourExtension::GetOrAddComponent<Marker>(a), &added);
    // The lookup also accepts a component and then searches the object it belongs to.
    EXPECT_TRUE(z_BehaviourExtension::HasComponent<Marker>(added));

    engine::DestroyImmediate(added);
    EXPECT_FALSE(z_BehaviourExtension::HasComponent<Marker>(a));
    // The destroyed Marker counts as missing, so a new one is added.
    Marker& again = z_BehaviourExtension::GetOrAddComponent<Marker>(a);
    z_BehaviourExtension::RemoveComponent<Marker>(a.transform());
    EXPECT_TRUE(z_BehaviourExtension::HasComponent<Marker>(a));  // until the end of the frame
    // The reference turns false once its component is destroyed, which allows a check after the
    // step without touching the removed Marker.
    const engine::Ref<Marker> ref = &again;
    app().Step();
    EXPECT_FALSE(ref);
}

TEST_F(ObjectExtensionsTest, LayersOfAWholeTreeWithIgnoredLayers) {
    c.SetLayer(5);
    SceneObject& underC = SceneObject::Create("underC", &c.transform());
    // An ignored layer protects only the object that is on it, not its subtree: c keeps 5, while
    // the walk continues below it and sets underC to 8.
    z_EntityExtension::SetLayerRecursively(root, 8, std::array{5});
    EXPECT_EQ(root.layer(), 8);
    EXPECT_EQ(b.layer(), 8);  // inactive ones too
    EXPECT_EQ(c.layer(), 5);
    EXPECT_EQ(underC.layer(), 8);

    z_EntityExtension::SetLayerRecursively(root, 3);
    EXPECT_EQ(c.layer(), 3);
}

TEST_F(ObjectExtensionsTest, ValueOrDefaultDestroyAndEntities) {
    Marker& marker = a.AddComponent<Marker>();
    std::vector<engine::Component*> components = {&marker, &root.transform()};
    auto entities = z_EntityExtension::GetEntities(components);
    // The objects come back in the order of the components given.
    EXPECT_THAT(std::vector<SceneObject*>(entities.begin(), entities.end()), ElementsAre(&a, &root));

    EXPECT_EQ(z_EntityExtension::ValueOrDefault(&a), &a);
    z_EntityExtension::Destroy(&a);
    z_EntityExtension::Destroy(static_cast<SceneObject*>(nullptr));
    // Destroy waits for the end of the frame. Afterwards b and c remain, and the null passed above
    // had no effect.
    app().Step();
    EXPECT_EQ(root.transform().childCount(), 2u);
}

}  // namespace
