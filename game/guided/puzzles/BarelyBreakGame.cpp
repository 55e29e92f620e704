/*
 * Deals, plays and checks a sliding puzzle kept row by row in one vector, with `kGap` in the empty
 * cell and tiles numbered from 0. A shuffle goes through `Deal`, which repairs an order that
 * cannot be solved; `ClickAction` then slides tiles and reports the finished order through
 * `hooks`. The layout methods read only the grid size and spacing, not the tiles.
 */
#include "game/guided/puzzles/BarelyBreakGame.hpp"

#include <algorithm>
#include <array>
#include <numeric>
#include <utility>

#include "game/utils/collections/z_ArrayExtension.hpp"
#include "game/utils/generated/z_SoundConst.hpp"

namespace Torvane::UI::Windows::Puzzle::BarelyBreak {

void BarelyBreakGame::GeneratePuzzle() {
    std::vector<int32_t> numbers(static_cast<size_t>(std::max(sizeX * sizeY, 0)));
    std::iota(numbers.begin(), numbers.end(), 0);
    z_ArrayExtension::Shuffle(numbers);
    Deal(std::move(numbers));
}

void BarelyBreakGame::Deal(std::vector<int32_t> numbers) {
    // The highest number becomes the gap: in a 4 by 4 deal of 0 to 15, that is 15.
    const auto gap = static_cast<int32_t>(numbers.size()) - 1;
    for (int32_t& number : numbers) {
        if (number == gap) number = kGap;
    }
    _gamefield = std::move(numbers);
    if (IsSolvable()) return;
    std::vector<int32_t*> tiles;
    for (int32_t& number : _gamefield) {
        if (number != kGap) tiles.push_back(&number);
    }
    // The first two tiles are neighbours once the gap is left out, so swapping them changes the
    // inversion count by exactly one. The gap stays put, so the parity flips and `IsSolvable` now
    // accepts the deal.
    if (tiles.size() >= 2) std::swap(*tiles[0], *tiles[1]);
}

std::optional<Cell> BarelyBreakGame::ClickAction(int32_t number) {
    const std::optional<Cell> from = CellOf(number);
    if (!from) return std::nullopt;
    constexpr std::array<Cell, 4> kSides{{{-1, 0}, {1, 0}, {0, -1}, {0, 1}}};
    for (const Cell side : kSides) {
        const Cell to{from->x + side.x, from->y + side.y};
        // The bounds come first because `IndexOf` does not check the column: on a grid 4 wide, (4,
        // 0) gives index 4, which is really cell (0, 1).
        if (to.x < 0 || to.y < 0 || to.x >= sizeX || to.y >= sizeY) continue;
        if (NumberAt(to) != kGap) continue;
        std::swap(_gamefield[IndexOf(*from)], _gamefield[IndexOf(to)]);
        hooks.Play(z_SoundConst::Event::Environment_env_slidelock_slide);
        if (IsInOrder()) {
            hooks.Play(z_SoundConst::Event::Environment_env_codelock_success);
            hooks.Finish();
        }
        return to;
    }
    return std::nullopt;
}

int32_t BarelyBreakGame::NumberAt(Cell cell) const {
    return _gamefield.at(IndexOf(cell));
}

std::optional<Cell> BarelyBreakGame::CellOf(int32_t number) const {
    if (number == kGap) return std::nullopt;
    const auto found = std::ranges::find(_gamefield, number);
    // The width test guards the division below, where index 6 on a grid 4 wide becomes column 2,
    // row 1.
    if (found == _gamefield.end() || sizeX <= 0) return std::nullopt;
    const auto index = static_cast<int32_t>(found - _gamefield.begin());
    return Cell{index % sizeX, index / sizeX};
}

int32_t BarelyBreakGame::FirstBlock() const {
    const auto found = std::ranges::find_if(_gamefield, [](int32_t number) { return number != kGap; });
    return found == _gamefield.end() ? kGap : *found;
}

bool BarelyBreakGame::IsInOrder() const {
    if (_gamefield.empty() || _gamefield.back() != kGap) return false;
    for (size_t i = 0; i + 1 < _gamefield.size(); ++i) {
        if (_gamefield[i] != static_cast<int32_t>(i)) return false;
    }
    return true;
}

bool BarelyBreakGame::IsSolvable() const {
    int32_t inversions = 0;
    int32_t gapRow = 0;
    for (size_t i = 0; i < _gamefield.size(); ++i) {
        if (_gamefield[i] == kGap) {
            gapRow = static_cast<int32_t>(i) / std::max(sizeX, 1);
            continue;
        }
        for (size_t j = i + 1; j < _gamefield.size(); ++j) {
            if (_gamefield[j] != kGap && _gamefield[j] < _gamefield[i]) ++inversions;
        }
    }
    // A sideways move keeps the tile order, and a vertical one carries a tile past `sizeX - 1`
    // others. With an odd width that keeps the inversion parity. With an even width it flips
    // together with the gap's row, so their sum keeps its parity. A solved 4 by 4 has 0 inversions
    // and its gap in row 1 from the bottom: the sum is odd, as every solvable deal's must be.
    if (sizeX % 2 != 0) return inversions % 2 == 0;
    const int32_t gapRowFromBottom = sizeY - gapRow;
    return (inversions + gapRowFromBottom) % 2 != 0;
}

engine::Vector2 BarelyBreakGame::CellSize(engine::Vector2 fieldSize) const {
    return {(fieldSize.x - 2.0f * padding.x) / static_cast<float>(std::max(sizeX, 1)),
            (fieldSize.y - 2.0f * padding.y) / static_cast<float>(std::max(sizeY, 1))};
}

// A field 420 by 420 with padding 10 and 4 by 4 cells has cells of 100, so cell (2, 1) lies at
// (210, -110). Rows count downwards, hence the negative y.
engine::Vector2 BarelyBreakGame::CellPosition(engine::Vector2 fieldSize, Cell cell) const {
    const engine::Vector2 size = CellSize(fieldSize);
    return {size.x * static_cast<float>(cell.x) + padding.x,
            -size.y * static_cast<float>(cell.y) - padding.y};
}

engine::Vector2 BarelyBreakGame::BlockSize(engine::Vector2 fieldSize) const {
    const engine::Vector2 size = CellSize(fieldSize);
    return {size.x - margin.x, size.y - margin.y};
}

size_t BarelyBreakGame::IndexOf(Cell cell) const {
    return static_cast<size_t>(cell.y * sizeX + cell.x);
}

}  // namespace Torvane::UI::Windows::Puzzle::BarelyBreak
