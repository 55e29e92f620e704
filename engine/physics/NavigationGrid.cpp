/*
 * Builds a height grid over the static ground and answers nearest-point and path queries on it.
 * Sample and FindPath first call EnsureBuilt, which rebuilds when the physics world's static
 * version differs from the one last built, and then snap their points to walkable cells through
 * NearestCell. FindPath runs A* over the cells and thins the result to corners. Cells are numbered
 * row by row as z * columns_ + x, and heights_ and walkable_ share that index. Most cell helpers
 * do not check it, so they need a valid cell of a grid that is not empty.
 */
#include "engine/physics/NavigationGrid.hpp"

#include <algorithm>
#include <cmath>
#include <queue>

#include "engine/core/App.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/NavMeshAgent.hpp"
#include "engine/physics/PhysicsWorld.hpp"

namespace engine {
namespace {

// Compared with the y of a surface normal; for a unit normal, 0.7 admits slopes up to about 45
// degrees.
constexpr float kWalkableNormalY = 0.7f;

// Leaves out triggers and whatever belongs to a controller, a rigidbody or an agent, so that an
// agent, for one, does not block the cells it stands on.
bool Obstacle(const Collider& collider) {
    return !collider.isTrigger() && !collider.isController() && !collider.attachedRigidbody() &&
           !collider.GetComponentInParent<NavMeshAgent>(true);
}

}  // namespace

NavigationGrid& NavigationGrid::Current() {
    return AppStatic<NavigationGrid>::Get();
}

void NavigationGrid::SetSettings(const NavMeshSettings& settings) {
    // The negated comparison refuses a NaN cell size too. An agent taller than a step keeps
    // roomHalf in Build above zero.
    if (!(settings.cellSize > 0.0f) || settings.agentHeight <= settings.stepHeight ||
        settings.agentRadius < 0.0f || settings.maxCells <= 0) {
        LogError("Navigation settings need a positive cell size and an agent taller than a step");
        return;
    }
    settings_ = settings;
    // Zero stands for no build, so any nonzero static version brings a rebuild under the new
    // settings at the next query.
    builtVersion_ = 0;
}

// Ground is an obstacle that is also on a walkable layer; obstacles on other layers carry no cells
// but still block them.
bool NavigationGrid::Ground(const Collider& collider) const {
    return Obstacle(collider) && LayerMask(settings_.walkableLayers).Contains(collider.gameObject().layer());
}

void NavigationGrid::EnsureBuilt() {
    const uint64_t version = PhysicsWorld::Current().staticVersion();
    if (version == builtVersion_) return;
    Build();
    // The version is read again after building, so a change counted during Build does not cause a
    // second build.
    builtVersion_ = PhysicsWorld::Current().staticVersion();
}

void NavigationGrid::Build() {
    PhysicsWorld& world = PhysicsWorld::Current();
    // Emptied first, so that the early returns below leave a grid without columns, in which
    // NearestCell finds nothing. EnsureBuilt records the version even then, so a failed build is
    // not repeated on every query.
    columns_ = rows_ = 0;
    heights_.clear();
    walkable_.clear();
    Bounds area;
    bool any = false;
    world.ForEachCollider([&](Collider& collider) {
        if (!Ground(collider)) return;
        if (any) {
            area.Encapsulate(collider.bounds());
        } else {
            // The first ground collider sets the area outright, so the default value of Bounds
            // does not stretch it.
            area = collider.bounds();
            any = true;
        }
    });
    if (!any) return;
    const float cell = settings_.cellSize;
    // Kept as doubles, so that a huge area does not overflow an int before the product is compared
    // with maxCells.
    const double columns = std::ceil(area.size().x / cell), rows = std::ceil(area.size().z / cell);
    if (columns * rows > settings_.maxCells) {
        LogError("The walkable area is too large for navigation cells of " + std::to_string(cell) + " m");
        return;
    }
    // Ground with no extent along an axis still gets one column or row.
    columns_ = std::max(1, static_cast<int>(columns));
    rows_ = std::max(1, static_cast<int>(rows));
    origin_ = area.min();
    heights_.assign(static_cast<size_t>(columns_ * rows_), 0.0f);
    walkable_.assign(heights_.size(), 0);

    // The ray starts above the highest ground and ends 1 below the lowest. For ground from y 0 to
    // 10 and an agent height of 1.5, top is 12.5 and depth 13.5, so the ray ends at -1.
    const float top = area.max().y + settings_.agentHeight + 1.0f;
    const float depth = area.size().y + settings_.agentHeight + 2.0f;
    const float roomHalf = (settings_.agentHeight - settings_.stepHeight) * 0.5f;
    const QueryFilter solids{kAllLayers, QueryTriggerInteraction::Ignore};
    std::vector<RaycastHit> hits;
    std::vector<Collider*> inWay;
    for (int cellIndex = 0; cellIndex < columns_ * rows_; ++cellIndex) {
        // Heights are still 0 for this cell, so only x and z of the point are used.
        const Vector3 centre = CellPoint(cellIndex);
        world.Cast({centre.x, top, centre.z}, vec3::down, depth, 0.0f, solids, false, hits);
        // Hits come nearest first, so this is the topmost obstacle. Ground is tested afterwards on
        // purpose of that order: a roof on another layer makes the cell unwalkable instead of
        // exposing the floor beneath it.
        const auto surface =
            std::find_if(hits.begin(), hits.end(), [](const RaycastHit& h) { return Obstacle(*h.collider); });
        if (surface == hits.end() || !Ground(*surface->collider) || surface->normal.y < kWalkableNormalY)
            continue;
        const float height = surface->point.y;
        // The box spans from a step above the surface to the agent's height, so ledges no higher
        // than a step do not block the cell. With the defaults roomHalf is 0.55 and the box
        // reaches from 0.4 to 1.5 above the surface.
        const Vector3 room{centre.x, height + settings_.stepHeight + roomHalf, centre.z};
        world.Overlap({geometry::ConvexShape::Box(room, kIdentityRotation,
                                                  {settings_.agentRadius, roomHalf, settings_.agentRadius}),
                       {}},
                      solids, false, inWay);
        if (std::any_of(inWay.begin(), inWay.end(), [](const Collider* c) { return Obstacle(*c); })) continue;
        heights_[static_cast<size_t>(cellIndex)] = height;
        walkable_[static_cast<size_t>(cellIndex)] = 1;
    }
}

int NavigationGrid::CellAt(const Vector3& point) const {
    // Rounding down before the cast matters left of the origin: -0.2 becomes -1 and is rejected,
    // where a plain cast would give cell 0.
    const int x = static_cast<int>(std::floor((point.x - origin_.x) / settings_.cellSize));
    const int z = static_cast<int>(std::floor((point.z - origin_.z) / settings_.cellSize));
    if (x < 0 || z < 0 || x >= columns_ || z >= rows_) return -1;
    return z * columns_ + x;
}

// Gives the cell's centre at its stored height. Unwalkable cells keep height 0, so their y says
// nothing about the surface.
Vector3 NavigationGrid::CellPoint(int cell) const {
    const int x = cell % columns_, z = cell / columns_;
    return {origin_.x + (static_cast<float>(x) + 0.5f) * settings_.cellSize,
            heights_[static_cast<size_t>(cell)],
            origin_.z + (static_cast<float>(z) + 0.5f) * settings_.cellSize};
}

Vector3 NavigationGrid::PointOn(const Vector3& point, int cell) const {
    return CellAt(point) == cell ? Vector3(point.x, heights_[static_cast<size_t>(cell)], point.z)
                                 : CellPoint(cell);
}

// Adjacency is not checked here; callers pass cells that are next to each other.
bool NavigationGrid::Passable(int from, int to) const {
    return walkable_[static_cast<size_t>(from)] && walkable_[static_cast<size_t>(to)] &&
           std::abs(heights_[static_cast<size_t>(from)] - heights_[static_cast<size_t>(to)]) <=
               settings_.stepHeight;
}

bool NavigationGrid::LineOfSight(const Vector3& from, const Vector3& to) const {
    const float length = glm::length(Vector2(to.x - from.x, to.z - from.z));
    // Samples lie at most a quarter of a cell apart horizontally, so thin runs of blocked cells
    // are not stepped over: a length of 2 with cells of 0.5 takes 16 samples.
    const int samples = std::max(1, static_cast<int>(std::ceil(length / (settings_.cellSize * 0.25f))));
    int previous = CellAt(from);
    for (int i = 1; i <= samples; ++i) {
        const int cell = CellAt(from + (to - from) * (static_cast<float>(i) / static_cast<float>(samples)));
        if (cell < 0 || previous < 0 || (cell != previous && !Passable(previous, cell))) return false;
        previous = cell;
    }
    return true;
}

int NavigationGrid::NearestCell(const Vector3& source, float maxDistance) const {
    if (columns_ == 0 || !(maxDistance >= 0.0f)) return -1;
    // The cell under the point wins when it is walkable and near enough.
    if (const int under = CellAt(source);
        under >= 0 && walkable_[static_cast<size_t>(under)] &&
        std::abs(source.y - heights_[static_cast<size_t>(under)]) <= maxDistance)
        return under;
    const float cell = settings_.cellSize;
    // The cap keeps the search window finite when maxDistance is infinite, since converting an
    // infinite float to int is undefined.
    const float reach = std::min(maxDistance, cell * static_cast<float>(std::max(columns_, rows_)) * 2.0f);
    const int x0 = std::max(0, static_cast<int>(std::floor((source.x - reach - origin_.x) / cell)));
    const int x1 =
        std::min(columns_ - 1, static_cast<int>(std::floor((source.x + reach - origin_.x) / cell)));
    const int z0 = std::max(0, static_cast<int>(std::floor((source.z - reach - origin_.z) / cell)));
    const int z1 = std::min(rows_ - 1, static_cast<int>(std::floor((source.z + reach - origin_.z) / cell)));
    int best = -1;
    float bestDistance = maxDistance;
    for (int z = z0; z <= z1; ++z)
        for (int x = x0; x <= x1; ++x) {
            const int index = z * columns_ + x;
            if (!walkable_[static_cast<size_t>(index)]) continue;
            // Measured in three dimensions to the cell's centre, so height counts as much as
            // horizontal distance.
            const float distance = glm::distance(source, CellPoint(index));
            // A first cell exactly at maxDistance is accepted; after that only a strictly nearer
            // one wins, so ties keep the lowest index.
            if (distance <= bestDistance && (best < 0 || distance < bestDistance)) {
                best = index;
                bestDistance = distance;
            }
        }
    return best;
}

bool NavigationGrid::Sample(const Vector3& source, float maxDistance, NavMeshHit& hit) {
    EnsureBuilt();
    hit = {};
    const int cell = NearestCell(source, maxDistance);
    if (cell < 0) return false;
    hit.position = PointOn(source, cell);
    hit.distance = glm::distance(source, hit.position);
    hit.hit = true;
    return true;
}

bool NavigationGrid::FindPath(const Vector3& source, const Vector3& target, NavMeshPath& path) {
    path.ClearCorners();
    EnsureBuilt();
    // Both ends may lie off the surface by this much, 0.5 + 1.5 = 2 with the defaults.
    const float snap = settings_.cellSize + settings_.agentHeight;
    const int start = NearestCell(source, snap), goal = NearestCell(target, snap);
    if (start < 0 || goal < 0) return false;

    // A* over the cells with eight neighbours; diagonals may not cut corners.
    const size_t count = walkable_.size();
    std::vector<float> cost(count, std::numeric_limits<float>::infinity());
    std::vector<int> from(count, -1);
    // The straight distance never exceeds the cost of a route made of centre-to-centre steps, so
    // the estimate does not spoil the shortest path.
    auto estimate = [&](int cell) { return glm::distance(CellPoint(cell), CellPoint(goal)); };
    using Entry = std::pair<float, int>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
    cost[static_cast<size_t>(start)] = 0.0f;
    open.push({estimate(start), start});
    int closest = start;
    while (!open.empty()) {
        const int cell = open.top().second;
        open.pop();
        // Remembers the reached cell nearest to the goal in a straight line, where a partial path
        // will end.
        if (estimate(cell) < estimate(closest)) closest = cell;
        if (cell == goal) break;
        const int x = cell % columns_, z = cell / columns_;
        for (int dz = -1; dz <= 1; ++dz)
            for (int dx = -1; dx <= 1; ++dx) {
                const int nx = x + dx, nz = z + dz;
                if ((dx == 0 && dz == 0) || nx < 0 || nz < 0 || nx >= columns_ || nz >= rows_) continue;
                const int next = nz * columns_ + nx;
                if (!Passable(cell, next)) continue;
                // Both cells beside a diagonal must be passable from this one, so a step from
                // (0,0) to (1,1) needs (1,0) and (0,1).
                if (dx != 0 && dz != 0 &&
                    (!Passable(cell, z * columns_ + nx) || !Passable(cell, nz * columns_ + x)))
                    continue;
                const float through =
                    cost[static_cast<size_t>(cell)] + glm::distance(CellPoint(cell), CellPoint(next));
                // Improved cells are pushed again rather than updated in the queue; an outdated
                // entry popped later finds no cheaper step here and does nothing.
                if (through >= cost[static_cast<size_t>(next)]) continue;
                cost[static_cast<size_t>(next)] = through;
                from[static_cast<size_t>(next)] = cell;
                open.push({through + estimate(next), next});
            }
    }
    // The start has no predecessor, so a goal in the same cell needs its own test.
    const bool complete = from[static_cast<size_t>(goal)] >= 0 || goal == start;
    std::vector<Vector3> cells;
    // Follows predecessors back to the start, whose -1 ends the loop; the list is therefore
    // reversed below.
    for (int cell = complete ? goal : closest; cell >= 0; cell = from[static_cast<size_t>(cell)])
        cells.push_back(CellPoint(cell));
    std::reverse(cells.begin(), cells.end());
    // The ends move from cell centres to the requested points where those lie over their cells. A
    // partial path keeps the centre of its last cell.
    cells.front() = PointOn(source, start);
    if (complete) cells.back() = PointOn(target, goal);

    // Keep only the corners: skip every point that the last corner can see past.
    path.corners_.push_back(cells.front());
    // A point stays when the last corner cannot see the one after it. If corner 0 sees cells 1 to
    // 3 but not 4, cell 3 is kept and the test goes on from there. The final point always stays.
    for (size_t i = 1; i < cells.size(); ++i)
        if (i + 1 == cells.size() || !LineOfSight(path.corners_.back(), cells[i + 1]))
            path.corners_.push_back(cells[i]);
    path.status_ = complete ? NavMeshPathStatus::PathComplete : NavMeshPathStatus::PathPartial;
    return true;
}

namespace NavMesh {

const NavMeshSettings& settings() {
    return NavigationGrid::Current().settings();
}

void SetSettings(const NavMeshSettings& settings) {
    NavigationGrid::Current().SetSettings(settings);
}

bool SamplePosition(const Vector3& source, NavMeshHit& hit, float maxDistance, int32_t areaMask) {
    // Reset here as well, because a mask without bit 0 returns before Sample can clear an earlier
    // result.
    hit = {};
    return (areaMask & 1) != 0 && NavigationGrid::Current().Sample(source, maxDistance, hit);
}

bool CalculatePath(const Vector3& source, const Vector3& target, int32_t areaMask, NavMeshPath& path) {
    // Cleared before the mask test, so a refused mask leaves an invalid, empty path rather than an
    // old one.
    path.ClearCorners();
    return (areaMask & 1) != 0 && NavigationGrid::Current().FindPath(source, target, path);
}

}  // namespace NavMesh
}  // namespace engine
