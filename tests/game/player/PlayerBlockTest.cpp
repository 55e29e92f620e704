/*
 * Takes the player's block timers through a block, a release, a second block that uses up the
 * budget and the lockout after it, with tolerances for the frame length.
 */
#include <gtest/gtest.h>

#include "engine/core/App.hpp"
#include "game/network/LobbyController.hpp"
#include "game/player/PlayerSpawner.hpp"
#include "game/utils/singletons/NetworkRoomPresence.hpp"
#include "tests/game/player/PlayerTestWorld.hpp"

namespace player_test {
namespace {

// The owner's player in a PvP room, blocking with the default budget.
class PlayerBlockTest : public PlayerTestWorld {
protected:
    PlayerBlockTest() {
        NetworkRoomPresence::Get().inRoom = [] { return true; };
        LobbyController::room().isPvPRoom = true;
        fighter_ = app().templates().Instantiate(PlayerSpawner::kPlayerNetTemplate)->GetComponent<Player>();
    }

    Player* fighter_ = nullptr;
};

TEST_F(PlayerBlockTest, AReleasedBlockDrainsSlowlyAndAFullBlockLocksBlockingOut) {
    Player& p = *fighter_;
    p.SetIsBlockDamage(true);
    app().StepSeconds(1.0f);
    EXPECT_NEAR(p.BlockActiveTimer, 1.0f, 0.05f);
    EXPECT_NEAR(p.CooldownBlockTimer, 1.5f, 0.08f);

    p.SetIsBlockDamage(false);
    app().StepSeconds(0.75f);
    // A second of blocking built up 1.5 s of cooldown. Release drains both timers in proportion:
    // 0.75 s takes the cooldown from 1.5 to 0.75 and the block time from 1.0 to 0.5.
    EXPECT_NEAR(p.CooldownBlockTimer, 0.75f, 0.08f);
    EXPECT_NEAR(p.BlockActiveTimer, 0.5f, 0.05f);
    EXPECT_TRUE(p.CanUseBlock());

    p.SetIsBlockDamage(true);
    app().StepSeconds(1.4f);
    EXPECT_TRUE(p.IsBlockDamage()) << "the rest of the budget is about 1.5 s";
    // The block time of 0.5 plus 1.4 is 1.9, still under the budget of about 2; 0.2 more passes
    // it.
    app().StepSeconds(0.2f);
    EXPECT_FALSE(p.IsBlockDamage());
    EXPECT_FALSE(p.CanUseBlock());

    // The lockout lasts about 3 s from the moment the budget ran out, some 0.1 s before this
    // point: 2.9 is too soon, 3.2 is enough.
    app().StepSeconds(2.8f);
    EXPECT_FALSE(p.CanUseBlock());
    app().StepSeconds(0.3f);
    EXPECT_TRUE(p.CanUseBlock());
}

}  // namespace
}  // namespace player_test
