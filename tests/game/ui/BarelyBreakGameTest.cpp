/*
 * Tests the rules of a sliding-tile puzzle without its window: which tiles move, when the grid
 * counts as finished, whether random deals can be solved, and how cells are laid out. Grids are
 * dealt from a row-by-row list in which the highest number, 8 on a 3 by 3 grid, stands for the
 * gap; reading them back gives kGap in that place. For the deals, a search from the solved grid
 * gives the set of arrangements that random ones must belong to.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <deque>
#include <numeric>
#include <set>
#include <utility>
#include <vector>

#include "game/guided/puzzles/BarelyBreakGame.hpp"
#include "tests/support/TestApp.hpp"

namespace {

using Torvane::UI::Windows::Puzzle::BarelyBreak::BarelyBreakGame;
using Torvane::UI::Windows::Puzzle::BarelyBreak::Cell;

BarelyBreakGame Grid(int32_t columns, int32_t rows, std::vector<int32_t> numbers, int* finishes = nullptr) {
    BarelyBreakGame game;
    game.sizeX = columns;
    game.sizeY = rows;
    // The hook holds the pointer and not the game, so it stays valid when the game is returned, as
    // long as the caller's counter lives.
    if (finishes) game.hooks.finishGame = [finishes] { ++*finishes; };
    game.Deal(std::move(numbers));
    return game;
}

// Row by row, the same order in which Deal takes its numbers, so the result can be compared with
// the lists in this file and with the arrangements from Reachable.
std::vector<int32_t> Cells(const BarelyBreakGame& game) {
    std::vector<int32_t> cells;
    for (int32_t y = 0; y < game.sizeY; ++y) {
        for (int32_t x = 0; x < game.sizeX; ++x) cells.push_back(game.NumberAt({x, y}));
    }
    return cells;
}

// Every arrangement the ordered grid reaches by sliding, found breadth first.
std::set<std::vector<int32_t>> Reachable(int32_t columns, int32_t rows) {
    std::vector<int32_t> solved(static_cast<size_t>(columns * rows));
    std::iota(solved.begin(), solved.end(), 0);
    // The gap takes the last place and is stored as kGap, as NumberAt reports it; otherwise no
    // dealt grid would be found in the set.
    solved.back() = BarelyBreakGame::kGap;
    std::set<std::vector<int32_t>> seen{solved};
    std::deque<std::vector<int32_t>> open{solved};
    while (!open.empty()) {
        const std::vector<int32_t> cells = std::move(open.front());
        open.pop_front();
        const auto gap = static_cast<int32_t>(std::find(cells.begin(), cells.end(), BarelyBreakGame::kGap) -
                                              cells.begin());
        // The index turns into column and row: with 3 columns, index 7 gives column 1 and row 2.
        const int32_t gx = gap % columns;
        const int32_t gy = gap / columns;
        for (const auto& [dx, dy] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}}) {
            const int32_t x = gx + dx;
            const int32_t y = gy + dy;
            if (x < 0 || y < 0 || x >= columns || y >= rows) continue;
            std::vector<int32_t> next = cells;
            std::swap(next[static_cast<size_t>(gap)], next[static_cast<size_t>(y * columns + x)]);
            // Marking an arrangement when it is queued keeps it from being queued twice, which
            // also ends the search. Half of all orders can be reached, 360 of 720 for 2 by 3.
            if (seen.insert(next).second) open.push_back(std::move(next));
        }
    }
    return seen;
}

TEST(BarelyBreakGameTest, OnlyTilesBesideTheGapSlideIntoIt) {
    // 0 1 2 / 3 gap 4 / 5 6 7: the gap in the middle.
    BarelyBreakGame game = Grid(3, 3, {0, 1, 2, 3, 8, 4, 5, 6, 7});
    for (const int32_t corner : {0, 2, 5, 7}) EXPECT_FALSE(game.ClickAction(corner)) << corner;
    EXPECT_EQ(game.NumberAt({1, 1}), BarelyBreakGame::kGap);
    for (const int32_t side : {1, 3, 4, 6}) {
        // A successful move shifts the gap, so each side tile gets a new grid. The corner clicks
        // above can share one because refused clicks change nothing.
        BarelyBreakGame fresh = Grid(3, 3, {0, 1, 2, 3, 8, 4, 5, 6, 7});
        // Copied before the click, since afterwards the tile is found in the middle cell.
        const Cell from = *fresh.CellOf(side);
        ASSERT_EQ(fresh.ClickAction(side), (Cell{1, 1})) << side;
        EXPECT_EQ(fresh.NumberAt({1, 1}), side);
        EXPECT_EQ(fresh.NumberAt(from), BarelyBreakGame::kGap);
    }
    // A number that is not on the grid is refused like a tile that cannot move.
    EXPECT_FALSE(game.ClickAction(42));
}

TEST(BarelyBreakGameTest, TheOrderedGridHasItsGapBottomRight) {
    const BarelyBreakGame solved = Grid(3, 3, {0, 1, 2, 3, 4, 5, 6, 7, 8});
    EXPECT_TRUE(solved.IsInOrder());
    // Numbers start at 0 while these labels start at 1, which leaves 0 free to mark the gap.
    std::vector<int32_t> labels;
    for (const int32_t number : Cells(solved))
        labels.push_back(number == BarelyBreakGame::kGap ? 0 : number + 1);
    EXPECT_EQ(labels, (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7, 8, 0}));

    // The same tiles in order with the gap top left; a deal it is, but not a solved one.
    const BarelyBreakGame gapFirst = Grid(3, 3, {8, 0, 1, 2, 3, 4, 5, 6, 7});
    EXPECT_FALSE(gapFirst.IsInOrder());
    // The gap is in the first cell, so the first block is the tile in the second one, number 0.
    EXPECT_EQ(gapFirst.FirstBlock(), Cells(gapFirst)[1]);
}

TEST(BarelyBreakGameTest, TheMoveThatOrdersTheGridFinishesIt) {
    int finishes = 0;
    // 0 1 2 / 3 4 5 / 6 gap 7.
    BarelyBreakGame game = Grid(3, 3, {0, 1, 2, 3, 4, 5, 6, 8, 7}, &finishes);
    ASSERT_TRUE(game.ClickAction(7));
    EXPECT_TRUE(game.IsInOrder());
    EXPECT_EQ(finishes, 1);
    // This click slides 7 back out of place and must not count. The next one restores the order
    // and finishes the game again, which gives 2 in total.
    ASSERT_TRUE(game.ClickAction(7));
    ASSERT_TRUE(game.ClickAction(7));
    EXPECT_EQ(finishes, 2);
}

class BarelyBreakDealTest : public testing_support::AppTest,
                            public ::testing::WithParamInterface<std::pair<int32_t, int32_t>> {};

TEST_P(BarelyBreakDealTest, EveryDealCanBeSolved) {
    const auto [columns, rows] = GetParam();
    // Built once per size, since the search is far dearer than a deal: a 3 by 3 grid has 181,440
    // reachable arrangements.
    const std::set<std::vector<int32_t>> reachable = Reachable(columns, rows);
    BarelyBreakGame game;
    game.sizeX = columns;
    game.sizeY = rows;
    for (int deal = 0; deal < 200; ++deal) {
        // The same game object is dealt again each time, so a deal must fully replace the one
        // before it.
        game.GeneratePuzzle();
        ASSERT_TRUE(reachable.contains(Cells(game))) << "deal " << deal;
        EXPECT_TRUE(game.IsSolvable());
    }
}

// One even and one odd width, because solvability depends on the row of the gap only when the
// width is even.
INSTANTIATE_TEST_SUITE_P(Sizes, BarelyBreakDealTest, ::testing::Values(std::pair{2, 3}, std::pair{3, 3}));

TEST(BarelyBreakGameTest, CellsShareTheFieldInsideItsPadding) {
    BarelyBreakGame game;
    game.sizeX = 2;
    game.sizeY = 3;
    game.margin = {0.1f, 0.2f};
    const engine::Vector2 field{4.4f, 6.4f};
    // Two cells of 2.0 fill 4.0 of the 4.4 width, which leaves 0.2 of padding on each side.
    EXPECT_FLOAT_EQ(game.CellSize(field).x, 2.0f);
    EXPECT_FLOAT_EQ(game.CellSize(field).y, 2.0f);
    EXPECT_FLOAT_EQ(game.CellPosition(field, {1, 2}).x, 2.2f);
    // Rows run downwards, so y is negative: 0.2 of padding plus two rows of 2.0 gives -4.2.
    EXPECT_FLOAT_EQ(game.CellPosition(field, {1, 2}).y, -4.2f);
    // The margin is taken off the cell once per axis: 2.0 - 0.1 = 1.9 here and 2.0 - 0.2 = 1.8
    // below.
    EXPECT_FLOAT_EQ(game.BlockSize(field).x, 1.9f);
    EXPECT_FLOAT_EQ(game.BlockSize(field).y, 1.8f);
}

}  // namespace
