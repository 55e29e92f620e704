// A PvP match between booted games on the rig's loopback room: kills and their checks, the clock's
// end, late joiners and the hand-over to a new master.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Find.hpp"
#include "engine/net/NetworkView.hpp"
#include "engine/net/RoomService.hpp"
#include "game/modules/RemoteConfig.hpp"
#include "game/player/Player.hpp"
#include "game/pvp/PvPFinishMatchHandler.hpp"
#include "game/pvp/PvPGameMode.hpp"
#include "tests/support/PvPMatchRig.hpp"

namespace {

using testing_support::PvPMatchRig;

// Plays whole matches between two or three booted games and compares the copies of the match that
// each game holds. Start joins the games, makes the match and waits until it runs everywhere; Kill
// reports a kill from the victim's game; On and FinishOn then read one game's match or its finish
// handler. Changes travel between games only while the rig steps, so a kill is followed by a
// StepUntil or StepFrames before its effect is read. Player 0 starts as the one whose limits
// decide the end, and the last test hands that role to player 1.
class MatchRoomTest : public ::testing::Test {
protected:
    // `players` games in the room, the match of the mode made and started on every one.
    void Start(size_t players, PvPMode mode) {
        for (size_t i = 0; i < players; ++i) match_.Join();
        match_.MakeMatch(mode);
        ASSERT_TRUE(match_.LoadArenaOnEveryGame()) << match_.rig.LogOf(0);
        ASSERT_TRUE(match_.rig.StepUntil([&] { return match_.StartedOnEveryGame(); }, 2000))
            << match_.rig.LogOf(0) << match_.rig.LogOf(1);
    }
    // Dereferences the match, so it must exist on that game. Where it may still be loading or
    // already be gone, the tests take the pointer from MatchOn and check it.
    PvPGameMode& On(size_t index) { return *match_.MatchOn(index); }
    // The victim's game reports the kill as player damage does.
    void Kill(size_t killer, size_t victim) {
        // The killer is looked up before entering the victim's game, while localPlayer inside the
        // lambda is read there and so gives the victim.
        const engine::RoomPlayer by = match_.PlayerOf(killer);
        match_.rig.On(victim, [&] {
            PvPGameMode::Instance()->SendOnKill(by, engine::RoomService::Get().localPlayer());
        });
    }
    // Null until the finish has reached that game, which makes it usable directly as a wait
    // condition.
    const PvPFinishMatchHandler* FinishOn(size_t index) {
        return match_.rig.On(index, [] { return engine::FindObjectOfType<PvPFinishMatchHandler>(); });
    }

    PvPMatchRig match_;
};

TEST_F(MatchRoomTest, AKillCountsForKillerAndVictimEverywhereAndAKillNotSentByTheVictimIsDropped) {
    Start(3, PvPMode::DM);
    const std::string killer = match_.PlayerOf(1).userId;
    const std::string victim = match_.PlayerOf(2).userId;
    Kill(1, 2);
    // Waits for the two games that did not send the kill; the victim's own copy is checked
    // afterwards.
    ASSERT_TRUE(match_.rig.StepUntil([&] {
        return On(0).match.GetMatchPlayerInfo(killer).Kills == 1 &&
               On(1).match.GetMatchPlayerInfo(killer).Kills == 1;
    })) << match_.rig.LogOf(0);
    EXPECT_EQ(On(0).match.GetMatchPlayerInfo(victim).Deaths, 1);
    EXPECT_EQ(On(2).match.killers.at(victim), killer);

    // The killer claims a second kill of the same victim himself: nobody takes it.
    const engine::RoomPlayer by = match_.PlayerOf(1);
    const engine::RoomPlayer of = match_.PlayerOf(2);
    // Sends the RPC directly from the killer's game, going round SendOnKill. The sender is player
    // 1 while the named victim is player 2, and that mismatch must make the receivers drop it.
    match_.rig.On(1, [&] {
        PvPGameMode::Instance()->GetComponent<engine::NetworkView>()->RPC("OnKill", engine::RpcTarget::Others,
                                                                          by, of);
    });
    // A refused call leaves nothing to wait for, so a fixed number of frames gives it time to
    // arrive and do harm.
    match_.rig.StepFrames(30);
    EXPECT_EQ(On(0).match.GetMatchPlayerInfo(killer).Kills, 1);
    EXPECT_EQ(On(2).match.GetMatchPlayerInfo(killer).Kills, 1);
}

TEST_F(MatchRoomTest, ADeathmatchToTwoKillsEndsWithTheSameWinnerOnEveryGame) {
    Start(3, PvPMode::DM);
    // Only game 0's limit changes. The other games keep theirs and still have to finish, so the
    // result must reach them from game 0.
    On(0).MatchLimitsDefault.Kills = 2;
    Kill(1, 0);
    Kill(1, 2);
    ASSERT_TRUE(match_.rig.StepUntil([&] { return FinishOn(0) && FinishOn(1) && FinishOn(2); }))
        << match_.rig.LogOf(0);
    // In a deathmatch each player has a team id of his own, so this id names one player.
    const int32_t winner = On(0).GetTeamId(match_.PlayerOf(1));
    for (size_t game : {0u, 1u, 2u}) {
        EXPECT_EQ(FinishOn(game)->winnerTeamId, winner) << "game " << game;
        // The winner's id is the same everywhere, but the status is relative to the local player:
        // victory on game 1, defeat on games 0 and 2.
        EXPECT_EQ(FinishOn(game)->status,
                  game == 1 ? PvPFinishMatchStatus::Victory : PvPFinishMatchStatus::Defeat);
    }
}

TEST_F(MatchRoomTest, AtTheEndOfTheClockEqualTeamsDrawEverywhereAndTheRoomClosesAtTwentyNineSecondsLeft) {
    // Does not use Start, because the round time has to be set on each game after it joins and
    // before the match is made.
    for (size_t i = 0; i < 2; ++i) {
        const size_t game = match_.Join();
        // 33 s leaves about three seconds of play before the 30 s mark, so the test sees the room
        // both open and closed.
        match_.rig.On(game, [] { RemoteConfig::SetVariables({{"PVP_Time_Round_Default_Mode", "33"}}); });
    }
    match_.MakeMatch(PvPMode::TDM);
    ASSERT_TRUE(match_.LoadArenaOnEveryGame());
    ASSERT_TRUE(match_.rig.StepUntil([&] { return match_.StartedOnEveryGame(); }, 2000));
    // One kill for each side gives 1 to 1, which is a draw when time runs out.
    Kill(0, 1);
    Kill(1, 0);
    // True while either flag is set, so a false answer with a room present means it is both closed
    // and hidden.
    const auto open = [] {
        const engine::Room* room = engine::RoomService::Get().currentRoom();
        return room && (room->isOpen() || room->isVisible());
    };
    // Checks 30 s and then 29 s, so closing one second too early or too late fails.
    ASSERT_TRUE(match_.rig.StepUntil([&] { return On(0).GetRemainingTime() <= 30; }, 2000));
    EXPECT_TRUE(open()) << "still open at 30 s";
    ASSERT_TRUE(match_.rig.StepUntil([&] { return !open(); }, 200));
    EXPECT_EQ(On(0).GetRemainingTime(), 29);
    ASSERT_TRUE(match_.rig.StepUntil([&] { return FinishOn(0) && FinishOn(1); }, 3000));
    for (size_t game : {0u, 1u}) {
        EXPECT_EQ(FinishOn(game)->winnerTeamId, -1);
        EXPECT_EQ(FinishOn(game)->status, PvPFinishMatchStatus::Draw);
    }
    // The log shows that game 1 was told of the draw by the RPC with -1 as its argument.
    const std::string log = match_.rig.LogOf(1);
    EXPECT_NE(log.find("RPC_FinishPvPMatch -1"), std::string::npos);
}

TEST_F(MatchRoomTest, ALateJoinerGoesToTheSmallerTeamAndTheRoomStaysOpenAndVisible) {
    Start(3, PvPMode::TDM);  // two in team 1, one in team 2
    const size_t late = match_.Join();
    const std::string newcomer = match_.PlayerOf(late).userId;
    // The newcomer has no match at first, so the pointer is tested before use. Teams of 2 and 1
    // become 2 and 2.
    ASSERT_TRUE(match_.rig.StepUntil([&] {
        const PvPGameMode* copy = match_.MatchOn(late);
        return copy && copy->GetTeamId(newcomer) == 2 && copy->isMatchStarted();
    })) << match_.rig.LogOf(late);
    EXPECT_EQ(On(0).GetTeamId(newcomer), 2);
    EXPECT_EQ(On(1).GetTeamId(newcomer), 2);
    const engine::Room& room = *engine::RoomService::Get().currentRoom();
    EXPECT_TRUE(room.isOpen());
    EXPECT_TRUE(room.isVisible());
    EXPECT_TRUE(match_.rig.On(late, [] { return Player::Instance() != nullptr; })) << "placed on the arena";
}

TEST_F(MatchRoomTest, ANewMasterKeepsTeamsRecordsAndClockAndNothingComesBackAfterTheFinish) {
    Start(3, PvPMode::TDM);
    Kill(2, 1);
    ASSERT_TRUE(match_.rig.StepUntil(
        [&] { return On(1).match.GetMatchPlayerInfo(match_.PlayerOf(2).userId).Kills == 1; }));
    const std::string killer = match_.PlayerOf(2).userId;
    // Team list and clock are copied while player 0 is still in the room, as his game is about to
    // go.
    const auto teams = On(1).match.team1;
    const float elapsed = On(0).CurrentLimits().timeElapsed;
    match_.Leave(0);
    // Waits for both halves of the hand-over: game 1 is master, and game 2 sees the match object
    // as owned by player 1.
    ASSERT_TRUE(match_.rig.StepUntil([&] {
        const PvPGameMode* copy = match_.MatchOn(2);
        return match_.rig.On(1, [] { return engine::RoomService::Get().IsMasterClient(); }) && copy &&
               copy->GetComponent<engine::NetworkView>()->ownerActorNumber() ==
                   match_.PlayerOf(1).actorNumber;
    })) << match_.rig.LogOf(1);
    for (size_t game : {1u, 2u}) {
        PvPGameMode& copy = *match_.MatchOn(game);
        EXPECT_EQ(copy.match.team1, teams) << "game " << game;
        EXPECT_TRUE(copy.isMatchStarted()) << "game " << game;
        // The clock may have moved on during the hand-over but must not restart from zero.
        EXPECT_GE(copy.CurrentLimits().timeElapsed, elapsed);
    }
    EXPECT_EQ(match_.MatchOn(2)->match.FindRecord(killer)->Kills, 1);

    // Set on the new master. Player 2 brings one kill from before the hand-over, so a single
    // further kill reaches 2 only if his record was kept.
    match_.MatchOn(1)->MatchLimitsDefault.Kills = 2;
    Kill(2, 1);
    ASSERT_TRUE(match_.rig.StepUntil([&] { return FinishOn(1) && FinishOn(2); }));
    // The owner of the finished match leaves, which is when a hand-over could build a new one for
    // game 2.
    match_.Leave(1);
    match_.rig.StepFrames(60);
    EXPECT_EQ(match_.MatchOn(2), nullptr) << "a match that is over is not made again";
}

}  // namespace
