// The master of a match room starts the match from the PvP screen: every game counts down from
// five a second apart, shows the black screen at two, loads arena 0 at zero and drops the screen
// while it stays in the room.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/App.hpp"
#include "engine/net/RoomService.hpp"
#include "engine/text/Localization.hpp"
#include "engine/text/TextFormat.hpp"
#include "game/network/LobbyController.hpp"
#include "game/pvp/PvPGameMode.hpp"
#include "game/pvp/PvPManagerUI.hpp"
#include "game/pvp/arena/PvPArena.hpp"
#include "tests/support/PvPMatchRig.hpp"

namespace {

using testing_support::PvPMatchRig;

// What one game's screen showed: each new status text, the seconds since the start and whether
// the black screen was open then.
struct Shown {
    std::string text;
    float at = 0.0f;
    bool blackScreen = false;
};

float Now() {
    return engine::App::Current().time().time();
}

bool BlackScreenShown() {
    const LobbyController* lobby = LobbyController::Instance();
    return lobby && lobby->ModalPanelBlackScreenInstance();
}

std::string Countdown(int number) {
    return engine::FormatText(engine::Localization::Current().GetText("PvP/Matchmaking/RivalsFound"),
                              std::to_string(number));
}

TEST(LobbyMatchStartTest, EveryGameCountsDownFromFiveLoadsArenaZeroAndDropsTheScreen) {
    PvPMatchRig match;
    match.Join();
    match.Join();
    std::vector<float> started;
    for (size_t game : match.inRoom)
        started.push_back(match.rig.On(game, [] {
            EXPECT_NE(LobbyController::GetPvPManagerUI(), nullptr);
            return Now();
        }));
    match.rig.On(0, [] { PvPManagerUI::Instance()->StartGame(); });
    match.rig.On(0, [] { PvPManagerUI::Instance()->StartGame(); });  // a second start does nothing

    // The last count, 0, comes with the arena in the step that drops the screen.
    std::vector<std::vector<Shown>> shown(match.inRoom.size());
    std::vector<float> dropped(match.inRoom.size(), -1.0f);
    ASSERT_TRUE(match.rig.StepUntil(
        [&] {
            bool done = true;
            for (size_t game = 0; game < shown.size(); ++game)
                match.rig.On(game, [&] {
                    const PvPManagerUI* screen = PvPManagerUI::Instance();
                    if (!screen) {
                        if (dropped[game] < 0.0f) dropped[game] = Now() - started[game];
                        return;
                    }
                    done = false;
                    const std::string text = screen->StatusText ? screen->StatusText->text() : "";
                    if (text.empty() || (!shown[game].empty() && shown[game].back().text == text)) return;
                    shown[game].push_back({text, Now() - started[game], BlackScreenShown()});
                });
            return done;
        },
        600));

    for (size_t game = 0; game < shown.size(); ++game) {
        SCOPED_TRACE("game " + std::to_string(game));
        ASSERT_EQ(shown[game].size(), 5u);
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(shown[game][i].text, match.rig.On(game, [i] { return Countdown(5 - i); }));
            EXPECT_NEAR(shown[game][i].at, 1.0f + static_cast<float>(i), 0.1f);
            EXPECT_EQ(shown[game][i].blackScreen, i >= 3) << "the black screen comes with 2";
        }
        EXPECT_NEAR(dropped[game], 6.0f, 0.1f) << "0 and the arena six seconds after the start";
        match.rig.On(game, [] {
            EXPECT_NE(PvPArena::Instance(), nullptr) << "arena 0 loaded";
            EXPECT_TRUE(engine::RoomService::Get().InRoom()) << "no disconnect";
            EXPECT_NE(PvPGameMode::Instance(), nullptr);
        });
    }
    EXPECT_EQ(match.MatchOn(1)->match.team2.size() + match.MatchOn(1)->match.team1.size(), 2u);

    ASSERT_TRUE(match.rig.StepUntil(
        [&] {
            bool started = true;
            for (size_t game = 0; game < shown.size(); ++game)
                started = started && match.rig.On(game, [] {
                    const PvPGameMode* mode = PvPGameMode::Instance();
                    return mode && mode->match.isMatchStarted;
                });
            return started;
        },
        600));
    for (size_t game = 0; game < shown.size(); ++game)
        EXPECT_FALSE(match.rig.On(game, [] { return BlackScreenShown(); })) << "the match start lifts it";
}

}  // namespace
