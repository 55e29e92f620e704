// Two booted games on a driftwood-server process play a deathmatch to its kill limit: the winner
// sees Victory and the other Defeat, both the moment of glory and the final table, and both end
// in a party room with the finish popup.
#include <gtest/gtest.h>

#include "engine/net/RoomService.hpp"
#include "game/network/LobbyController.hpp"
#include "game/pvp/PvPGameMode.hpp"
#include "game/pvp/PvPManagerUI.hpp"
#include "game/pvp/finish/PvPFinishMatchPopup.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "tests/support/PvPMatchRig.hpp"

namespace {

using testing_support::BootedRoomRig;
using testing_support::PvPMatchRig;

// Reads the singleton afresh on each call, so the checks below call it inside `rig.On` to get the
// UI of the game they are asking about.
BaseUIManager& Ui() {
    return *BaseUIManager::Instance();
}

TEST(BootedPvPFinishTest, ADeathmatchToItsKillLimitEndsInVictoryAndDefeatAndBothReturnToAParty) {
    PvPMatchRig match(BootedRoomRig::Server::Process);
    const size_t loser = match.Join();
    const size_t winner = match.Join();
    match.MakeMatch(PvPMode::DM);
    ASSERT_TRUE(match.LoadArenaOnEveryGame()) << match.rig.LogOf(loser);
    ASSERT_TRUE(match.rig.StepUntil([&] { return match.StartedOnEveryGame(); }, 2000))
        << match.rig.LogOf(winner);
    // The number of kills comes from the match itself. The check above zero matters because a
    // limit of zero would send no kill at all, and the test would then only fail later, waiting
    // for a finish.
    const int32_t limit = match.MatchOn(loser)->MatchLimitsDefault.Kills;
    ASSERT_GT(limit, 0);
    const engine::RoomPlayer killer = match.PlayerOf(winner);
    // The victim's game reports each death, naming the winner as killer and itself as the one
    // killed. No frame is stepped by this loop between reports.
    for (int32_t kill = 0; kill < limit; ++kill)
        match.rig.On(loser, [&] {
            PvPGameMode::Instance()->SendOnKill(killer, engine::RoomService::Get().localPlayer());
        });

    // Takes a plain function pointer, so the checks passed to it can't capture anything. The
    // winner's game is asked only once the loser's check holds.
    const auto both = [&](bool (*check)()) {
        return match.rig.On(loser, check) && match.rig.On(winner, check);
    };
    ASSERT_TRUE(
        match.rig.StepUntil([&] { return both([] { return Ui().PvPFinishMatchWindow->isOpen(); }); }, 600))
        << match.rig.LogOf(loser);
    // Read straight after the wait, while the finish window is known to be open on both games; the
    // later screens are waited for next.
    EXPECT_TRUE(match.rig.On(winner, [] { return Ui().PvPFinishMatchWindow->TitleVictory->activeSelf(); }));
    EXPECT_TRUE(match.rig.On(loser, [] { return Ui().PvPFinishMatchWindow->TitleDefeat->activeSelf(); }));
    EXPECT_TRUE(match.rig.StepUntil(
        [&] { return both([] { return Ui().PvPFinishMatchMomentOfGlory->isOpen(); }); }, 300));
    EXPECT_TRUE(
        match.rig.StepUntil([&] { return both([] { return Ui().PvPMatchResultsTable->isOpen(); }); }, 400));
    ASSERT_TRUE(match.rig.StepUntil(
        [&] {
            // The screen may not exist yet while the party room loads, so it is tested for null
            // before its popup is touched.
            return both([] {
                const PvPManagerUI* screen = PvPManagerUI::Instance();
                return LobbyController::IsPartyRoom() && screen && screen->FinishMatchPopup->isOpen();
            });
        },
        1500))
        << match.rig.LogOf(winner);
    EXPECT_EQ(
        match.rig.On(winner, [] { return PvPManagerUI::Instance()->FinishMatchPopup->finishMatchStatus; }),
        PvPFinishMatchStatus::Victory);
    EXPECT_EQ(
        match.rig.On(loser, [] { return PvPManagerUI::Instance()->FinishMatchPopup->finishMatchStatus; }),
        PvPFinishMatchStatus::Defeat);
}

}  // namespace
