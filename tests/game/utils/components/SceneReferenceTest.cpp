/*
 * Tests references that reach a scene object or component through an integer id held by a marker
 * component, and also the marker's editor reset and the show and toggle helpers of the base
 * behaviour. A reference built from an object takes the id from its marker; the first Value call
 * searches for that id and keeps the result. Markers therefore have to exist before the first
 * read.
 */
#include <gtest/gtest.h>

#include "engine/core/SceneObject.hpp"
#include "engine/render/Light.hpp"
#include "engine/render/Material.hpp"
#include "game/utils/components/NotImplementedError.hpp"
#include "game/utils/components/z_BaseBehaviour.hpp"
#include "game/utils/components/z_ObjectOnSceneReference.hpp"
#include "tests/support/TestApp.hpp"

namespace {

class SceneReferenceTest : public testing_support::AppTest {
protected:
    // An object with a marker whose id was set in the editor.
    static engine::SceneObject& Marked(const std::string& name, int32_t id) {
        engine::SceneObject& object = engine::SceneObject::Create(name);
        object.AddComponent<z_ObjectOnSceneReferenceId>().id = id;
        return object;
    }
};

TEST_F(SceneReferenceTest, AReferenceWithoutAnIdReadsNone) {
    z_ObjectOnSceneReference<engine::SceneObject> reference;
    // A marker with id 0 does exist, so the null result shows that 0 counts as unset and matches
    // nothing.
    Marked("Zero", 0);
    EXPECT_EQ(reference.Value(), nullptr);
}

TEST_F(SceneReferenceTest, FindsTheComponentOfItsTypeOnAMarkedObjectEvenWhenInactive) {
    engine::SceneObject& lamp = Marked("Lamp", 42);
    auto& light = lamp.AddComponent<engine::Light>();
    // Deactivated before the references are built, so both reading the id and searching for it
    // have to reach inactive objects.
    lamp.SetActive(false);

    z_ObjectOnSceneReference<engine::Light> reference(&light);
    EXPECT_EQ(reference.id, 42);
    EXPECT_EQ(reference.Value(), &light);

    z_ObjectOnSceneReference<engine::SceneObject> whole(&lamp);
    EXPECT_EQ(whole.Value(), &lamp);
    // The id leads to the lamp, but it holds no component of this type, so the result is null.
    z_ObjectOnSceneReference<z_BaseBehaviour> missing(&lamp);
    EXPECT_EQ(missing.Value(), nullptr);
}

TEST_F(SceneReferenceTest, TheFirstReadIsKeptEvenWhenItFoundNothing) {
    z_ObjectOnSceneReference<engine::SceneObject> reference;
    reference.id = 7;
    EXPECT_EQ(reference.Value(), nullptr);
    // The id now matches, yet the second read still gives null because the earlier miss was kept.
    Marked("Late", 7);
    EXPECT_EQ(reference.Value(), nullptr);
}

TEST_F(SceneReferenceTest, AMarkerAddedAtRunTimeGivesAnEmptyReference) {
    engine::SceneObject& object = engine::SceneObject::Create("Plain");
    // Building the reference adds the absent marker, but its id stays 0, so the reference is as
    // empty as one made from null.
    z_ObjectOnSceneReference<engine::SceneObject> reference(&object);
    EXPECT_EQ(reference.id, 0);
    EXPECT_NE(object.GetComponent<z_ObjectOnSceneReferenceId>(), nullptr);
    EXPECT_EQ(z_ObjectOnSceneReference<engine::SceneObject>(nullptr).id, 0);
}

TEST_F(SceneReferenceTest, OnlySceneObjectsAndComponentsCanBeReferenced) {
    // A material is neither a scene object nor a component, so it has nothing to carry a marker
    // and construction throws.
    engine::Material material("Standard");
    EXPECT_THROW(z_ObjectOnSceneReference<engine::SceneObject>{&material}, NotImplementedError);
}

TEST_F(SceneReferenceTest, TheEditorResetGivesAMarkerItsInstanceIdOnce) {
    auto& marker = engine::SceneObject::Create("Marked").AddComponent<z_ObjectOnSceneReferenceId>();
    marker.Reset();
    EXPECT_EQ(marker.id, marker.GetInstanceID());
    // An id that is already set survives Reset, so references holding 5 keep matching.
    marker.id = 5;
    marker.Reset();
    EXPECT_EQ(marker.id, 5);
}

class Probe : public z_BaseBehaviour {};

TEST_F(SceneReferenceTest, BaseBehaviourShowsAndTogglesItsObject) {
    engine::SceneObject& parent = engine::SceneObject::Create("Parent");
    engine::SceneObject& child = engine::SceneObject::Create("Child", &parent.transform());
    auto& probe = child.AddComponent<Probe>();
    EXPECT_TRUE(probe.IsShown());
    EXPECT_TRUE(probe.IsObjectAlive());

    parent.SetActive(false);
    EXPECT_FALSE(probe.IsShown());
    // The child is hidden by its parent while its own flag is still true. The toggle flips that
    // own flag to false; a toggle based on IsShown would have set it to true.
    probe.ToggleEntity();
    EXPECT_FALSE(child.activeSelf());
    EXPECT_FALSE(parent.activeSelf());

    probe.ToggleComponent();
    EXPECT_FALSE(probe.enabled());
}

}  // namespace
