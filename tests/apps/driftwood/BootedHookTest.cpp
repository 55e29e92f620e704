/*
 * Plays the start of a raft game in simulated time with scripted mouse input and checks the hook
 * from throw to return. SetUp makes keyboard and mouse the active device, then each test begins
 * with ThrowOntoTheSea, which takes the hook from Idle in the hand to RopePull on the water. One
 * test pulls the empty hook home, the other drags it over a piece of debris and follows that piece
 * to the raft and into the inventory. Waiting loops have a frame limit, so a state that is not
 * reached fails an expectation instead of hanging.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <cstdint>

#include "engine/input/ScriptedInput.hpp"
#include "game/items/BasePickable.hpp"
#include "game/items/PlayerInventory.hpp"
#include "game/items/WaterFloating.hpp"
#include "game/weapons/Hook.hpp"
#include "game/world/PropsController.hpp"
#include "tests/apps/driftwood/BootedUse.hpp"
#include "tests/apps/driftwood/BootedWindowBuilding.hpp"

namespace booted_hook_test {
namespace {

using engine::ScriptedInput;

// The hook of a new survival raft, thrown and pulled with the mouse as a desktop player does.
class BootedHookTest : public booted_test::BootedWindowBuildingTest {
protected:
    void SetUp() override {
        BootedWindowBuildingTest::SetUp();
        // A fatal assertion in the base SetUp only returns from that function, so without this
        // check the steps below would run on a game that did not boot.
        if (HasFatalFailure()) return;
        // A key first, so the keyboard and mouse are the device in use.
        ScriptedInput::PressKey(engine::KeyCode::W);
        app().Step(2);
        ScriptedInput::ReleaseKey(engine::KeyCode::W);
        app().StepSeconds(0.5f);
    }

    static Hook& TheHook() { return *LocalPlayer().hook; }

    // Swings for a second with the button held, lets go, and waits until the hook lies on the sea.
    void ThrowOntoTheSea() {
        // The throw is only defined from Idle, so a hook left out by earlier steps stops the
        // helper here.
        ASSERT_EQ(TheHook().currentState, HookState::Idle);
        ScriptedInput::PressMouse(0);
        app().StepSeconds(1.2f);
        ScriptedInput::ReleaseMouse(0);
        app().StepSeconds(3.0f);
        ASSERT_EQ(TheHook().currentState, HookState::RopePull);
        ASSERT_FALSE(TheHook().inHand);
    }
};

TEST_F(BootedHookTest, AThrownHookLandsOnTheSeaStaysThereAndComesBackToTheHandWhenPulled) {
    ThrowOntoTheSea();
    // Copied by value, so the landing point stays fixed while the hook moves on.
    const engine::Vector3 landed = TheHook().transform().position();
    EXPECT_NEAR(landed.y, 1.0f, 0.5f) << "on the surface, not sunk";
    EXPECT_GT(glm::length(landed - LocalPlayer().transform().position()), 5.0f) << "thrown out to sea";
    app().StepSeconds(2.0f);
    EXPECT_NEAR(TheHook().transform().position().y, 1.0f, 0.5f) << "it floats while the rope is slack";

    ScriptedInput::PressMouse(0);
    // Pulls frame by frame and stops at the first frame with the hook in hand, or after 600
    // frames. The button is then released at once, since holding it with the hook in hand is how a
    // throw begins.
    for (int i = 0; i < 600 && !TheHook().inHand; ++i) app().Step();
    ScriptedInput::ReleaseMouse(0);
    app().Step(2);
    EXPECT_TRUE(TheHook().inHand) << "pulled back into the hand";
    EXPECT_EQ(TheHook().currentState, HookState::Idle);
}

TEST_F(BootedHookTest, DebrisOnThePathOfAPulledHookIsCaughtReeledInToTheRaftAndTaken) {
    ThrowOntoTheSea();
    PropsController& props = *PropsController::Instance();
    ASSERT_FALSE(props.spawnedObjects.empty()) << "debris lies around the raft";
    WaterFloating& debris = *props.spawnedObjects.front();
    // Laid on the rope's line, between where the hook lies and the player.
    const engine::Vector3 hook = TheHook().transform().position();
    const engine::Vector3 player = LocalPlayer().transform().position();
    // With the hook 20 units out, 0.3 of the way in puts the piece 14 units from the player. Its
    // own height is kept on the next line so that it still lies on the water.
    engine::Vector3 onThePath = hook + (player - hook) * 0.3f;
    onThePath.y = debris.transform().position().y;
    debris.transform().SetPosition(onThePath);
    app().Step();

    ScriptedInput::PressMouse(0);
    for (int i = 0; i < 600 && !debris.isHooked; ++i) app().Step();
    ScriptedInput::ReleaseMouse(0);
    ASSERT_TRUE(debris.isHooked) << "the hook passing over it catches it";
    EXPECT_EQ(TheHook().hookedItem.get(), &debris);
    // The player's position was taken before the pull, so this distance and the later one share a
    // fixed reference: a piece caught at 10 units must be nearer than 9 two seconds later.
    const float caughtAt = glm::length(debris.transform().position() - player);

    // A caught piece is reeled in without holding the button.
    app().StepSeconds(2.0f);
    EXPECT_LT(glm::length(debris.transform().position() - player), caughtAt - 1.0f) << "coming in";
    ASSERT_TRUE(StepUntil([&] { return debris.reachedDovo; }, 1200)) << "it reaches the raft";
    EXPECT_TRUE(StepUntil([&] { return !debris.isHooked; }, 30)) << "unhooked at the raft";
    EXPECT_TRUE(TheHook().inHand) << "the hook is back in the hand";
    app().StepSeconds(1.0f);
    EXPECT_FALSE(debris.forcePulling) << "the pull stops once it is let go";
    EXPECT_EQ(TheHook().hookedItem.get(), nullptr);

    const auto& contents = *debris.pickable->slotModel;
    ASSERT_FALSE(contents.IsEmpty());
    // The front entries of propID and quantity belong together. Both are copied before the use
    // press, because contents refers into the piece that is about to be taken.
    const auto found = static_cast<Torvane::ItemType>(contents.propID.front());
    const int32_t before = LocalPlayer().Inventory->GetCountAtInventory(found);
    const int32_t count = contents.quantity.front();
    booted_test::LookAt(debris.transform().position());
    booted_test::PressUse();
    app().StepSeconds(1.0f);
    EXPECT_EQ(LocalPlayer().Inventory->GetCountAtInventory(found), before + count)
        << "taken into the inventory";
}

}  // namespace
}  // namespace booted_hook_test
