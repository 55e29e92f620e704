/*
 * Checks how calls on the hook's animator bridge become four boolean animator parameters, and
 * which animators receive them. Write puts an animator into a known state, a bridge call runs, and
 * Read takes the flags back for comparison, with no frame stepped in between. The arms' animator
 * is reached without registration, while a cosmetic hand model is reached through a setter
 * component that registers it. The bridge's list of registered animators is therefore state that
 * lasts from one call to the next within a test.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "content/player/PlayerAnimators.hpp"
#include "engine/anim/AnimatorController.hpp"
#include "game/weapons/Hook.hpp"
#include "game/weapons/hook/HookAnimatorBridge.hpp"
#include "tests/game/weapons/ToolsTestWorld.hpp"

namespace weapons_test {
namespace {

using Scripts::Weapons::Hook::HookAnimatorBridge;

// Member order matters: Read fills this struct by position, and the tables below list their values
// as swing, throw, idle, pull.
struct HookFlags {
    bool swing, hookThrow, idle, pull;
    bool operator==(const HookFlags&) const = default;
};

HookFlags Read(const engine::Animator& animator) {
    return {animator.GetBool("HookSwing"), animator.GetBool("HookThrow"), animator.GetBool("HookIdle"),
            animator.GetBool("HookPull")};
}

void Write(engine::Animator& animator, const HookFlags& flags) {
    animator.SetBool("HookSwing", flags.swing);
    animator.SetBool("HookThrow", flags.hookThrow);
    animator.SetBool("HookIdle", flags.idle);
    animator.SetBool("HookPull", flags.pull);
}

class HookAnimatorBridgeTest : public ToolsTestWorld {
protected:
    HookAnimatorBridge& bridge() { return *player.hook->_animatorBridge; }
    engine::Animator& first() { return *player.armsAnimator->firstPersonAnimator; }
    // A cosmetic hand model's animator with the arms' controller and its setter.
    engine::Animator& AddCosmetic() {
        engine::SceneObject& object = engine::SceneObject::Create("CosmeticHands");
        // The object stays inactive until the setter has both references. Enabling the setter is
        // what registers the animator, so that must not happen before they are assigned.
        object.SetActive(false);
        engine::Animator& animator = object.AddComponent<engine::Animator>();
        animator.SetRuntimeAnimatorController(
            engine::AnimatorControllers::Find(content::kPlayerArmsController));
        auto& setter = object.AddComponent<HookAnimatorBridgeSetter>();
        setter.bridge = bridge();
        setter.animator = animator;
        object.SetActive(true);
        return animator;
    }
};

TEST_F(HookAnimatorBridgeTest, EveryCallWritesItsFlagsAndLeavesTheOthersAsTheyWere) {
    const HookFlags allOn{true, true, true, true};
    const HookFlags allOff{false, false, false, false};
    const struct {
        const char* call;
        std::function<void(HookAnimatorBridge&)> run;
        // Expected flags after the call, starting from all on and from all off. A flag that is
        // equal in both was written; one that differs was left alone. None gives 1110 and 0010, so
        // it sets idle, clears pull and leaves swing and throw. Swing and PostThrow give back both
        // starting states, so they write nothing.
        HookFlags fromOn, fromOff;
    } cases[] = {
        {"None",
         [](auto& b) { b.HookOnChangeStateAnim(HookState::None); },
         {true, true, true, false},
         {false, false, true, false}},
        {"Idle",
         [](auto& b) { b.HookOnChangeStateAnim(HookState::Idle); },
         {false, false, true, false},
         {false, false, true, false}},
        {"PreThrow",
         [](auto& b) { b.HookOnChangeStateAnim(HookState::PreThrow); },
         {true, true, false, true},
         {false, true, false, false}},
        {"Throw",
         [](auto& b) { b.HookOnChangeStateAnim(HookState::Throw); },
         {false, false, true, true},
         allOff},
        {"RopePull",
         [](auto& b) { b.HookOnChangeStateAnim(HookState::RopePull); },
         {false, false, true, true},
         allOff},
        {"Die",
         [](auto& b) { b.HookOnChangeStateAnim(HookState::Die); },
         {false, false, true, true},
         {false, false, true, false}},
        {"Swing", [](auto& b) { b.HookOnChangeStateAnim(HookState::Swing); }, allOn, allOff},
        {"PostThrow", [](auto& b) { b.HookOnChangeStateAnim(HookState::PostThrow); }, allOn, allOff},
        {"swing can throw",
         [](auto& b) { b.Hook_SwingUpdateAnim(true); },
         {true, false, true, true},
         {true, false, false, false}},
        {"swing cannot throw",
         [](auto& b) { b.Hook_SwingUpdateAnim(false); },
         {false, false, true, true},
         {false, false, true, false}},
        {"pulling", [](auto& b) { b.Hook_SetPullingAnim(false); }, {true, true, true, false}, allOff},
        {"idle", [](auto& b) { b.Hook_SetIdleAnim(true); }, allOn, {false, false, true, false}},
        {"reset", [](auto& b) { b.Hook_ResetHookAnim(); }, {false, false, true, true}, allOff},
    };
    engine::Animator& cosmetic = AddCosmetic();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call);
        // Both starting states are needed: a write of true is invisible from allOn, and a write of
        // false is invisible from allOff.
        for (const auto& [before, after] : {std::pair{allOn, c.fromOn}, std::pair{allOff, c.fromOff}}) {
            Write(first(), before);
            Write(cosmetic, before);
            c.run(bridge());
            EXPECT_EQ(Read(first()), after);
            EXPECT_EQ(Read(cosmetic), after);
        }
    }
}

TEST_F(HookAnimatorBridgeTest, WithoutABodyModelTheBodyWritesGoToTheArms) {
    // With both lookups giving the same animator, writes meant for the body can be observed on the
    // arms.
    ASSERT_EQ(player.armsAnimator->ThirdPersonAnimator(), &first()) << "no customization model";
    Write(first(), {true, true, false, false});
    bridge().HookOnChangeStateAnim(HookState::Idle);
    EXPECT_EQ(Read(first()), (HookFlags{false, false, true, false}));

    // A disabled animator still stores parameters, so the flags show which calls skip it: the
    // reset leaves swing and throw on, while setting idle goes through.
    first().SetEnabled(false);
    Write(first(), {true, true, false, false});
    bridge().Hook_ResetHookAnim();
    EXPECT_EQ(Read(first()), (HookFlags{true, true, false, false}))
        << "a reset skips a disabled arms animator";
    bridge().Hook_SetIdleAnim(true);
    EXPECT_TRUE(first().GetBool("HookIdle")) << "every other call writes to it";
}

TEST_F(HookAnimatorBridgeTest, ACosmeticModelReceivesWritesOnlyWhileItsSetterIsEnabled) {
    engine::Animator& cosmetic = AddCosmetic();
    // AddCosmetic has already registered this animator by activating its setter, so this call must
    // not add a duplicate. The count of 1 also shows that the arms' animator is not part of the
    // list.
    bridge().AddAnimator(cosmetic);
    EXPECT_EQ(bridge().Animators().size(), 1u) << "registered once";
    bridge().Hook_SetPullingAnim(true);
    EXPECT_TRUE(cosmetic.GetBool("HookPull"));

    auto& setter = *cosmetic.GetComponent<HookAnimatorBridgeSetter>();
    setter.SetEnabled(false);
    EXPECT_TRUE(bridge().Animators().empty());
    // The true written earlier must survive this call, because disabling the setter took the
    // animator off the list.
    bridge().Hook_SetPullingAnim(false);
    EXPECT_TRUE(cosmetic.GetBool("HookPull")) << "a switched-off model receives nothing";
    setter.SetEnabled(true);
    // The call is made again after re-enabling, so the test does not depend on the missed write
    // being replayed.
    bridge().Hook_SetPullingAnim(false);
    EXPECT_FALSE(cosmetic.GetBool("HookPull"));
}

}  // namespace
}  // namespace weapons_test
