// The name plates of a team match among three booted games on the rig's loopback room.
#include <gtest/gtest.h>

#include "engine/math/Color.hpp"
#include "engine/render/WorldText.hpp"
#include "game/network/PlayerNickNameNameplate.hpp"
#include "game/network/TorvanePlayerManager.hpp"
#include "game/player/Player.hpp"
#include "tests/support/PvPMatchRig.hpp"

namespace network_test {
namespace {

using testing_support::PvPMatchRig;

// Starts a three-game team match and checks, for every ordered pair of games, the colour of the
// plate one game shows over its copy of the other's player. Each check first waits for the plate
// to exist, then compares its text colour inside the viewing game.
TEST(NameplateTeamColourTest, TeamMatesPlatesShowTheFriendColourAndTheOthersTheEnemyColour) {
    PvPMatchRig match;
    match.Join();
    match.Join();
    match.Join();
    match.MakeMatch(PvPMode::TDM);  // games 0 and 2 in team 1, game 1 in team 2
    ASSERT_TRUE(match.LoadArenaOnEveryGame()) << match.rig.LogOf(0);
    ASSERT_TRUE(match.rig.StepUntil([&] { return match.StartedOnEveryGame(); }, 2000));

    // The actor number is read from the watched player and looked up in the viewing game, because
    // each game has its own copy of that player. The result stays null until the copy, its plate
    // and the plate's text all exist.
    const auto plateColourOn = [&](size_t game, size_t of) {
        const int32_t actor = match.PlayerOf(of).actorNumber;
        return match.rig.On(game, [actor]() -> const PlayerNickNameNameplate* {
            const Player* copy = TorvanePlayerManager::GetPlayerByActorNumber(actor);
            return copy && copy->NickNameNameplate && copy->NickNameNameplate->nameText
                       ? copy->NickNameNameplate.get()
                       : nullptr;
        });
    };
    struct Seen {
        size_t game;
        size_t of;
        bool mate;
    };
    // With games 0 and 2 in one team, only the pairs 0-2 and 2-0 are mates; the four pairs with
    // game 1 are enemies.
    for (const Seen& seen : {Seen{0, 2, true}, Seen{0, 1, false}, Seen{1, 0, false}, Seen{1, 2, false},
                             Seen{2, 0, true}, Seen{2, 1, false}}) {
        // Copies may turn up at different times, so each pair gets its own wait before the plate
        // is dereferenced.
        ASSERT_TRUE(match.rig.StepUntil([&] { return plateColourOn(seen.game, seen.of) != nullptr; }, 600))
            << "game " << seen.game << " has a copy of game " << seen.of;
        match.rig.On(seen.game, [&] {
            // The expected colour comes from the same plate, so the test does not depend on the
            // actual shades.
            const PlayerNickNameNameplate& plate = *plateColourOn(seen.game, seen.of);
            EXPECT_EQ(plate.nameText->color(), seen.mate ? plate.FriendColor : plate.EnemyColor)
                << "game " << seen.game << " sees game " << seen.of;
        });
    }
}

}  // namespace
}  // namespace network_test
