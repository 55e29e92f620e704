// Capture the flag between two booted games on the rig's loopback room: the master's flags are
// taken, dropped, returned and delivered, and each game shows its own flag blue.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/core/App.hpp"
#include "engine/core/Find.hpp"
#include "engine/core/SceneObject.hpp"
#include "game/network/TorvanePlayerManager.hpp"
#include "game/player/Player.hpp"
#include "game/pvp/PvPGameMode.hpp"
#include "game/pvp/arena/PvPFlagBase.hpp"
#include "game/pvp/flags/PvPFlag.hpp"
#include "tests/support/PvPMatchRig.hpp"

namespace {

using testing_support::PvPMatchRig;

// Plays capture the flag between two games, with game 0 as the master and in team 1, and game 1 in
// team 2. Contacts are not produced by movement: the tests call the contact methods on the
// master's copies directly, then read the master's flags and records or wait for the change to
// reach the other game. SetUp has to bring both games through joining, loading and the match start
// until each holds both flags, because the tests use the flags without checking for null.
class FlagRoomTest : public ::testing::Test {
protected:
    void SetUp() override {
        match_.Join();
        match_.Join();
        match_.MakeMatch(PvPMode::CTF);  // game 0 in team 1, game 1 in team 2
        ASSERT_TRUE(match_.LoadArenaOnEveryGame());
        ASSERT_TRUE(match_.rig.StepUntil([&] { return match_.StartedOnEveryGame(); }, 2000));
        ASSERT_TRUE(
            match_.rig.StepUntil([&] { return Flag(0, 1) && Flag(0, 2) && Flag(1, 1) && Flag(1, 2); }, 600))
            << "the bases spawn the flags after their cooldown";
    }
    // The game's copy of the team's flag.
    PvPFlag* Flag(size_t game, int32_t team) {
        // The search covers the objects of the running game, so it has to be made inside the game
        // whose copy is wanted.
        return match_.rig.On(game, [team]() -> PvPFlag* {
            for (PvPFlag* flag : engine::FindObjectsOfType<PvPFlag>())
                if (flag->TeamId == team) return flag;
            return nullptr;
        });
    }
    // The master's copy of the game's player.
    Player* PlayerOnMaster(size_t game) {
        // Each game has its own Player objects. The actor number is what they share, so it is
        // taken first and turned into the master's own copy.
        const int32_t actor = match_.PlayerOf(game).actorNumber;
        return match_.rig.On(0, [actor] { return TorvanePlayerManager::GetPlayerByActorNumber(actor); });
    }
    // Frames of game time on the master's clock.
    int Frames(float seconds) {
        return match_.rig.On(0, [seconds] {
            // Seconds are divided by the master's frame time and rounded to the nearest frame, so
            // a slightly inexact quotient does not lose one.
            return static_cast<int>(std::lround(seconds / engine::App::Current().frameDeltaTime()));
        });
    }
    const MatchPlayerInfo& RecordOnMaster(size_t game) {
        return match_.MatchOn(0)->match.GetMatchPlayerInfo(match_.PlayerOf(game).userId);
    }

    PvPMatchRig match_;
};

TEST_F(FlagRoomTest, EachGameShowsItsOwnFlagBlue) {
    for (size_t game : {0u, 1u}) {
        // The colours depend on who is looking: the flag of team 2 is blue in game 1 and red in
        // game 0. 3 - own gives the other team, 2 for 1 and 1 for 2.
        const int32_t own = game == 0 ? 1 : 2;
        match_.rig.On(game, [&] {
            EXPECT_TRUE(Flag(game, own)->BlueFlag->activeSelf()) << "game " << game;
            EXPECT_FALSE(Flag(game, own)->RedFlag->activeSelf());
            EXPECT_TRUE(Flag(game, 3 - own)->RedFlag->activeSelf());
        });
    }
}

TEST_F(FlagRoomTest, AnEnemyCarriesTheFlagADroppedFlagIsTakenAgainOrReturnedAndComesBackAfterTenSeconds) {
    // The name red stands for team 1's flag here, whichever colour a game gives it. The enemy is
    // game 1's player in team 2, the mate is game 0's in team 1.
    PvPFlag& red = *Flag(0, 1);
    Player& enemy = *PlayerOnMaster(1);
    Player& mate = *PlayerOnMaster(0);
    match_.rig.On(0, [&] { red.OnContactWithPlayer(&mate); });
    EXPECT_FALSE(red.carrier) << "a team mate leaves his flag at its base";
    match_.rig.On(0, [&] { red.OnContactWithPlayer(&enemy); });
    EXPECT_EQ(red.carrier.get(), &enemy);
    ASSERT_TRUE(match_.rig.StepUntil([&] { return static_cast<bool>(Flag(1, 1)->carrier); }))
        << "the take reaches the other game";

    // Detaching leaves the flag where it was dropped, with no carrier but also away from its base,
    // and that state lets either team act on it.
    match_.rig.On(0, [&] { red.DetachFromPlayer(); });
    EXPECT_FALSE(red.IsAtBase);
    match_.rig.On(0, [&] { red.OnContactWithPlayer(&enemy); });
    EXPECT_EQ(red.carrier.get(), &enemy) << "a dropped flag is carried again at once";

    match_.rig.On(0, [&] { red.DetachFromPlayer(); });
    // The same touch that did nothing at the base now sends the flag home and counts as one return
    // for the mate.
    match_.rig.On(0, [&] { red.OnContactWithPlayer(&mate); });
    EXPECT_TRUE(red.IsAtBase) << "its team returns it";
    EXPECT_EQ(RecordOnMaster(0).ReturnedFlags, 1);

    match_.rig.On(0, [&] { red.OnContactWithPlayer(&enemy); });
    match_.rig.On(0, [&] { red.DetachFromPlayer(); });
    // The 10 s are bracketed: after 9 s the flag must still be out, and it must be back within the
    // 2 s that follow.
    match_.rig.StepFrames(Frames(9.0f));
    EXPECT_FALSE(red.IsAtBase);
    ASSERT_TRUE(match_.rig.StepUntil([&] { return red.IsAtBase; }, Frames(2.0f)))
        << "back by itself after 10 s";
    EXPECT_LT(glm::distance(red.transform().position(), red.Base->transform().position()), 0.01f);
}

TEST_F(FlagRoomTest, ACaptureNeedsTheCarriersOwnFlagAtItsBase) {
    PvPFlag& red = *Flag(0, 1);
    PvPFlag& blue = *Flag(0, 2);
    Player& enemy = *PlayerOnMaster(1);
    match_.rig.On(0, [&] { red.OnContactWithPlayer(&enemy); });
    // The state is set by hand, so the capture can be refused without a second player to carry the
    // blue flag off.
    blue.IsAtBase = false;
    match_.rig.On(0, [&] { blue.OnContactWithFlag(&red); });
    EXPECT_EQ(RecordOnMaster(1).CapturedFlags, 0) << "his own flag is away";
    blue.IsAtBase = true;
    // The delivered flag may be destroyed, and a plain reference could not be asked about that.
    // The Ref can be tested for it afterwards, and the second condition covers a flag that was
    // only switched off.
    const engine::Ref<PvPFlag> carried(red);
    match_.rig.On(0, [&] { blue.OnContactWithFlag(&red); });
    EXPECT_EQ(RecordOnMaster(1).CapturedFlags, 1);
    EXPECT_TRUE(match_.rig.StepUntil([&] { return !carried || !carried->gameObject().activeInHierarchy(); }))
        << "the delivered flag goes, destroyed or back in the pool";
}

}  // namespace
