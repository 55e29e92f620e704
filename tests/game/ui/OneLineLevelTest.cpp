/*
 * Plays a puzzle in which every line must be traced in one stroke, by sending point clicks to a
 * level and reading its points and lines back. Drawing() builds the line list and the matching
 * neighbour lists, and Validate() is expected to accept them only when the two agree. Play() swaps
 * in a new level, resets the recorders and starts the game, so a test may call it several times.
 * Sounds and wins reach the fixture through the level's hooks.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/Guid.hpp"
#include "game/guided/puzzles/OneLineLevel.hpp"
#include "game/utils/generated/z_SoundConst.hpp"

namespace {

using Torvane::UI::Windows::Puzzle::OneLine::LineEdge;
using Torvane::UI::Windows::Puzzle::OneLine::OneLineLevel;
using Torvane::UI::Windows::Puzzle::OneLine::PointVertex;
using Status = PointVertex::PointVertexStatus;

// A level from its lines, each point listing the points its lines join.
OneLineLevel Drawing(size_t pointCount, const std::vector<std::pair<size_t, size_t>>& joins) {
    OneLineLevel level;
    level.points.resize(pointCount);
    // A join is entered on both of its ends, so a point's neighbour count equals the number of its
    // lines.
    for (const auto& [a, b] : joins) {
        level.lines.push_back({a, b});
        level.points[a].neighborhoods.push_back(b);
        level.points[b].neighborhoods.push_back(a);
    }
    return level;
}

// A square 0-1-2-3 with the diagonal 0-2: points 0 and 2 have three lines.
const std::vector<std::pair<size_t, size_t>> kHouse{{0, 1}, {1, 2}, {2, 3}, {3, 0}, {0, 2}};
// Two triangles sharing point 0: every point has an even count.
const std::vector<std::pair<size_t, size_t>> kBowTie{{0, 1}, {1, 2}, {2, 0}, {0, 3}, {3, 4}, {4, 0}};

class OneLineLevelTest : public ::testing::Test {
protected:
    void Play(std::vector<std::pair<size_t, size_t>> joins, size_t pointCount) {
        level = Drawing(pointCount, joins);
        sounds.clear();
        finishes = 0;
        ASSERT_EQ(level.Validate(), std::nullopt);
        // Assigning a new level above replaces the old one's hooks, so they are set again on each
        // Play, and before NewGame so that nothing it reports is missed.
        level.hooks.playSound = [this](const engine::Guid& sound) { sounds.push_back(sound); };
        level.hooks.finishGame = [this] { ++finishes; };
        level.NewGame();
    }

    void Click(const std::vector<size_t>& points) {
        for (const size_t point : points) level.OnClick(point);
    }

    size_t Traced() const {
        size_t traced = 0;
        for (const LineEdge& line : level.lines) traced += line.IsHighlighted ? 1 : 0;
        return traced;
    }

    OneLineLevel level;
    std::vector<engine::Guid> sounds;
    int finishes = 0;
};

TEST_F(OneLineLevelTest, ASecondClickOnTheFirstPointUndoesIt) {
    Play(kHouse, 4);
    // Being selected is not the start of a stroke: the first click, here on point 1, sets the
    // current point, and undoing it leaves none.
    EXPECT_TRUE(level.points[0].selected);
    level.OnClick(1);
    EXPECT_EQ(level.curSelectedPoint, 1u);
    EXPECT_EQ(level.points[1].Status, Status::Success);
    level.OnClick(1);
    EXPECT_EQ(level.curSelectedPoint, std::nullopt);
    EXPECT_EQ(level.points[1].Status, Status::Normal);
    EXPECT_EQ(level.UndoCount(), 0u);
    level.UndoMove();  // nothing to undo
    EXPECT_EQ(level.curSelectedPoint, std::nullopt);
    // Two clicks and one empty undo give two sounds in all.
    EXPECT_EQ(sounds.size(), 2u);
}

TEST_F(OneLineLevelTest, WalkingBackUntracesEachLine) {
    Play(kHouse, 4);
    Click({0, 1, 2, 3});
    EXPECT_EQ(Traced(), 3u);
    for (const size_t expected : {2u, 1u, 0u}) {
        // The end has to be read before the click, because the click moves the current point back
        // to the previous one.
        const size_t end = *level.curSelectedPoint;
        level.OnClick(end);
        EXPECT_EQ(level.points[end].Status, Status::Normal);
        EXPECT_EQ(level.curSelectedPoint, expected);
    }
    EXPECT_EQ(Traced(), 0u);
    for (size_t i = 0; i < level.points.size(); ++i) {
        // The counts must return to the full number of joins: 3 for points 0 and 2, and 2 for
        // points 1 and 3.
        EXPECT_EQ(level.points[i].countDegrees, static_cast<int32_t>(level.points[i].neighborhoods.size()))
            << i;
    }
}

TEST_F(OneLineLevelTest, UnjoinedOrTracedLinesAreIgnored) {
    Play(kHouse, 4);
    // The refused click leaves 1 as the current point, so the next pair of clicks goes on from
    // there: 1-2 is traced and the way back to 1 is refused.
    Click({1, 3});  // 1 and 3 share no line
    EXPECT_EQ(level.curSelectedPoint, 1u);
    Click({2, 1});  // 2-1 is already traced
    EXPECT_EQ(level.curSelectedPoint, 2u);
    EXPECT_EQ(Traced(), 1u);
}

TEST_F(OneLineLevelTest, AnEvenDrawingIsWonFromAnyPoint) {
    // Seven clicks trace six lines, since the first click only sets the start. With even counts
    // everywhere, each stroke ends where it began.
    const std::vector<std::vector<size_t>> strokes{{0, 1, 2, 0, 3, 4, 0},
                                                   {1, 2, 0, 3, 4, 0, 1},
                                                   {2, 0, 3, 4, 0, 1, 2},
                                                   {3, 4, 0, 1, 2, 0, 3},
                                                   {4, 0, 1, 2, 0, 3, 4}};
    for (const std::vector<size_t>& stroke : strokes) {
        Play(kBowTie, 5);
        Click(stroke);
        EXPECT_EQ(finishes, 1) << "from " << stroke.front();
        EXPECT_EQ(sounds.back(), z_SoundConst::Event::Environment_env_codelock_success);
        EXPECT_EQ(level.points[stroke.back()].Status, Status::Success);
        EXPECT_FALSE(level.IsBlinking());
    }
}

TEST_F(OneLineLevelTest, TwoOddPointsWinOnlyFromOneOfThem) {
    Play(kHouse, 4);
    // The stroke uses all five lines, starting at one odd point, 0, and ending at the other, 2.
    Click({0, 1, 2, 3, 0, 2});
    EXPECT_EQ(finishes, 1);
    Play(kHouse, 4);
    // The last click reaches 2 over 0-2 after 1-2 and 2-3 are used, so none of its three lines is
    // left to leave by.
    Click({1, 2, 3, 0, 2});  // from an even point the stroke runs dry at 2 with 0-1 left
    EXPECT_EQ(finishes, 0);
    EXPECT_TRUE(level.IsBlinking());
}

TEST_F(OneLineLevelTest, ADeadEndBlinksThenStartsAFreshGame) {
    Play(kHouse, 4);
    Click({1, 2, 3, 0, 2});
    EXPECT_EQ(level.points[2].Status, Status::Error);
    EXPECT_EQ(sounds.back(), z_SoundConst::Event::Environment_env_codelock_fail);
    // The points shown solved when it stuck (1, 3 and 0) blink: error on the even steps.
    for (int step = 1; step < OneLineLevel::kBlinkSteps; ++step) {
        level.Update(OneLineLevel::kBlinkStep);
        // The last update ends the blinking and starts the new game, so the checks of the blink
        // pattern below hold only for the steps before it. Step 1 expects Normal, step 2 Error,
        // and the four traced lines stay until the restart.
        if (step == OneLineLevel::kBlinkSteps - 1) break;
        const Status expected = step % 2 == 0 ? Status::Error : Status::Normal;
        for (const size_t point : {0u, 1u, 3u}) EXPECT_EQ(level.points[point].Status, expected) << step;
        EXPECT_EQ(Traced(), 4u);
    }
    EXPECT_FALSE(level.IsBlinking());
    EXPECT_EQ(level.curSelectedPoint, std::nullopt);
    EXPECT_EQ(Traced(), 0u);
    for (const PointVertex& point : level.points) EXPECT_EQ(point.Status, Status::Normal);
    EXPECT_TRUE(level.points[0].selected);
    EXPECT_EQ(finishes, 0);
}

TEST(OneLineLevelRulesTest, LevelsBreakingTheDrawingRulesAreRefused) {
    struct Case {
        const char* name;
        OneLineLevel level;
        const char* error;
    };
    OneLineLevel selfLine = Drawing(2, {{0, 1}});
    selfLine.lines.push_back({1, 1});
    // The reversed order of the ends still names the same pair of points.
    OneLineLevel twice = Drawing(2, {{0, 1}, {1, 0}});
    OneLineLevel missing = Drawing(3, {{0, 1}, {1, 2}});
    missing.points[2].neighborhoods.clear();
    OneLineLevel extra = Drawing(3, {{0, 1}});
    extra.points[2].neighborhoods.push_back(0);
    OneLineLevel outside = Drawing(2, {{0, 1}});
    outside.lines.push_back({0, 5});
    const std::vector<Case> cases{{"self", selfLine, "line 1 joins a point to itself"},
                                  {"twice", twice, "line 1 joins a pair of points already joined"},
                                  {"missing", missing, "point 2 lists neighbours its lines do not join"},
                                  {"extra", extra, "point 2 lists neighbours its lines do not join"},
                                  {"outside", outside, "line 1 ends outside the points"}};
    for (const Case& c : cases) EXPECT_EQ(c.level.Validate(), std::optional<std::string>(c.error)) << c.name;
    EXPECT_EQ(Drawing(5, kBowTie).Validate(), std::nullopt);
}

}  // namespace
