/*
 * Tests the ring puzzle's rules without a window, by calling the game object directly and reading
 * its ring angles. The fixture sets the sound and finish hooks to recorders, so a test can see
 * both what a click changed and what it announced. A ring is upright at angle 0 and turns by
 * quarters, and the puzzle is solved once its rings are all upright.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/audio/Guid.hpp"
#include "engine/math/Random.hpp"
#include "game/guided/puzzles/JigsawGame.hpp"
#include "game/utils/generated/z_SoundConst.hpp"

namespace {

using Torvane::UI::Windows::Puzzle::Jigsaw::JigsawGame;
using Torvane::UI::Windows::Puzzle::Jigsaw::JigsawRing;

// Rings of radius 100, 200 and 300, the centre fixed, recording sounds and finishes.
class JigsawGameTest : public ::testing::Test {
protected:
    JigsawGameTest() {
        // The values are radius, whether the ring can turn, whether it turns clockwise, and the
        // angle. Clicks are tried against the rings in this order, from the smallest radius up.
        game.rings = {{100.0f, false, true, 0.0f}, {200.0f, true, true, 0.0f}, {300.0f, true, false, 0.0f}};
        game.pictureCount = 2;
        game.hooks.playSound = [this](const engine::Guid& sound) { sounds.push_back(sound); };
        game.hooks.finishGame = [this] { ++finishes; };
    }

    JigsawGame game;
    std::vector<engine::Guid> sounds;
    int finishes = 0;
};

TEST_F(JigsawGameTest, RingsNeedTheQuarterTurnsOfTheirStartAndDirection) {
    struct Case {
        bool clockwise;
        float start;
        int turns;
    };
    // A clockwise turn takes 90 degrees off, so 90 needs one turn; the other way goes 90, 180,
    // 270, 0 and needs three. From 180 both need two.
    for (const Case c :
         {Case{true, 90.0f, 1}, Case{false, 90.0f, 3}, Case{true, 180.0f, 2}, Case{false, 180.0f, 2}}) {
        JigsawRing ring{200.0f, true, c.clockwise, c.start};
        int turns = 0;
        while (!ring.IsUpright() && turns < 8) {
            ASSERT_TRUE(ring.Rotate());
            ++turns;
        }
        EXPECT_EQ(turns, c.turns) << c.clockwise << " from " << c.start;
    }
    JigsawRing fixed{100.0f, false, true, 0.0f};
    EXPECT_FALSE(fixed.Rotate());
    EXPECT_TRUE(fixed.IsUpright());
}

TEST_F(JigsawGameTest, AClickTurnsTheFirstRingThatReachesIt) {
    struct Case {
        engine::Vector2 at;
        float middle;
        float outer;
    };
    // 150 passes the centre's 100 and falls to the middle ring, 300 still counts for the outer
    // ring, and 301 misses. The point 50, 50 lies about 71 from the middle, so the fixed centre
    // takes the click and nothing turns.
    for (const Case c : {Case{{150.0f, 0.0f}, 270.0f, 0.0f}, Case{{0.0f, 300.0f}, 0.0f, 90.0f},
                         Case{{301.0f, 0.0f}, 0.0f, 0.0f}, Case{{50.0f, 50.0f}, 0.0f, 0.0f}}) {
        game.rings[1].angle = 0.0f;
        game.rings[2].angle = 0.0f;
        // A solved game ignores clicks, so each case clears the flag.
        game.isComplete = false;
        game.OnPointerClick(c.at);
        EXPECT_EQ(game.rings[1].angle, c.middle) << c.at.x << "," << c.at.y;
        EXPECT_EQ(game.rings[2].angle, c.outer) << c.at.x << "," << c.at.y;
    }
}

TEST_F(JigsawGameTest, TheLastTurnSolvesAndFurtherClicksAreIgnored) {
    // The other rings are upright, so one clockwise quarter from 90 solves the puzzle.
    game.rings[1].angle = 90.0f;
    game.OnPointerClick({150.0f, 0.0f});
    EXPECT_TRUE(game.isComplete);
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(sounds, (std::vector<engine::Guid>{z_SoundConst::Event::Environment_env_puzzlelock_turn,
                                                 z_SoundConst::Event::Environment_env_codelock_success}));
    game.OnPointerClick({150.0f, 0.0f});
    game.OnPointerClick({250.0f, 0.0f});
    EXPECT_EQ(game.rings[1].angle, 0.0f);
    EXPECT_EQ(game.rings[2].angle, 0.0f);
    EXPECT_EQ(finishes, 1);
}

TEST_F(JigsawGameTest, GamepadSelectionSkipsFixedRingsAndStopsAtTheEnds) {
    game.rings.push_back({400.0f, true, true, 0.0f});
    // Now ring 1 has a fixed ring on either side, so neither direction can move the selection.
    game.rings[2].canRotate = false;
    game.selectedRing = 1;
    game.SelectPrevious();  // onto the fixed centre: stays
    EXPECT_EQ(game.selectedRing, 1);
    game.SelectNext();  // onto a fixed ring: stays
    EXPECT_EQ(game.selectedRing, 1);
    game.rings[2].canRotate = true;
    game.SelectNext();
    game.SelectNext();
    game.SelectNext();  // past the last: stays
    EXPECT_EQ(game.selectedRing, 3);
    EXPECT_EQ(std::vector<bool>({game.rings[0].selected, game.rings[1].selected, game.rings[2].selected,
                                 game.rings[3].selected}),
              std::vector<bool>({false, false, false, true}));
    game.rings[3].angle = 90.0f;
    game.isComplete = true;  // the gamepad's turn is not blocked once solved
    game.RotateSelected();
    EXPECT_EQ(game.rings[3].angle, 0.0f);
}

TEST_F(JigsawGameTest, ANewPuzzleTurnsEveryTurningRingAQuarterOrAHalf) {
    // A fixed seed keeps the fifty deals the same from run to run.
    engine::Random random(7);
    for (int deal = 0; deal < 50; ++deal) {
        const int32_t picture = game.GeneratePuzzle(random);
        EXPECT_GE(picture, 0);
        EXPECT_LT(picture, 2);
        EXPECT_FALSE(game.isComplete);
        EXPECT_EQ(game.rings[0].angle, 0.0f);
        for (const size_t ring : {1u, 2u}) {
            EXPECT_TRUE(game.rings[ring].angle == 90.0f || game.rings[ring].angle == 180.0f)
                << game.rings[ring].angle;
        }
    }
    EXPECT_EQ(finishes, 0);
    // With just a fixed, upright centre left there is nothing to turn, so dealing solves the
    // puzzle at once and runs the finish.
    game.rings = {{100.0f, false, true, 0.0f}};
    game.GeneratePuzzle(random);
    EXPECT_TRUE(game.isComplete);
    EXPECT_EQ(finishes, 1);
}

}  // namespace
