// The end of a match between booted games on the rig's loopback room: the banner, the moment of
// glory, the final table and the way back to a party; and the loading screen and the line-up
// before a match starts.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "engine/core/Find.hpp"
#include "engine/net/RoomService.hpp"
#include "game/core/sound/AudioManager.hpp"
#include "game/network/LobbyController.hpp"
#include "game/pvp/PreviewCustomizationPlayers.hpp"
#include "game/pvp/PvPFinishMatchHandler.hpp"
#include "game/pvp/PvPGameMode.hpp"
#include "game/pvp/PvPLastRoomInfo.hpp"
#include "game/pvp/PvPManagerUI.hpp"
#include "game/pvp/finish/PvPFinishMatchPopup.hpp"
#include "game/pvp/previews/PvPFinishMatchPreviewPlayers.hpp"
#include "game/pvp/results/PvPLoadingScreen.hpp"
#include "game/pvp/results/PvPScorePanel.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "game/utils/generated/z_SoundConst.hpp"
#include "tests/support/PvPMatchRig.hpp"

namespace {

using testing_support::PvPMatchRig;

// Boots two games into one loopback room and follows what each player sees around a match: the
// finish from banner to party, a draw, and the line-up before the start. Ui() reads the UI of
// whichever game is current, so the tests reach it inside match_.rig.On, which runs a lambda on
// one chosen game. Start brings the games as far as a loaded arena and OnAll asks the same
// question of each game in the room. The timed steps build on each other, so the order of the
// waits matters.
BaseUIManager& Ui() {
    return *BaseUIManager::Instance();
}

class MatchFinishTest : public ::testing::Test {
protected:
    // Stops at the loaded arena and does not wait for the match to start, because the line-up test
    // has to catch the loading screen first; the other tests wait for StartedOnEveryGame
    // themselves. It returns void because ASSERT_TRUE needs that.
    void Start(size_t players, PvPMode mode) {
        for (size_t i = 0; i < players; ++i) match_.Join();
        match_.MakeMatch(mode);
        ASSERT_TRUE(match_.LoadArenaOnEveryGame()) << match_.rig.LogOf(0);
    }
    // Takes a plain function pointer, so the lambdas passed in cannot capture anything and must
    // look up their state on the game they run on. The first game to answer false ends the loop,
    // and an empty room gives true.
    bool OnAll(bool (*check)()) {
        for (size_t game : match_.inRoom)
            if (!match_.rig.On(game, check)) return false;
        return true;
    }
    // Steps `seconds` of game time.
    void StepSeconds(float seconds) { match_.rig.StepFrames(static_cast<int>(seconds * 30.0f)); }

    // GoogleTest builds a new fixture for each test, so games, rooms and changed limits do not
    // carry over.
    PvPMatchRig match_;
};

TEST_F(MatchFinishTest, EveryClientShowsTheBannerThenTheGloryThenTheTableAndReturnsToAPartyByItself) {
    Start(2, PvPMode::DM);
    ASSERT_TRUE(match_.rig.StepUntil([&] { return match_.StartedOnEveryGame(); }, 2000))
        << match_.rig.LogOf(1);
    match_.rig.On(0, [] {
        PvPScorePanel& panel = *Ui().PvPScorePanel;
        // The id comes from game 0's own view, since the panel sorts flags into mine and the
        // enemy's by comparing with it.
        const int32_t own = PvPGameMode::Instance()->GetTeamId(engine::RoomService::Get().localPlayer());
        EXPECT_TRUE(panel.isOpen());
        // regex_match must cover the whole text: "04:59" passes, while "4:59" and "04:60" fail.
        EXPECT_TRUE(std::regex_match(panel.TimerText->text(), std::regex("[0-9][0-9]:[0-5][0-9]")))
            << panel.TimerText->text();
        panel.OnFlagCaptured(own);
        EXPECT_TRUE(panel.MyFlag->activeSelf());
        EXPECT_FALSE(panel.EnemyFlag->activeSelf());
        panel.OnFlagDropped(own);
        EXPECT_FALSE(panel.MyFlag->activeSelf());
        // Any id other than the player's own will do here; own + 1 is simply one that differs.
        panel.OnFlagCaptured(own + 1);
        EXPECT_TRUE(panel.EnemyFlag->activeSelf());
    });
    // Both games get a last-room record first, so that finding none after the finish proves it was
    // cleared and not just never set.
    for (size_t game : {0u, 1u}) match_.rig.On(game, [] { PvPLastRoomInfo::Update("DM_room", "eu", 100); });
    // One kill now ends the match. The limit is changed on game 0 only, yet the finish is expected
    // on both games.
    match_.MatchOn(0)->MatchLimitsDefault.Kills = 1;
    const engine::RoomPlayer killer = match_.PlayerOf(1);
    // Sent from game 0 because its local player is the victim, and a kill is accepted only from
    // the victim's game.
    match_.rig.On(
        0, [&] { PvPGameMode::Instance()->SendOnKill(killer, engine::RoomService::Get().localPlayer()); });
    ASSERT_TRUE(match_.rig.StepUntil(
        [&] { return OnAll([] { return engine::FindObjectOfType<PvPFinishMatchHandler>() != nullptr; }); },
        300))
        << match_.rig.LogOf(0);
    ASSERT_TRUE(
        match_.rig.StepUntil([&] { return OnAll([] { return Ui().PvPFinishMatchWindow->isOpen(); }); }, 30));
    // Checks what is closed as well as what is open, so a stage that starts too early and overlaps
    // the banner fails.
    EXPECT_TRUE(OnAll([] {
        return Ui().PvPFinishMatchWindow->isOpen() && !Ui().PvPFinishMatchMomentOfGlory->isOpen() &&
               !Ui().PvPMatchResultsTable->isOpen() && !Ui().PvPScorePanel->isOpen() &&
               !PvPLastRoomInfo::GetInstance().HasInfo();
    })) << "the banner first, the last-room record cleared";
    // The kill was made by game 1's player, so the same result reads as a victory there and as a
    // defeat on game 0.
    EXPECT_TRUE(match_.rig.On(1, [] { return Ui().PvPFinishMatchWindow->TitleVictory->activeSelf(); }));
    EXPECT_TRUE(match_.rig.On(0, [] { return Ui().PvPFinishMatchWindow->TitleDefeat->activeSelf(); }));

    // 3.5 s is 105 frames at 30 a second, half a second past the banner's 3 s and well inside the
    // glory's 5 s.
    StepSeconds(3.5f);
    EXPECT_TRUE(OnAll([] {
        return !Ui().PvPFinishMatchWindow->isOpen() && Ui().PvPFinishMatchMomentOfGlory->isOpen() &&
               Ui().PvPFinishMatchTopPanel->isOpen();
    })) << "the moment of glory after 3 s";
    // Asked on the loser's game, so the winner must lead the places there too and not only on his
    // own screen.
    EXPECT_EQ(match_.rig.On(0, [] { return Ui().PvPFinishMatchMomentOfGlory->places.front(); }),
              killer.userId);
    EXPECT_TRUE(match_.rig.On(0, [] {
        // The stage may not exist yet, so the pointer is tested before its content and points are
        // read.
        const PvPFinishMatchPreviewPlayers* stage = Ui().PvPFinishMatchMomentOfGlory->PreviewPlayers.get();
        return stage && stage->Content->activeSelf() && stage->Points[0]->childCount() == 1 &&
               stage->Points[1]->childCount() == 1;
    })) << "both players' models stand on the stage, the winner first";

    // Brings the total to 9 s since the banner was seen; banner and glory take 3 + 5 = 8 s, so the
    // table has been open for about one second.
    StepSeconds(5.5f);
    EXPECT_TRUE(OnAll([] {
        // The end button in place of the first close button tells the final table from one that
        // can be closed and reopened during play.
        return !Ui().PvPFinishMatchMomentOfGlory->isOpen() && Ui().PvPMatchResultsTable->isOpen() &&
               Ui().PvPMatchResultsTable->EndGameButton->activeSelf() &&
               !Ui().PvPMatchResultsTable->CloseButtons.front()->activeSelf();
    })) << "the final table after the glory's 5 s";

    // Nobody presses the end button here, so only the table's own timeout can lead back to the
    // party.
    ASSERT_TRUE(match_.rig.StepUntil(
        [&] {
            return OnAll([] {
                const PvPManagerUI* screen = PvPManagerUI::Instance();
                // The party room may be there before its screen or popup, so each is checked
                // before the next is used.
                return LobbyController::IsPartyRoom() && screen && screen->FinishMatchPopup &&
                       screen->FinishMatchPopup->isOpen();
            });
        },
        1500))
        << "a table still open after 15 s returns to a party\n"
        << match_.rig.LogOf(0);
    // The result has to survive the change from the match to the party screen.
    EXPECT_EQ(match_.rig.On(1, [] { return PvPManagerUI::Instance()->FinishMatchPopup->finishMatchStatus; }),
              PvPFinishMatchStatus::Victory);
}

TEST_F(MatchFinishTest, ADrawShowsTheDrawTitleAndPlaysTheLosingMusicOnEveryClient) {
    Start(2, PvPMode::TDM);
    ASSERT_TRUE(match_.rig.StepUntil([&] { return match_.StartedOnEveryGame(); }, 2000))
        << match_.rig.LogOf(1);
    // -1 stands for no winning team. Calling the finish directly gives a draw without having to
    // run down the clock.
    match_.rig.On(0, [] { PvPGameMode::Instance()->RPC_FinishPvPMatch(-1); });
    ASSERT_TRUE(
        match_.rig.StepUntil([&] { return OnAll([] { return Ui().PvPFinishMatchWindow->isOpen(); }); }, 60));
    EXPECT_TRUE(OnAll([] {
        AudioManager* audio = AudioManager::Instance();
        using Sounds = z_SoundConst::Event;
        // Both tracks are checked, since the losing music alone would not show that the winning
        // one is silent.
        return Ui().PvPFinishMatchWindow->TitleDraw->activeSelf() &&
               AudioManager::IsPlaying(audio->GetEvent(Sounds::UI_PVP_BATTLE_ui_pvp_battle_lose_music)) &&
               !AudioManager::IsPlaying(audio->GetEvent(Sounds::UI_PVP_BATTLE_ui_pvp_battle_win_music));
    }));
}

TEST_F(MatchFinishTest, TheLineUpPutsEachTeamOnItsHalfAndFliesToTheLastOccupiedStop) {
    Start(2, PvPMode::TDM);
    ASSERT_TRUE(match_.rig.StepUntil(
        [&] { return match_.rig.On(0, [] { return Ui().PvPLoadingScreen->isOpen(); }); }, 600));
    match_.rig.On(0, [] {
        const PvPLoadingScreen& loading = *Ui().PvPLoadingScreen;
        EXPECT_EQ(loading.LeftPlayersContainer->childCount(), 1u) << "team 1 on the left";
        EXPECT_EQ(loading.RightPlayersContainer->childCount(), 1u) << "team 2 on the right";
        // In a team mode nobody belongs in the centre, so a player counted there was not sorted
        // into a team.
        EXPECT_EQ(loading.CenterPlayersContainer->childCount(), 0u);
        EXPECT_FALSE(loading.ModeText->text().empty());
    });
    ASSERT_TRUE(match_.rig.StepUntil(
        [&] {
            return match_.rig.On(0, [] { return engine::FindObjectOfType<PreviewCustomizationPlayers>(); });
        },
        600));
    // This pointer is good only while the line-up exists; the last wait therefore looks the stage
    // up again on every step.
    const PreviewCustomizationPlayers* stage =
        match_.rig.On(0, [] { return engine::FindObjectOfType<PreviewCustomizationPlayers>(); });
    // Slot 3 is team 2's first place and is awaited before slot 0 is read, so both teams are
    // present by then.
    ASSERT_TRUE(match_.rig.StepUntil([&] { return stage->roomPlayers[3].has_value(); }, 900))
        << match_.rig.LogOf(0);
    EXPECT_EQ(stage->roomPlayers[0]->userId, match_.PlayerOf(0).userId) << "team 1 on the first half";
    EXPECT_EQ(stage->roomPlayers[3]->userId, match_.PlayerOf(1).userId) << "team 2 on the second half";
    for (size_t slot : {0u, 3u}) EXPECT_EQ(stage->Points[slot]->childCount(), 1u) << "slot " << slot;
    // The stage is gone once the wait below ends, so its nameplates are copied out on each step
    // and the last copy is compared.
    std::vector<std::string> shown;
    ASSERT_TRUE(match_.rig.StepUntil(
        [&] {
            const auto* live =
                match_.rig.On(0, [] { return engine::FindObjectOfType<PreviewCustomizationPlayers>(); });
            if (live) shown = live->nameplatesShown;
            return !live;
        },
        900));
    // Exactly two names in stop order: slot 0, then slot 3, with nothing added for slots 1 and 2.
    EXPECT_EQ(shown, (std::vector<std::string>{match_.PlayerOf(0).userId, match_.PlayerOf(1).userId}))
        << "the empty stops between fly without a nameplate";
    EXPECT_TRUE(match_.rig.StepUntil([&] { return match_.StartedOnEveryGame(); }, 600));
}

}  // namespace
