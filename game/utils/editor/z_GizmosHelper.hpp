#pragma once

#include <functional>
#include <vector>

#include "engine/math/Color.hpp"
#include "engine/math/Vector.hpp"
#include "engine/tasks/Routine.hpp"
#include "game/utils/singletons/z_SimpleSingleton.hpp"

// A queue of debug shapes for the editor's scene view. The editor's gizmo pass runs the queued
// actions once and empties the queue; without an editor the queue is emptied at each frame's
// end and its actions are not run.
class z_GizmosHelper : public z_SimpleSingleton<z_GizmosHelper> {
public:
    // One shape as the gizmo pass drew it.
    struct Shape {
        enum class Kind { Cube, Sphere, Ray, Line, WireCube };
        Kind kind;
        engine::Color color;
        engine::Vector3 a;
        engine::Vector3 b;
    };

    std::vector<std::function<void()>> callbacks;
    // What the last gizmo pass drew.
    std::vector<Shape> drawn;

    void DrawGizmos(std::function<void()> callback) { callbacks.push_back(std::move(callback)); }
    // The editor's pass: every action in queue order, a failing one skipped, then the queue empties.
    void OnDrawGizmos();

    // Shortcuts that queue one action on the instance; their arguments are taken now.
    static void SetColor(const engine::Color& color);
    static void DrawCube(const engine::Vector3& position, const engine::Vector3& size);
    static void DrawSphere(const engine::Vector3& position, float radius);
    static void DrawRay(const engine::Vector3& position, const engine::Vector3& direction);
    static void DrawLine(const engine::Vector3& start, const engine::Vector3& end);
    static void DrawWireCube(const engine::Vector3& position, const engine::Vector3& size);

protected:
    void OnEnable() override { StartRoutine(EmptyAtFrameEnds()); }

private:
    static void Queue(Shape::Kind kind, const engine::Vector3& a, const engine::Vector3& b);
    engine::Routine EmptyAtFrameEnds();

    engine::Color color_{1.0f, 1.0f, 1.0f, 1.0f};
};
