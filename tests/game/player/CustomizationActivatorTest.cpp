/*
 * Checks how choosing an item decides which hand or hook models are visible. An activator holds
 * default models and a list of entries keyed by item id, and activating an id shows the matching
 * entries or else the defaults. The hands and hook components sit on top of it and filter by sex,
 * by item or by hook kind before they pass a choice on. The tests read the result from the active
 * state of the models.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/physics/Colliders.hpp"
#include "game/player/models/PlayerHandsCustomization.hpp"
#include "game/weapons/Hook.hpp"
#include "tests/support/TestApp.hpp"

namespace player_test {
namespace {

using Torvane::CustomizationActivatorData;
using Torvane::CustomizationModelActivator;
using Models = std::vector<engine::Ref<engine::SceneObject>>;

CustomizationItem Item(const char* id, bool changesHandView) {
    CustomizationItem item;
    item.id = id;
    item.canChangeHandView = changesHandView;
    return item;
}

// New objects start active, so an activator nobody has touched shows all its models at once.
Models MakeModels(int count) {
    Models models;
    for (int i = 0; i < count; ++i) models.emplace_back(engine::SceneObject::Create("Model"));
    return models;
}

// Defaults and three entries: "gloves" twice and "sleeves" once.
CustomizationModelActivator MakeActivator() {
    // The id "gloves" appears twice on purpose: a lookup that stopped at the first match would
    // leave the last entry hidden.
    CustomizationModelActivator activator;
    activator.defaultHandObj = MakeModels(2);
    for (const char* id : {"gloves", "sleeves", "gloves"})
        activator.handsCustomizations.push_back(
            {.customizationItem = Item(id, true), .handsObj = MakeModels(1)});
    return activator;
}

// Which models show: the defaults, then each entry's.
std::vector<bool> Shown(const CustomizationModelActivator& activator) {
    // The first model stands for its whole group, so the second default model is not looked at.
    std::vector<bool> shown{activator.defaultHandObj[0]->activeSelf()};
    for (const CustomizationActivatorData& data : activator.handsCustomizations)
        shown.push_back(data.handsObj[0]->activeSelf());
    return shown;
}

class CustomizationActivatorTest : public testing_support::AppTest {};

TEST_F(CustomizationActivatorTest, ActivatingShowsOneItemsModelsOrTheDefaults) {
    struct ActivateCase {
        const char* id;
        std::vector<bool> shown;  // defaults, gloves, sleeves, gloves
    };
    // One activator runs through all the cases, so each also checks that the previous choice was
    // hidden. "hat" matches no entry and brings the defaults back, and "gloves" must work again
    // after that.
    CustomizationModelActivator activator = MakeActivator();
    for (const ActivateCase& c : std::vector<ActivateCase>{{"gloves", {false, true, false, true}},
                                                           {"sleeves", {false, false, true, false}},
                                                           {"hat", {true, false, false, false}},
                                                           {"gloves", {false, true, false, true}}}) {
        activator.Activate(c.id);
        EXPECT_EQ(Shown(activator), c.shown) << c.id;
    }
    activator.DeactivateAll();
    EXPECT_EQ(Shown(activator), (std::vector<bool>{false, false, false, false}));
    EXPECT_TRUE(activator.ContainsItem("sleeves"));
    EXPECT_FALSE(activator.ContainsItem("hat"));
}

TEST_F(CustomizationActivatorTest, AnItemSwapsTheArmsControllerWhileActiveAndRecordsItsCollider) {
    auto source = std::make_shared<engine::AnimatorController>();
    source->name = "Arms";
    source->layers.push_back({.states = {{.name = "Idle"}}});
    // A separate copy with the same states, so the checks below tell the two controllers apart by
    // object and not by content.
    auto overrider = std::make_shared<engine::AnimatorController>(*source);
    overrider->name = "GlovedArms";
    engine::SceneObject& arms = engine::SceneObject::Create("Arms");
    engine::Animator& animator = arms.AddComponent<engine::Animator>();
    animator.SetRuntimeAnimatorController(source);
    engine::BoxCollider& collider = arms.AddComponent<engine::BoxCollider>();
    collider.SetSize({2.0f, 2.0f, 2.0f});

    CustomizationModelActivator activator = MakeActivator();
    // Only the first "gloves" entry swaps the controller. The second one is activated along with
    // it and must not undo the swap.
    CustomizationActivatorData& gloves = activator.handsCustomizations[0];
    gloves._overrideAnimator = true;
    gloves._playerAnimator = animator;
    gloves._overriderAnimator = overrider;
    gloves._sourceAnimatorController = source;
    gloves._overrideColliderSize = true;
    gloves._collider = collider;

    activator.Activate("gloves");
    EXPECT_EQ(animator.runtimeAnimatorController(), overrider);
    // Activation stores the collider's present size of 2 in _prevBounds and leaves the collider
    // itself alone.
    EXPECT_FLOAT_EQ(gloves._prevBounds.size().x, 2.0f);
    EXPECT_FLOAT_EQ(collider.size().x, 2.0f) << "the override size is not applied";
    activator.Activate("sleeves");
    EXPECT_EQ(animator.runtimeAnimatorController(), source)
        << "another item takes the gloves' controller off";
    // Put on once more so that DeactivateAll has a swapped controller to restore.
    activator.Activate("gloves");
    activator.DeactivateAll();
    EXPECT_EQ(animator.runtimeAnimatorController(), source);
}

TEST_F(CustomizationActivatorTest, OnlyAnArmsItemOfTheCurrentSexChangesTheArms) {
    engine::SceneObject& object = engine::SceneObject::Create("Player");
    auto& hands = object.AddComponent<Torvane::PlayerHandsCustomization>();
    hands.manHandsCustomization = MakeActivator();
    hands.womanHandsCustomization = MakeActivator();
    hands.OnChangeSexPlayer(SexPlayerType::Female);
    // Hiding the defaults while all entries still show gives a state that activating an item would
    // not leave. If either call below got through, "sleeves" would turn hidden.
    hands.womanHandsCustomization.SetVisibleDefault(false);

    // The first call fails on the sex, since the current one is female; the second has the right
    // sex but an item that does not change the hand view.
    hands.OnSelectedItem(Item("gloves", true), SexPlayerType::Male);
    hands.OnSelectedItem(Item("gloves", false), SexPlayerType::Female);
    EXPECT_EQ(Shown(hands.womanHandsCustomization), (std::vector<bool>{false, true, true, true}))
        << "untouched: created shown";

    hands.OnSelectedItem(Item("sleeves", true), SexPlayerType::Female);
    EXPECT_EQ(Shown(hands.womanHandsCustomization), (std::vector<bool>{false, false, true, false}));
    // The man's models were created shown too, so ending with all of them hidden shows that the
    // unused set is switched off.
    EXPECT_EQ(Shown(hands.manHandsCustomization), (std::vector<bool>{false, false, false, false}));
}

TEST_F(CustomizationActivatorTest, TheNormalHookKeepsItsChosenSkinAndTheStrongOneIgnoresSkins) {
    engine::SceneObject& object = engine::SceneObject::Create("Hook");
    Hook& hook = object.AddComponent<Hook>();
    auto& skins = object.AddComponent<Torvane::PlayerHookCustomization>();
    skins.hookCustomization = MakeActivator();
    hook._playerHookCustomization = skins;
    // The sex has to be set before any skin, because SetHookSkin compares its argument with the
    // current one.
    hook.OnChangeSexPlayer(SexPlayerType::Male);

    hook.SetHookSkin(Item("sleeves", true), SexPlayerType::Female);
    EXPECT_EQ(hook._selectedSkin.id, "") << "another sex's skin";
    hook.SetHookSkin(Item("sleeves", true), SexPlayerType::Male);
    EXPECT_EQ(Shown(skins.hookCustomization), (std::vector<bool>{false, false, true, false}));

    // While the strong hook is active a new skin is not even remembered, so "sleeves" remains the
    // stored choice.
    hook.OnActivate(true);
    hook.SetHookSkin(Item("gloves", true), SexPlayerType::Male);
    EXPECT_EQ(hook._selectedSkin.id, "sleeves");
    // This changes the models directly and leaves _selectedSkin alone, so the sleeves seen after
    // returning to the normal hook must come from the stored skin being applied again.
    skins.hookCustomization.Activate("");
    hook.OnActivate(false);
    EXPECT_EQ(Shown(skins.hookCustomization), (std::vector<bool>{false, false, true, false}));
}

}  // namespace
}  // namespace player_test
