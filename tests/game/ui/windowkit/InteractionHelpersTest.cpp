/*
 * Checks two timed helpers: one blocks interaction with an object through its CanvasGroup until a
 * set time, the other switches an object off after a delay. The tests change the helper and then
 * step the app's clock to just before and just after the expected moment.
 */
#include <gtest/gtest.h>

#include "engine/core/SceneObject.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "game/ui/windowkit/ui_DisableAfterSeconds.hpp"
#include "game/ui/windowkit/ui_InteractionBlocker.hpp"
#include "game/ui/windowkit/ui_InteractionBlockerExtensions.hpp"
#include "tests/support/TestApp.hpp"

namespace windowkit_test {
namespace {

// Any behaviour, to carry the extensions.
class Panel : public engine::Behaviour {};

class InteractionHelpersTest : public testing_support::AppTest {
protected:
    InteractionHelpersTest() : panel_(engine::SceneObject::Create("Panel").AddComponent<Panel>()) {}

    // Null until the object has a CanvasGroup, which blocking adds if there is none.
    engine::ui::CanvasGroup* Group() { return panel_.GetComponent<engine::ui::CanvasGroup>(); }
    float Now() { return app().time().time(); }

    Panel& panel_;
};

TEST_F(InteractionHelpersTest, TheLaterBlockingSetsTheEndAndInteractionReturnsOnceItPasses) {
    ui_InteractionBlockerExtensions::DisableInteraction(panel_, 5.0f);
    // The second call replaces the end time instead of keeping the longer one: the block ends 1
    // second from now, not 5. It also reuses the blocker that the first call added.
    ui_InteractionBlockerExtensions::DisableInteraction(panel_, 1.0f);
    auto* blocker = panel_.GetComponent<ui_InteractionBlocker>();
    ASSERT_NE(blocker, nullptr);
    EXPECT_EQ(panel_.GetComponents<ui_InteractionBlocker>().size(), 1u);
    EXPECT_FLOAT_EQ(blocker->unblockTime, Now() + 1.0f);
    ASSERT_NE(Group(), nullptr);

    // At 0.9 seconds the block holds; at 1.1 it has ended and unblockTime is back at 0.
    app().StepSeconds(0.9f);
    EXPECT_FALSE(Group()->interactable());
    app().StepSeconds(0.2f);
    EXPECT_TRUE(Group()->interactable());
    EXPECT_EQ(blocker->unblockTime, 0.0f);

    // Once past, nothing keeps the group blocked while the blocker is there.
    Group()->SetInteractable(false);
    app().Step();
    EXPECT_TRUE(Group()->interactable());
}

TEST_F(InteractionHelpersTest, EnablingUnblocksAtOnceAndChangesNothingWithoutABlocker) {
    auto& group = panel_.gameObject().AddComponent<engine::ui::CanvasGroup>();
    group.SetInteractable(false);
    // Without a blocker this neither adds one nor touches the group, so a group disabled by other
    // means stays disabled.
    ui_InteractionBlockerExtensions::EnableInteraction(panel_);
    EXPECT_FALSE(group.interactable());
    EXPECT_EQ(panel_.GetComponent<ui_InteractionBlocker>(), nullptr);

    ui_InteractionBlockerExtensions::DisableInteraction(panel_, 10.0f);
    EXPECT_EQ(Group(), &group) << "the object's own group is used";
    ui_InteractionBlockerExtensions::EnableInteraction(panel_);
    EXPECT_TRUE(group.interactable());
    EXPECT_EQ(panel_.GetComponent<ui_InteractionBlocker>()->unblockTime, 0.0f);
}

TEST_F(InteractionHelpersTest, AnObjectSwitchesItselfOffAfterTheDelayCountedFromItsLastEnabling) {
    engine::SceneObject& badge = engine::SceneObject::Create("Badge");
    // Inactive while the component is added, so the delay can be set before the first enabling
    // starts the count.
    badge.SetActive(false);
    auto& disabler = badge.AddComponent<ui_DisableAfterSeconds>();
    EXPECT_FLOAT_EQ(disabler.delay, 0.5f);
    disabler.delay = 1.0f;
    badge.SetActive(true);

    app().StepSeconds(0.6f);
    badge.SetActive(false);
    badge.SetActive(true);
    // This is 1.2 seconds after the first enabling but 0.6 after the second, so a delay of 1 has
    // not passed. Another 0.5 makes 1.1 and the badge goes off.
    app().StepSeconds(0.6f);
    EXPECT_TRUE(badge.activeSelf()) << "the first delay was dropped";
    app().StepSeconds(0.5f);
    EXPECT_FALSE(badge.activeSelf());
}

}  // namespace
}  // namespace windowkit_test
