/*
 * Tests component accessors that search on first use and then keep what they found. The fixture
 * puts an empty subclass on one object, and the tests add, deactivate or destroy components around
 * that first call, because the order of lookup and change decides the answer.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/render/Light.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "game/utils/components/z_Behaviour.hpp"
#include "tests/support/TestApp.hpp"

namespace {

class Cached : public z_Behaviour {};

class CachedComponentsTest : public testing_support::AppTest {
protected:
    engine::SceneObject& object = engine::SceneObject::Create("Owner");
    // Must stay declared after object: members are initialised in declaration order, and this one
    // is added to that object.
    Cached& cached = object.AddComponent<Cached>();
};

TEST_F(CachedComponentsTest, TheTransformIsTheObjectsOwn) {
    EXPECT_EQ(cached._transform().get(), &object.transform());
}

TEST_F(CachedComponentsTest, FindsOnInactiveChildrenAndPrefersTheOwnObject) {
    engine::SceneObject& child = engine::SceneObject::Create("Child", &object.transform());
    child.AddComponent<engine::Light>();
    auto& childRenderer = child.AddComponent<engine::MeshRenderer>();
    child.SetActive(false);
    // Added after the child's renderer, so creation order can't be what makes the object's own one
    // win.
    auto& ownRenderer = object.AddComponent<engine::MeshRenderer>();

    EXPECT_NE(cached._light().get(), nullptr);
    EXPECT_EQ(cached._renderer().get(), static_cast<engine::Renderer*>(&ownRenderer));
    EXPECT_NE(cached._renderer().get(), static_cast<engine::Renderer*>(&childRenderer));
}

TEST_F(CachedComponentsTest, TheFirstLookupIsKeptForGood) {
    // This miss is kept too, so the source added next stays unseen.
    EXPECT_FALSE(cached._audioSource());
    object.AddComponent<engine::AudioSource>();
    EXPECT_FALSE(cached._audioSource());

    auto& light = object.AddComponent<engine::Light>();
    ASSERT_EQ(cached._light().get(), &light);
    // The kept reference turns false once its light is destroyed, so callers have to test it at
    // each use.
    engine::DestroyImmediate(light);
    EXPECT_FALSE(cached._light());
}

}  // namespace
