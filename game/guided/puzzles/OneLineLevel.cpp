/*
 * Plays one drawing that must be traced in a single stroke. NewGame resets the points' degrees
 * from their neighbour lists; OnClick then extends the stroke along an untraced line, lowers the
 * degree at both ends and decides between going on, a win and a dead end. Each accepted step
 * leaves an undo record holding the state before it. A dead end queues a blink, which Update
 * advances until it starts the game afresh. The degrees agree with the lines only for a drawing
 * that passes Validate.
 */
#include "game/guided/puzzles/OneLineLevel.hpp"

#include <algorithm>
#include <utility>

#include "game/utils/generated/z_SoundConst.hpp"

namespace Torvane::UI::Windows::Puzzle::OneLine {

using Status = PointVertex::PointVertexStatus;

void PointVertex::Init() {
    countDegrees = static_cast<int32_t>(neighborhoods.size());
    Status = Status::Normal;
}

// Lines have no direction, so the stroke may run along one from either end.
bool LineEdge::Joins(size_t a, size_t b) const {
    return (_point1 == a && _point2 == b) || (_point1 == b && _point2 == a);
}

std::optional<std::string> OneLineLevel::Validate() const {
    std::vector<std::vector<size_t>> expected(points.size());
    for (size_t i = 0; i < lines.size(); ++i) {
        const LineEdge& line = lines[i];
        if (line._point1 >= points.size() || line._point2 >= points.size())
            return "line " + std::to_string(i) + " ends outside the points";
        if (line._point1 == line._point2) return "line " + std::to_string(i) + " joins a point to itself";
        // FindLine returns the lowest matching index, so a result other than i means that an
        // earlier line already joins this pair, in either direction.
        if (FindLine(line._point1, line._point2) != i)
            return "line " + std::to_string(i) + " joins a pair of points already joined";
        expected[line._point1].push_back(line._point2);
        expected[line._point2].push_back(line._point1);
    }
    for (size_t i = 0; i < points.size(); ++i) {
        std::vector<size_t> listed = points[i].neighborhoods;
        // Both lists are sorted before comparing, so a point may list its neighbours in any order,
        // but a missing, extra or repeated one is still reported.
        std::ranges::sort(listed);
        std::ranges::sort(expected[i]);
        if (listed != expected[i])
            return "point " + std::to_string(i) + " lists neighbours its lines do not join";
    }
    return std::nullopt;
}

void OneLineLevel::NewGame() {
    curSelectedPoint.reset();
    undoOperations.clear();
    _blinks.clear();
    for (LineEdge& line : lines) line.IsHighlighted = false;
    for (PointVertex& point : points) point.Init();
    if (!points.empty()) SetSelectedIndex(0);
}

// Exactly one point ends up selected, or none when the index is out of range.
void OneLineLevel::SetSelectedIndex(size_t index) {
    for (size_t i = 0; i < points.size(); ++i) points[i].selected = i == index;
}

void OneLineLevel::OnClick(size_t point) {
    hooks.Play(z_SoundConst::Event::Environment_env_linelock_pick);
    if (point >= points.size()) return;
    PointVertex& end = points[point];
    if (!curSelectedPoint) {
        end.Status = Status::Success;
        // The first point uses up no line: its record has neither a begin point nor a line, so
        // undoing it takes the level back to having no stroke.
        undoOperations.push_back({std::nullopt, 0, point, end.countDegrees, std::nullopt});
        curSelectedPoint = point;
        return;
    }
    // Pressing the stroke's current end takes back the last step. It also means that begin and end
    // below are two different points.
    if (*curSelectedPoint == point) {
        UndoMove();
        return;
    }
    const std::optional<size_t> line = FindLine(*curSelectedPoint, point);
    if (!line || lines[*line].IsHighlighted) return;
    PointVertex& begin = points[*curSelectedPoint];
    // The degrees are recorded before they are lowered, because UndoMove writes these values back
    // as they are.
    undoOperations.push_back({*curSelectedPoint, begin.countDegrees, point, end.countDegrees, line});
    lines[*line].IsHighlighted = true;
    begin.countDegrees = std::max(begin.countDegrees - 1, 0);
    // The arriving line uses one degree, so 2 or more means that a line is left to go on by. On a
    // path A-B-C (degrees 1, 2, 1) started at A, B is reached with 2 and the stroke goes on; C is
    // reached with 1, all degrees are then 0 and the game is won. Started at B, it gets stuck at A
    // while C still has 1.
    const bool linesLeft = end.countDegrees >= 2;
    end.countDegrees = std::max(end.countDegrees - 1, 0);
    if (linesLeft) {
        end.Status = Status::Success;
    } else if (IsCompleteGame()) {
        hooks.Play(z_SoundConst::Event::Environment_env_codelock_success);
        end.Status = Status::Success;
        hooks.Finish();
    } else {
        GameOver(point);
    }
    curSelectedPoint = point;
}

void OneLineLevel::UndoMove() {
    if (undoOperations.empty()) return;
    // Taken as a copy, since a reference to the last element would dangle after pop_back.
    const UndoData move = undoOperations.back();
    undoOperations.pop_back();
    if (move.line) lines[*move.line].IsHighlighted = false;
    if (move.beginPoint) points[*move.beginPoint].countDegrees = move.countDegreeBegin;
    points[move.endPoint].countDegrees = move.countDegreeEnd;
    points[move.endPoint].Status = Status::Normal;
    curSelectedPoint = move.beginPoint;
}

std::optional<size_t> OneLineLevel::FindLine(size_t a, size_t b) const {
    const auto found = std::ranges::find_if(lines, [&](const LineEdge& line) { return line.Joins(a, b); });
    if (found == lines.end()) return std::nullopt;
    return static_cast<size_t>(found - lines.begin());
}

bool OneLineLevel::IsCompleteGame() const {
    return std::ranges::all_of(points, [](const PointVertex& point) { return point.countDegrees == 0; });
}

void OneLineLevel::GameOver(size_t point) {
    // The dead end is marked before the successful points are collected, so it is left out of the
    // blink and keeps its error state while the others flash.
    points[point].Status = Status::Error;
    Blink blink;
    for (size_t i = 0; i < points.size(); ++i) {
        if (points[i].Status == Status::Success) blink.points.push_back(i);
    }
    hooks.Play(z_SoundConst::Event::Environment_env_codelock_fail);
    // Step 0 is due at time 0, so running the steps here shows the error at once instead of on the
    // next Update.
    RunBlinkSteps(blink);
    _blinks.push_back(std::move(blink));
}

void OneLineLevel::Update(float deltaTime) {
    for (Blink& blink : _blinks) {
        blink.elapsed += deltaTime;
        RunBlinkSteps(blink);
    }
    // Tested after the loop because NewGame clears _blinks, which would invalidate the iteration.
    if (std::ranges::any_of(_blinks, [](const Blink& blink) { return blink.nextStep >= kBlinkSteps; }))
        NewGame();
}

void OneLineLevel::RunBlinkSteps(Blink& blink) {
    // Step k is due at 0.2 * k seconds, and the small tolerance absorbs rounding in the summed
    // frame times. A long frame catches up: with 0.5 s elapsed, steps 0, 1 and 2 run in one call.
    // Even steps show the error and odd ones normal, so step 9, at 1.8 s, ends on normal.
    while (blink.nextStep < kBlinkSteps &&
           blink.elapsed + 1e-4f >= kBlinkStep * static_cast<float>(blink.nextStep)) {
        const Status status = blink.nextStep % 2 == 0 ? Status::Error : Status::Normal;
        for (const size_t i : blink.points) points[i].Status = status;
        ++blink.nextStep;
    }
}

}  // namespace Torvane::UI::Windows::Puzzle::OneLine
