#pragma once

#include <array>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/physics/Bounds.hpp"

namespace engine {

// A bounding-volume tree over leaves named by small integers. Built top down; a moved leaf is
// refitted in place, and the tree is rebuilt when refits have worn it.
class AabbTree {
public:
    struct Leaf {
        int id;
        Bounds bounds;
    };

    void Build(std::vector<Leaf> leaves);
    // The leaf must be in the tree.
    void Update(int id, const Bounds& bounds);
    bool worn() const { return refits_ > 64 && refits_ > leafCount_; }
    bool Contains(int id) const {
        return id >= 0 && id < static_cast<int>(leafNode_.size()) && leafNode_[static_cast<size_t>(id)] >= 0;
    }

    // visit(id) for each leaf whose box meets `bounds`.
    template <class Visit>
    void Query(const Bounds& bounds, Visit&& visit) const {
        if (nodes_.empty()) return;
        Stack stack;
        stack.Push(0);
        while (!stack.Empty()) {
            const Node& node = nodes_[static_cast<size_t>(stack.Pop())];
            if (!node.bounds.Intersects(bounds)) continue;
            if (node.leaf >= 0) {
                visit(node.leaf);
            } else {
                stack.Push(node.left);
                stack.Push(node.right);
            }
        }
    }

    // visit(id, maxDistance&) for each leaf whose box, grown by `inflate`, the ray meets within
    // maxDistance; a visit may shorten maxDistance to prune farther leaves.
    template <class Visit>
    void RayQuery(const Vector3& origin, const Vector3& direction, float maxDistance, float inflate,
                  Visit&& visit) const {
        if (nodes_.empty()) return;
        const Vector3 inverse{Inverse(direction.x), Inverse(direction.y), Inverse(direction.z)};
        Stack stack;
        stack.Push(0);
        while (!stack.Empty()) {
            const Node& node = nodes_[static_cast<size_t>(stack.Pop())];
            if (!RayMeets(node.bounds, inflate, origin, inverse, maxDistance)) continue;
            if (node.leaf >= 0) {
                visit(node.leaf, maxDistance);
            } else {
                stack.Push(node.left);
                stack.Push(node.right);
            }
        }
    }

private:
    // Median splits keep the depth near log2 of the leaf count, far below the capacity.
    class Stack {
    public:
        void Push(int node) { items_[size_++] = node; }
        int Pop() { return items_[--size_]; }
        bool Empty() const { return size_ == 0; }

    private:
        std::array<int, 128> items_;
        size_t size_ = 0;
    };

    struct Node {
        Bounds bounds;
        int left = -1, right = -1, parent = -1;
        int leaf = -1;
    };

    static float Inverse(float v) { return v == 0.0f ? std::numeric_limits<float>::infinity() : 1.0f / v; }
    static bool RayMeets(const Bounds& box, float inflate, const Vector3& origin, const Vector3& inverse,
                         float maxDistance);
    int BuildRange(std::vector<Leaf>& leaves, size_t begin, size_t end, int parent);

    std::vector<Node> nodes_;
    std::vector<int> leafNode_;  // by leaf id; -1 when absent
    int leafCount_ = 0;
    int refits_ = 0;
};

}  // namespace engine
