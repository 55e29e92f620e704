#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/guided/puzzles/PuzzleHooks.hpp"

namespace Torvane::UI::Windows::Puzzle::OneLine {

// A point of the drawing, joined to its neighbours by lines; its degree counts the lines at it not
// yet traced.
struct PointVertex {
    enum class PointVertexStatus : int32_t { Normal = 0, Success = 1, Error = 2 };

    std::vector<size_t> neighborhoods;
    int32_t countDegrees = 0;
    PointVertexStatus Status = PointVertexStatus::Normal;
    bool selected = false;

    void Init();
};

struct LineEdge {
    size_t _point1 = 0;
    size_t _point2 = 0;
    bool IsHighlighted = false;

    bool Joins(size_t a, size_t b) const;
};

// One drawing to trace in a single stroke without tracing a line twice.
class OneLineLevel {
public:
    struct UndoData {
        std::optional<size_t> beginPoint;
        int32_t countDegreeBegin = 0;
        size_t endPoint = 0;
        int32_t countDegreeEnd = 0;
        std::optional<size_t> line;
    };

    // The blink of a stuck stroke: ten steps 0.2 s apart, from error to normal and back.
    static constexpr int32_t kBlinkSteps = 10;
    static constexpr float kBlinkStep = 0.2f;

    std::vector<PointVertex> points;
    std::vector<LineEdge> lines;
    std::optional<size_t> curSelectedPoint;
    PuzzleHooks hooks;

    // Why the drawing cannot be played (a line to itself or out of range, two lines on one pair,
    // neighbour lists not matching the lines), or nothing when it can.
    std::optional<std::string> Validate() const;

    void NewGame();
    void SetSelectedIndex(size_t index);
    void OnClick(size_t point);
    void UndoMove();
    std::optional<size_t> FindLine(size_t a, size_t b) const;
    bool IsCompleteGame() const;
    void GameOver(size_t point);
    // Runs the blinks; the last step of one starts a new game.
    void Update(float deltaTime);

    bool IsBlinking() const { return !_blinks.empty(); }
    size_t UndoCount() const { return undoOperations.size(); }

private:
    struct Blink {
        std::vector<size_t> points;
        float elapsed = 0.0f;
        int32_t nextStep = 0;
    };

    void RunBlinkSteps(Blink& blink);

    std::vector<UndoData> undoOperations;
    std::vector<Blink> _blinks;
};

}  // namespace Torvane::UI::Windows::Puzzle::OneLine
