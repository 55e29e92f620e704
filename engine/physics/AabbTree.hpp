#pragma once

#include <array>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/core/Assert.hpp"
#include "engine/physics/Bounds.hpp"

namespace engine {

// A bounding-volume tree over leaves named by small integers. Each leaf keeps its tight box and a
// box padded by the margin; the inner nodes bound the padded boxes. A leaf whose tight box stays
// inside its padded box changes no node; one that leaves it is taken out and inserted again.
// Queries test the tight boxes at the leaves, so padding never adds a visited leaf. Asking for an
// absent leaf (or inserting a present one) is the caller's fault: checked in builds with
// assertions, ignored otherwise.
class AabbTree {
public:
    // Padding on every side of a leaf's box, in metres.
    static constexpr float kDefaultMargin = 0.1f;

    struct Leaf {
        int id;
        Bounds bounds;
    };

    explicit AabbTree(float margin = kDefaultMargin) : margin_(margin) {}

    // Replaces the tree by one built top down by median splits.
    void Build(std::vector<Leaf> leaves);
    // Adds a leaf beside the node where it adds the least surface.
    void Insert(int id, const Bounds& bounds);
    // Takes a leaf out of the tree.
    void Remove(int id);
    // Gives a leaf its new tight box; true when it left its padded box and moved in the tree.
    bool Update(int id, const Bounds& bounds);
    bool Contains(int id) const {
        return id >= 0 && id < static_cast<int>(leafNode_.size()) && leafNode_[static_cast<size_t>(id)] >= 0;
    }
    // Nodes on the longest path from the root to a leaf; 0 when empty.
    int Depth() const;

    // visit(id) for each leaf whose box meets `bounds`.
    template <class Visit>
    void Query(const Bounds& bounds, Visit&& visit) const {
        if (root_ < 0) return;
        Stack stack;
        stack.Push(root_);
        while (!stack.Empty()) {
            const Node& node = nodes_[static_cast<size_t>(stack.Pop())];
            if (node.leaf >= 0) {
                if (node.tight.Intersects(bounds)) visit(node.leaf);
            } else if (node.bounds.Intersects(bounds)) {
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
        if (root_ < 0) return;
        const Vector3 inverse{Inverse(direction.x), Inverse(direction.y), Inverse(direction.z)};
        Stack stack;
        stack.Push(root_);
        while (!stack.Empty()) {
            const Node& node = nodes_[static_cast<size_t>(stack.Pop())];
            if (node.leaf >= 0) {
                if (RayMeets(node.tight, inflate, origin, inverse, maxDistance))
                    visit(node.leaf, maxDistance);
            } else if (RayMeets(node.bounds, inflate, origin, inverse, maxDistance)) {
                stack.Push(node.left);
                stack.Push(node.right);
            }
        }
    }

private:
    // Pending nodes of a traversal: a fixed array that holds every path of a balanced tree, and
    // a growable overflow for deeper ones.
    class Stack {
    public:
        void Push(int node) {
            if (size_ < items_.size()) {
                items_[size_++] = node;
            } else {
                overflow_.push_back(node);
            }
        }
        int Pop() {
            DRIFTWOOD_ASSERT(!Empty(), "pop from an empty tree traversal stack");
            if (!overflow_.empty()) {
                const int node = overflow_.back();
                overflow_.pop_back();
                return node;
            }
            return items_[--size_];
        }
        bool Empty() const { return size_ == 0 && overflow_.empty(); }

    private:
        std::array<int, 128> items_;
        size_t size_ = 0;
        std::vector<int> overflow_;  // used only while items_ is full
    };

    struct Node {
        Bounds bounds;  // padded for a leaf, else the union of the children's
        Bounds tight;   // a leaf's own box
        int left = -1, right = -1, parent = -1;
        int leaf = -1;
    };

    static float Inverse(float v) { return v == 0.0f ? std::numeric_limits<float>::infinity() : 1.0f / v; }
    static bool RayMeets(const Bounds& box, float inflate, const Vector3& origin, const Vector3& inverse,
                         float maxDistance);
    Bounds Padded(const Bounds& tight) const { return {tight.center, tight.extents + Vector3(margin_)}; }
    int NewNode();
    void FreeNode(int index);
    void SetLeaf(int index, int id, const Bounds& tight);
    int BuildRange(std::vector<Leaf>& leaves, size_t begin, size_t end, int parent);
    int BestSibling(const Bounds& bounds) const;
    // Refits the boxes from `index` up, stopping where a box comes out unchanged.
    void RefitFrom(int index);

    float margin_;
    std::vector<Node> nodes_;
    std::vector<int> freeNodes_;
    std::vector<int> leafNode_;  // by leaf id; -1 when absent
    int root_ = -1;
};

}  // namespace engine
