#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/math/Vector.hpp"
#include "game/guided/puzzles/PuzzleHooks.hpp"

namespace Torvane::UI::Windows::Puzzle::BarelyBreak {

// A cell of the grid: column from the left, row from the top.
struct Cell {
    int32_t x = 0;
    int32_t y = 0;
    bool operator==(const Cell&) const = default;
};

// The sliding-number grid: tiles numbered from 0 and one gap; solved when they read in order with
// the gap in the bottom-right cell.
class BarelyBreakGame {
public:
    static constexpr int32_t kGap = -1;

    int32_t sizeX = 2;
    int32_t sizeY = 3;
    engine::Vector2 padding{0.2f, 0.2f};
    engine::Vector2 margin{0.0f, 0.0f};
    PuzzleHooks hooks;

    // A new shuffled deal, made solvable.
    void GeneratePuzzle();
    // Lays out `numbers` (0 .. N - 1 in reading order, N - 1 the gap); an unsolvable deal swaps the
    // numbers of its first two tiles.
    void Deal(std::vector<int32_t> numbers);

    // A press on the tile with `number`: it slides into a gap beside, above or below it.
    std::optional<Cell> ClickAction(int32_t number);

    int32_t NumberAt(Cell cell) const;
    std::optional<Cell> CellOf(int32_t number) const;
    // The first tile in reading order, the one that takes the focus.
    int32_t FirstBlock() const;
    bool IsInOrder() const;
    // The standard test for the grid's width.
    bool IsSolvable() const;

    // Cell geometry over a field of `fieldSize`: one cell's size, a cell's anchored position and a
    // tile's size.
    engine::Vector2 CellSize(engine::Vector2 fieldSize) const;
    engine::Vector2 CellPosition(engine::Vector2 fieldSize, Cell cell) const;
    engine::Vector2 BlockSize(engine::Vector2 fieldSize) const;

private:
    size_t IndexOf(Cell cell) const;

    std::vector<int32_t> _gamefield;  // rows from the top, left to right
};

}  // namespace Torvane::UI::Windows::Puzzle::BarelyBreak
