#include "engine/physics/AabbTree.hpp"

#include <algorithm>

namespace engine {

void AabbTree::Build(std::vector<Leaf> leaves) {
    nodes_.clear();
    leafNode_.clear();
    refits_ = 0;
    leafCount_ = static_cast<int>(leaves.size());
    if (leaves.empty()) return;
    int maxId = 0;
    for (const Leaf& leaf : leaves) maxId = std::max(maxId, leaf.id);
    leafNode_.assign(static_cast<size_t>(maxId) + 1, -1);
    nodes_.reserve(leaves.size() * 2);
    BuildRange(leaves, 0, leaves.size(), -1);
}

int AabbTree::BuildRange(std::vector<Leaf>& leaves, size_t begin, size_t end, int parent) {
    const int index = static_cast<int>(nodes_.size());
    nodes_.push_back({});
    nodes_[static_cast<size_t>(index)].parent = parent;
    Bounds bounds = leaves[begin].bounds;
    for (size_t i = begin + 1; i < end; ++i) bounds.Encapsulate(leaves[i].bounds);
    nodes_[static_cast<size_t>(index)].bounds = bounds;
    if (end - begin == 1) {
        nodes_[static_cast<size_t>(index)].leaf = leaves[begin].id;
        leafNode_[static_cast<size_t>(leaves[begin].id)] = index;
        return index;
    }
    // Split at the median of the centres along the widest axis of the centres' spread; ties by
    // id keep the build the same on every run.
    Bounds centres{leaves[begin].bounds.center, Vector3(0.0f)};
    for (size_t i = begin + 1; i < end; ++i) centres.Encapsulate({leaves[i].bounds.center, Vector3(0.0f)});
    const Vector3 spread = centres.extents;
    const int axis = spread.x >= spread.y && spread.x >= spread.z ? 0 : (spread.y >= spread.z ? 1 : 2);
    const size_t middle = begin + (end - begin) / 2;
    std::nth_element(leaves.begin() + static_cast<std::ptrdiff_t>(begin),
                     leaves.begin() + static_cast<std::ptrdiff_t>(middle),
                     leaves.begin() + static_cast<std::ptrdiff_t>(end), [axis](const Leaf& a, const Leaf& b) {
                         const float ca = a.bounds.center[axis], cb = b.bounds.center[axis];
                         return ca < cb || (ca == cb && a.id < b.id);
                     });
    const int left = BuildRange(leaves, begin, middle, index);
    const int right = BuildRange(leaves, middle, end, index);
    nodes_[static_cast<size_t>(index)].left = left;
    nodes_[static_cast<size_t>(index)].right = right;
    return index;
}

void AabbTree::Update(int id, const Bounds& bounds) {
    int index = leafNode_[static_cast<size_t>(id)];
    nodes_[static_cast<size_t>(index)].bounds = bounds;
    ++refits_;
    for (index = nodes_[static_cast<size_t>(index)].parent; index >= 0;
         index = nodes_[static_cast<size_t>(index)].parent) {
        Node& node = nodes_[static_cast<size_t>(index)];
        Bounds merged = nodes_[static_cast<size_t>(node.left)].bounds;
        merged.Encapsulate(nodes_[static_cast<size_t>(node.right)].bounds);
        node.bounds = merged;
    }
}

bool AabbTree::RayMeets(const Bounds& box, float inflate, const Vector3& origin, const Vector3& inverse,
                        float maxDistance) {
    const Vector3 lo = box.min() - Vector3(inflate), hi = box.max() + Vector3(inflate);
    float tMin = 0.0f, tMax = maxDistance;
    for (int i = 0; i < 3; ++i) {
        if (std::isinf(inverse[i])) {
            if (origin[i] < lo[i] || origin[i] > hi[i]) return false;
            continue;
        }
        float t0 = (lo[i] - origin[i]) * inverse[i], t1 = (hi[i] - origin[i]) * inverse[i];
        if (t0 > t1) std::swap(t0, t1);
        tMin = std::max(tMin, t0);
        tMax = std::min(tMax, t1);
        if (tMin > tMax) return false;
    }
    return true;
}

}  // namespace engine
