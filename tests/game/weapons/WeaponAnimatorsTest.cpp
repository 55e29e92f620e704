/*
 * Checks that the whip's and the crossbow's own animators reach the expected states at rest and in
 * an attack. Each case takes the weapon out, reads its animator, holds the action input and reads
 * it again four frames later.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/Animator.hpp"
#include "game/weapons/Crossbow.hpp"
#include "game/weapons/melee/MeleeWeapons.hpp"
#include "tests/game/weapons/WeaponsTestWorld.hpp"

namespace weapons_test {
namespace {

using Torvane::ItemType;

class WeaponAnimatorsTest : public WeaponsTestWorld {
protected:
    // Capture starts before a weapon is taken out, so the one log check at the end covers both
    // cases.
    WeaponAnimatorsTest() { app().log().StartCapture(); }

    // The state the weapon's own animator is in, on its first layer.
    static bool In(const engine::Animator& animator, const std::string& state) {
        return animator.GetCurrentAnimatorStateInfo(0).IsName(state);
    }
};

TEST_F(WeaponAnimatorsTest, TheWhipsAndCrossbowsOwnAnimatorsFollowWhatTheWeaponsWrite) {
    struct Case {
        ItemType weapon;
        std::string data;
        std::string atRest;
        std::string attacking;
    };
    player.Inventory->AddItem(ItemType::CrossbowBolt, 6, false);
    for (const Case& c : {Case{ItemType::Whip, "", "Whip_Idle", "Whip_Attack"},
                          Case{ItemType::Crossbow, R"({"projectileType":154,"isReloaded":true})",
                               "Crossbow_Loaded", "Crossbow_Shoot"}}) {
        SCOPED_TRACE(c.atRest);
        TakeOut(c.weapon, 1, c.data);
        const engine::Ref<engine::Animator>& animator =
            c.weapon == ItemType::Whip ? player.whip->animator : player.crossbow->animator;
        ASSERT_TRUE(animator);
        EXPECT_TRUE(In(*animator, c.atRest));
        // Ten held frames outlast the four stepped, so the whip is read while the input is still
        // down. With one held frame, the crossbow's release falls in the second of the four.
        keys.actionFrames = c.weapon == ItemType::Whip ? 10 : 1;  // the crossbow shoots on release
        app().Step(4);
        EXPECT_TRUE(In(*animator, c.attacking));
    }
    EXPECT_FALSE(app().log().Contains("does not exist", engine::LogLevel::Warning))
        << "every parameter the weapons write is declared";
}

}  // namespace
}  // namespace weapons_test
