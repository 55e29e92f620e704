// The first-person hands' listeners of the skin colour and the top.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/SceneObject.hpp"
#include "game/customization/HandListeners.hpp"
#include "tests/support/TestApp.hpp"

namespace customization_test {
namespace {

// Calls the hand listeners' callbacks directly with an index, without a screen or a model, and
// reads the result from the renderer or the hand object.
class HandListenersTest : public testing_support::AppTest {};

// With three materials the valid indices are 0 to 2, so 2 checks the upper bound itself.
TEST_F(HandListenersTest, EverySkinMaterialIncludingTheLastIsTakenAndOthersIgnored) {
    auto& hands = engine::SceneObject::Create("Hands").AddComponent<HandsChangeSkinColorFemale>();
    auto& renderer = engine::SceneObject::Create("Hand").AddComponent<engine::SkinnedMeshRenderer>();
    hands.femaleHands = {renderer};
    for (const char* name : {"Light", "Medium", "Dark"})
        hands.skinMaterials.push_back(std::make_shared<engine::Material>("Standard", name));
    hands.OnChangeSkinColorCallback(2);
    EXPECT_EQ(renderer.sharedMaterial(), hands.skinMaterials[2]);
    hands.OnChangeSkinColorCallback(1);
    EXPECT_EQ(renderer.sharedMaterial(), hands.skinMaterials[1]);
    // Index 3 is one past the end and -1 lies before the start. Both leave the material of index 1
    // from the call before, so a bad index neither clears nor clamps.
    for (int index : {3, -1}) {
        hands.OnChangeSkinColorCallback(index);
        EXPECT_EQ(renderer.sharedMaterial(), hands.skinMaterials[1]) << index;
    }
}

TEST_F(HandListenersTest, ATopShowsItsHandObjectsAndHidesNothing) {
    auto& hands = engine::SceneObject::Create("Hands").AddComponent<HandsChangeTopSkin>();
    engine::SceneObject& sleeve = engine::SceneObject::Create("Sleeve");
    engine::SceneObject& glove = engine::SceneObject::Create("Glove");
    sleeve.SetActive(false);
    // The single relation stands at index 0 and holds the sleeve; the glove belongs to no
    // relation.
    hands.TopsHandsRelations = {{{}, {sleeve}}};
    hands.OnChangeTopSkin(0);
    EXPECT_TRUE(sleeve.activeSelf());
    // No relation has index 5, so the call must change nothing. The glove has been active since
    // its creation and stays so.
    hands.OnChangeTopSkin(5);
    EXPECT_TRUE(glove.activeSelf());
}

}  // namespace
}  // namespace customization_test
