/*
 * Moves an object along the corners of a path taken from the navigation grid. SetDestination
 * stores the path and Update walks it frame by frame, with nextCorner_ marking the corner being
 * approached; ResetPath ends the walk on arrival, after a warp or after a failed search. Update
 * does not search again, so later changes to the walkable area do not bend a walk in progress.
 */
#include "engine/physics/NavMeshAgent.hpp"

#include <cmath>

#include "engine/core/App.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/math/Quaternion.hpp"
#include "engine/physics/NavigationGrid.hpp"

namespace engine {
namespace {

// How far from the walkable surface an agent may stand and still count as on it.
float OnAreaTolerance() {
    // With the default settings this is 0.5 + 0.4 = 0.9.
    const NavMeshSettings& s = NavMesh::settings();
    return s.cellSize + s.stepHeight;
}

}  // namespace

void NavMeshAgent::SetSpeed(float speed) {
    // The negated comparison refuses NaN as well; a refused value leaves the old speed in place.
    if (!(speed >= 0.0f) || !std::isfinite(speed)) {
        LogError("A navigation agent's speed must be a finite number of at least 0", this);
        return;
    }
    speed_ = speed;
}

void NavMeshAgent::SetStoppingDistance(float distance) {
    stoppingDistance_ = std::isfinite(distance) && distance > 0.0f ? distance : 0.0f;
}

bool NavMeshAgent::SetDestination(const Vector3& target) {
    destination_ = target;
    NavMeshPath path;
    if (!CalculatePath(target, path)) {
        ResetPath();
        return false;
    }
    path_ = std::move(path);
    // On a path of two or more corners, corner 0 is the start, so walking begins toward corner 1.
    nextCorner_ = 1;
    return true;
}

void NavMeshAgent::ResetPath() {
    path_.ClearCorners();
    nextCorner_ = 0;
}

bool NavMeshAgent::Warp(const Vector3& position) {
    NavMeshHit hit;
    if (!NavMesh::SamplePosition(position, hit, OnAreaTolerance(), NavMesh::AllAreas)) return false;
    transform().SetPosition(hit.position);
    ResetPath();
    return true;
}

bool NavMeshAgent::isOnNavMesh() const {
    if (!isActiveAndEnabled()) return false;
    NavMeshHit hit;
    return NavMesh::SamplePosition(transform().position(), hit, OnAreaTolerance(), NavMesh::AllAreas);
}

bool NavMeshAgent::CalculatePath(const Vector3& target, NavMeshPath& path) const {
    return NavMesh::CalculatePath(transform().position(), target, NavMesh::AllAreas, path);
}

void NavMeshAgent::Update() {
    if (isStopped_ || !hasPath()) return;
    const auto& corners = path_.corners();
    Vector3 position = transform().position();
    // The stopping distance is measured straight to the last corner, not along the remaining path.
    if (glm::distance(position, corners.back()) <= stoppingDistance_ || nextCorner_ >= corners.size()) {
        ResetPath();
        return;
    }
    float step = speed_ * App::Current().time().deltaTime();
    Vector3 heading{0.0f};
    // What is left of a step after reaching a corner carries into the next leg: with a step of 0.5
    // and a corner 0.2 away, 0.3 goes toward the following corner.
    while (step > 0.0f && nextCorner_ < corners.size()) {
        const Vector3 toCorner = corners[nextCorner_] - position;
        const float distance = glm::length(toCorner);
        // A corner at the current position would divide by zero, so the heading of the leg before
        // it is kept.
        if (distance > 1e-6f) heading = toCorner / distance;
        if (distance > step) {
            position += heading * step;
            break;
        }
        position = corners[nextCorner_++];
        step -= distance;
    }
    const float stopAt = stoppingDistance_;
    const bool arrived = nextCorner_ >= corners.size() || glm::distance(position, corners.back()) <= stopAt;
    transform().SetPosition(position);
    // Only the horizontal part of the heading turns the object, so slopes do not tilt it, and a
    // purely vertical or missing heading leaves the rotation alone.
    const Vector3 flat{heading.x, 0.0f, heading.z};
    if (glm::length(flat) > 1e-6f) transform().SetRotation(LookRotation(glm::normalize(flat)));
    if (arrived) ResetPath();
}

}  // namespace engine
