/*
 * Runs hover and click handling step by step against box colliders and compares the journalled
 * trigger events with the expected order. The highlight manager casts a ray and remembers what it
 * hit, and the selection manager uses that memory when a click arrives, so aiming has to come
 * before clicking. Both managers are disabled as components, which leaves the tests in charge of
 * when a step runs. The outline test stands apart and looks only at a renderer's material list.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/SceneObject.hpp"
#include "engine/physics/Colliders.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "game/utils/highlight/z_HighlightableManager.hpp"
#include "game/utils/highlight/z_Outline.hpp"
#include "game/utils/highlight/z_PointerTriggers.hpp"
#include "game/utils/highlight/z_SelectableManager.hpp"
#include "tests/support/TestApp.hpp"

using engine::SceneObject;
using engine::Vector3;
using testing::ElementsAre;

namespace {

class HighlightTest : public testing_support::AppTest {
protected:
    HighlightTest() {
        // All bits are set, so no layer is left out of the ray cast.
        manager.layerMask = ~0;
        // The ray then follows the manager's own transform, which is what lets AimAt aim by moving
        // it.
        manager.useMousePosition = false;
        selection.highlightableManager = &manager;
        // The tests run the steps themselves.
        manager.SetEnabled(false);
        selection.SetEnabled(false);
    }
    // A box 5 units ahead of the manager at `x`, with both triggers journalling as `name`.
    SceneObject& MakeTarget(const std::string& name, float x, bool selectable = true) {
        SceneObject& object = SceneObject::Create(name);
        object.transform().SetPosition(Vector3(x, 0.0f, 5.0f));
        object.AddComponent<engine::BoxCollider>();
        auto& highlight = object.AddComponent<z_HighlightableTrigger>();
        // The name is copied into each lambda because the calls run after this function has
        // returned, when the reference parameter may no longer be valid.
        highlight.onEnter.AddCall([this, name] { journal.push_back(name + " enter"); });
        highlight.onStay.AddCall([this, name] { journal.push_back(name + " stay"); });
        highlight.onExit.AddCall([this, name] { journal.push_back(name + " exit"); });
        if (selectable) {
            auto& select = object.AddComponent<z_SelectableTrigger>();
            select.onEnter.AddCall([this, name] { journal.push_back(name + " select"); });
            select.onExit.AddCall([this, name] { journal.push_back(name + " deselect"); });
        }
        return object;
    }
    // The journal is cleared between the app step and the highlight step, so afterwards it holds
    // the events of this one highlight step and nothing from earlier aims or clicks.
    void AimAt(float x) {
        manager.transform().SetPosition(Vector3(x, 0.0f, 0.0f));
        app().Step();
        journal.clear();
        manager.HighlightStep();
    }

    // Both managers are set up by these initializers before the constructor body runs, which
    // relies on them. The app already exists by then, since the base fixture is constructed first.
    z_HighlightableManager& manager = *z_HighlightableManager::Instance();
    z_SelectableManager& selection = SceneObject::Create("Selection").AddComponent<z_SelectableManager>();
    std::vector<std::string> journal;
};

TEST_F(HighlightTest, MovingTheRayFromOneObjectToAnotherExitsEntersAndStays) {
    SceneObject& a = MakeTarget("A", 0.0f);
    MakeTarget("B", 10.0f);
    AimAt(0.0f);
    EXPECT_THAT(journal, ElementsAre("A enter", "A stay"));
    AimAt(10.0f);
    // The old object is left before the new one is entered, and the new one gets its first stay in
    // the same step as its enter.
    EXPECT_THAT(journal, ElementsAre("A exit", "B enter", "B stay"));
    // No target stands at 20, so the ray hits nothing and both the collider and the highlightable
    // are reset.
    AimAt(20.0f);
    EXPECT_THAT(journal, ElementsAre("B exit"));
    EXPECT_FALSE(manager.currentCollider);
    EXPECT_EQ(manager.currentHighlightable.Value(), nullptr);

    a.GetComponent<z_HighlightableTrigger>()->SetEnabled(false);
    AimAt(0.0f);
    EXPECT_TRUE(journal.empty()) << "a disabled highlightable counts as none";
}

TEST_F(HighlightTest, AHitWithoutAHighlightableClearsAndRecordsItsColliderOnce) {
    MakeTarget("A", 0.0f);
    SceneObject& plain = SceneObject::Create("Plain");
    plain.transform().SetPosition(Vector3(10.0f, 0.0f, 5.0f));
    auto& plainCollider = plain.AddComponent<engine::BoxCollider>();
    SceneObject& other = SceneObject::Create("Other");
    other.transform().SetPosition(Vector3(20.0f, 0.0f, 5.0f));
    other.AddComponent<engine::BoxCollider>();

    AimAt(0.0f);
    AimAt(10.0f);
    EXPECT_THAT(journal, ElementsAre("A exit"));
    EXPECT_EQ(manager.currentCollider.get(), &plainCollider);
    // The ray now hits Other, but there was no highlightable before and there is none now, so the
    // step changes nothing. The stored collider can therefore differ from the one being hit.
    AimAt(20.0f);
    EXPECT_EQ(manager.currentCollider.get(), &plainCollider) << "none stays none";
}

TEST_F(HighlightTest, AColliderOnAChildFindsTheHighlightableOfItsBody) {
    SceneObject& boat = SceneObject::Create("Boat");
    boat.transform().SetPosition(Vector3(0.0f, 0.0f, 5.0f));
    // Kinematic, so the app step in AimAt cannot let the boat fall out of the ray's path.
    boat.AddComponent<engine::Rigidbody>().SetIsKinematic(true);
    auto& highlight = boat.AddComponent<z_HighlightableTrigger>();
    highlight.onEnter.AddCall([this] { journal.push_back("boat enter"); });
    // The ray hits this child, which has no trigger of its own; the highlightable sits on the
    // parent that carries the rigidbody.
    SceneObject& hull = SceneObject::Create("Hull", &boat.transform());
    hull.AddComponent<engine::BoxCollider>();
    AimAt(0.0f);
    EXPECT_THAT(journal, ElementsAre("boat enter"));
}

TEST_F(HighlightTest, ClicksSelectTheHighlightedObjectUntilTheNextClick) {
    MakeTarget("A", 0.0f);
    MakeTarget("Plain", 10.0f, false);
    AimAt(0.0f);
    journal.clear();
    // The first argument is the primary click and the second the secondary one.
    selection.SelectionStep(true, false);
    EXPECT_THAT(journal, ElementsAre("A select"));
    selection.SelectionStep(false, true);
    EXPECT_THAT(journal, ElementsAre("A select", "A deselect")) << "a secondary click ends it";

    selection.SelectionStep(true, false);
    // Moving the ray away ends the highlight but not the selection. A stays selected until the
    // click that follows, which is why its deselect comes last in the journal.
    AimAt(10.0f);
    selection.SelectionStep(true, false);
    EXPECT_THAT(journal, ElementsAre("A exit", "Plain enter", "Plain stay", "A deselect"))
        << "no selectable replaces the selection";
    EXPECT_EQ(selection.currentSelectable.Value(), nullptr);

    AimAt(0.0f);
    selection.SelectionStep(true, false);
    AimAt(20.0f);
    selection.SelectionStep(true, false);
    EXPECT_THAT(journal, ElementsAre("A exit", "A deselect")) << "a click on nothing ends it";
}

// Switching the outline on is not idempotent: two calls leave two copies of the material. One call
// to switch it off removes both and keeps the renderer's own material.
TEST_F(HighlightTest, OutlineAppendsOnEveryCallAndRemovesEveryCopy) {
    auto& outline = SceneObject::Create("Crate").AddComponent<z_Outline>();
    auto& renderer = outline.gameObject().AddComponent<engine::MeshRenderer>();
    auto wood = std::make_shared<engine::Material>("Standard", "Wood");
    renderer.SetSharedMaterials({wood});
    outline.renderers = {&renderer};
    outline.outlineMaterial = std::make_shared<engine::Material>("Outline", "Outline");

    outline.SetOutline(true);
    outline.SetOutline(true);
    EXPECT_THAT(renderer.sharedMaterials(),
                ElementsAre(wood, outline.outlineMaterial, outline.outlineMaterial));
    outline.SetOutline(false);
    EXPECT_THAT(renderer.sharedMaterials(), ElementsAre(wood));
    EXPECT_FALSE(outline.isOutlined);
}

}  // namespace
