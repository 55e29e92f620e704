// Three booted games meet in a PvP match room on a driftwood-server process: two load the arena
// of the match, a third joins late, and a deathmatch to two kills ends with one winner on all.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Find.hpp"
#include "engine/net/RoomService.hpp"
#include "game/player/FirstPersonController.hpp"
#include "game/player/Player.hpp"
#include "game/pvp/PvPFinishMatchHandler.hpp"
#include "game/pvp/PvPGameMode.hpp"
#include "game/pvp/arena/PvPArena.hpp"
#include "game/pvp/arena/PvPSpawnPoint.hpp"
#include "tests/support/PvPMatchRig.hpp"

namespace {

using testing_support::BootedRoomRig;
using testing_support::PvPMatchRig;

TEST(BootedPvPMatchTest, TwoLoadTheArenaAThirdJoinsLateAndTwoKillsEndTheMatchForAll) {
    PvPMatchRig match(BootedRoomRig::Server::Process);
    const size_t master = match.Join();
    const size_t second = match.Join();
    match.MakeMatch(PvPMode::DM);
    ASSERT_TRUE(match.LoadArenaOnEveryGame()) << match.rig.LogOf(master);
    // Checked before the wait for the start: the arena exists and the player stands on a spawn
    // point as soon as loading is done.
    for (size_t game : {master, second})
        EXPECT_TRUE(match.rig.On(game, [] { return PvPArena::Instance() && PvPMatchRig::OnASpawnPoint(); }))
            << "game " << game;
    ASSERT_TRUE(match.rig.StepUntil([&] { return match.StartedOnEveryGame(); }, 2000))
        << match.rig.LogOf(second);

    // Joins only after the match has started on the first two. Nothing loads the arena for it
    // here; stepping alone has to bring it there.
    const size_t late = match.Join();
    ASSERT_TRUE(match.rig.StepUntil(
        [&] {
            return match.rig.On(late, [] { return PvPArena::Instance() && PvPMatchRig::OnASpawnPoint(); });
        },
        600))
        << match.rig.LogOf(late);
    // The start is waited for again now that a third game is in, before any kill is sent.
    ASSERT_TRUE(match.rig.StepUntil([&] { return match.StartedOnEveryGame(); }, 2000))
        << match.rig.LogOf(late);

    // Lowered on the master's copy of the match only, and before the first kill. One death each of
    // `master` and `late` then makes exactly 2.
    match.MatchOn(master)->MatchLimitsDefault.Kills = 2;
    const engine::RoomPlayer killer = match.PlayerOf(second);
    // Each victim reports its own death from its own game, so `localPlayer()` names a different
    // player in each round while the killer stays the same.
    for (size_t victim : {master, late})
        match.rig.On(victim, [&] {
            PvPGameMode::Instance()->SendOnKill(killer, engine::RoomService::Get().localPlayer());
        });
    // Null until the game has a finish handler, so the same lambda serves as the wait's condition
    // and, after it, as access to the result.
    const auto finish = [&](size_t game) {
        return match.rig.On(game, [] { return engine::FindObjectOfType<PvPFinishMatchHandler>(); });
    };
    ASSERT_TRUE(match.rig.StepUntil([&] { return finish(master) && finish(second) && finish(late); }, 600))
        << match.rig.LogOf(master);
    // The expected team is looked up once on the master, then compared on all three games, which
    // proves they agree on the killer's team and not just that each names some winner.
    const int32_t winner = match.MatchOn(master)->GetTeamId(killer);
    for (size_t game : {master, second, late}) {
        EXPECT_EQ(finish(game)->winnerTeamId, winner) << "game " << game;
        EXPECT_EQ(finish(game)->status,
                  game == second ? PvPFinishMatchStatus::Victory : PvPFinishMatchStatus::Defeat);
    }
}

}  // namespace
