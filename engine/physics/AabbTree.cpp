/*
 * Keeps boxes in a binary tree so that box and ray queries can skip whole branches. Nodes live in
 * one array and name each other by index; freed slots are reused, and leafNode_ leads from a
 * leaf's id to its node. Build makes the tree in one go, while Insert and Remove change it locally
 * and let RefitFrom repair the boxes above. Update goes through both when a box leaves its
 * padding. An inner node has two children, so adding a leaf to a non-empty tree also adds an inner
 * node, and removing a leaf takes its parent away.
 */
#include "engine/physics/AabbTree.hpp"

#include <algorithm>

namespace engine {
namespace {

Bounds Union(Bounds a, const Bounds& b) {
    a.Encapsulate(b);
    return a;
}

bool Encloses(const Bounds& outer, const Bounds& inner) {
    return glm::all(glm::lessThanEqual(outer.min(), inner.min())) &&
           glm::all(glm::lessThanEqual(inner.max(), outer.max()));
}

}  // namespace

void AabbTree::Build(std::vector<Leaf> leaves) {
    nodes_.clear();
    freeNodes_.clear();
    leafNode_.clear();
    root_ = -1;
    if (leaves.empty()) return;
    int maxId = 0;
    for (const Leaf& leaf : leaves) maxId = std::max(maxId, leaf.id);
    // The table is indexed by id, so its size follows the largest id and not the number of leaves.
    leafNode_.assign(static_cast<size_t>(maxId) + 1, -1);
    // A tree of n leaves has 2n - 1 nodes, so the array does not move during the build.
    nodes_.reserve(leaves.size() * 2);
    root_ = BuildRange(leaves, 0, leaves.size(), -1);
}

// Growing the array can move it, so a Node reference taken before this call must not be used after
// it; callers carry indices across and fetch the node again.
int AabbTree::NewNode() {
    if (freeNodes_.empty()) {
        nodes_.emplace_back();
        return static_cast<int>(nodes_.size()) - 1;
    }
    const int index = freeNodes_.back();
    freeNodes_.pop_back();
    nodes_[static_cast<size_t>(index)] = {};
    return index;
}

// The slot is cleared at once, so a caller must read the links it needs beforehand.
void AabbTree::FreeNode(int index) {
    nodes_[static_cast<size_t>(index)] = {};
    freeNodes_.push_back(index);
}

// Fills in the leaf's data and the id table but leaves the parent link to the caller.
void AabbTree::SetLeaf(int index, int id, const Bounds& tight) {
    Node& node = nodes_[static_cast<size_t>(index)];
    node.leaf = id;
    node.tight = tight;
    node.bounds = Padded(tight);
    if (static_cast<size_t>(id) >= leafNode_.size()) leafNode_.resize(static_cast<size_t>(id) + 1, -1);
    leafNode_[static_cast<size_t>(id)] = index;
}

// Builds the subtree over leaves[begin, end), which must not be empty, reordering that range as it
// goes. With two or more leaves the middle lies strictly inside, so both halves get at least one:
// 5 leaves split into 2 and 3.
int AabbTree::BuildRange(std::vector<Leaf>& leaves, size_t begin, size_t end, int parent) {
    const int index = NewNode();
    nodes_[static_cast<size_t>(index)].parent = parent;
    if (end - begin == 1) {
        SetLeaf(index, leaves[begin].id, leaves[begin].bounds);
        return index;
    }
    // Split at the median of the centres along the widest axis of the centres' spread; ties by
    // id keep the build the same on every run.
    Bounds centres{leaves[begin].bounds.center, Vector3(0.0f)};
    for (size_t i = begin + 1; i < end; ++i) centres.Encapsulate({leaves[i].bounds.center, Vector3(0.0f)});
    const Vector3 spread = centres.extents;
    // Equal spreads favour x, then y: (1, 3, 2) and (1, 3, 3) both split along y.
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
    // Fetched after both recursions, because the children's boxes must exist before they can be
    // merged.
    Node& node = nodes_[static_cast<size_t>(index)];
    node.left = left;
    node.right = right;
    node.bounds = Union(nodes_[static_cast<size_t>(left)].bounds, nodes_[static_cast<size_t>(right)].bounds);
    return index;
}

// Walks down from the root towards the child whose box grows least, stopping where pairing with
// the node itself is cheaper than any descent (surface area of the new and grown boxes).
int AabbTree::BestSibling(const Bounds& bounds) const {
    int index = root_;
    while (nodes_[static_cast<size_t>(index)].leaf < 0) {
        const Node& node = nodes_[static_cast<size_t>(index)];
        const float combined = Union(node.bounds, bounds).SurfaceArea();
        const float here = 2.0f * combined;
        // Descending enlarges this node's box, a cost either child inherits. With a box of area 10
        // that grows to 12, pairing here costs 24 and the inherited part is 4; a leaf child whose
        // grown box has area 8 costs 12, so the walk goes on.
        const float inherited = 2.0f * (combined - node.bounds.SurfaceArea());
        auto descend = [&](int child) {
            const Node& c = nodes_[static_cast<size_t>(child)];
            const float grown = Union(c.bounds, bounds).SurfaceArea();
            // Pairing with a leaf creates a new box of the whole grown area, while an inner child
            // has its box already and adds just the growth.
            return inherited + (c.leaf >= 0 ? grown : grown - c.bounds.SurfaceArea());
        };
        const float left = descend(node.left), right = descend(node.right);
        if (here <= left && here <= right) break;
        index = left <= right ? node.left : node.right;
    }
    return index;
}

void AabbTree::Insert(int id, const Bounds& bounds) {
    DRIFTWOOD_ASSERT(id >= 0 && !Contains(id), "a leaf inserted into the tree twice");
    if (id < 0 || Contains(id)) return;
    const int leaf = NewNode();
    SetLeaf(leaf, id, bounds);
    if (root_ < 0) {
        root_ = leaf;
        return;
    }
    // The search uses the padded box, the one the inner nodes will have to enclose.
    const int sibling = BestSibling(nodes_[static_cast<size_t>(leaf)].bounds);
    const int oldParent = nodes_[static_cast<size_t>(sibling)].parent;
    const int parent = NewNode();
    Node& joined = nodes_[static_cast<size_t>(parent)];
    joined.parent = oldParent;
    joined.left = sibling;
    joined.right = leaf;
    joined.bounds =
        Union(nodes_[static_cast<size_t>(sibling)].bounds, nodes_[static_cast<size_t>(leaf)].bounds);
    nodes_[static_cast<size_t>(sibling)].parent = parent;
    nodes_[static_cast<size_t>(leaf)].parent = parent;
    // The sibling was the root, so the new parent takes over and there is nothing above to refit.
    if (oldParent < 0) {
        root_ = parent;
        return;
    }
    Node& above = nodes_[static_cast<size_t>(oldParent)];
    (above.left == sibling ? above.left : above.right) = parent;
    RefitFrom(oldParent);
}

// Removes the leaf together with its parent and puts the sibling in the parent's place, so that no
// inner node is left with one child.
void AabbTree::Remove(int id) {
    DRIFTWOOD_ASSERT(Contains(id), "a leaf removed from the tree is not in it");
    if (!Contains(id)) return;
    const int leaf = leafNode_[static_cast<size_t>(id)];
    DRIFTWOOD_ASSERT(nodes_[static_cast<size_t>(leaf)].leaf == id, "a leaf's node names another leaf");
    leafNode_[static_cast<size_t>(id)] = -1;
    const int parent = nodes_[static_cast<size_t>(leaf)].parent;
    FreeNode(leaf);
    if (parent < 0) {
        root_ = -1;
        return;
    }
    const Node& joined = nodes_[static_cast<size_t>(parent)];
    // Freeing the leaf left the parent's own links alone, so they still tell which side the leaf
    // was on. Both indices are copied out here because FreeNode(parent) wipes what joined refers
    // to.
    const int sibling = joined.left == leaf ? joined.right : joined.left;
    const int above = joined.parent;
    nodes_[static_cast<size_t>(sibling)].parent = above;
    FreeNode(parent);
    if (above < 0) {
        root_ = sibling;
        return;
    }
    Node& node = nodes_[static_cast<size_t>(above)];
    (node.left == parent ? node.left : node.right) = sibling;
    RefitFrom(above);
}

bool AabbTree::Update(int id, const Bounds& bounds) {
    DRIFTWOOD_ASSERT(Contains(id), "a leaf updated in the tree is not in it");
    if (!Contains(id)) return false;
    Node& leaf = nodes_[static_cast<size_t>(leafNode_[static_cast<size_t>(id)])];
    DRIFTWOOD_ASSERT(leaf.leaf == id, "a leaf's node names another leaf");
    // Stored even when the tree stays as it is, since queries test the tight box at the leaf.
    leaf.tight = bounds;
    // With a margin of 0.1, a box that shifts by 0.05 stays where it is and one that shifts by 0.2
    // is inserted again with fresh padding.
    if (Encloses(leaf.bounds, bounds)) return false;
    Remove(id);
    Insert(id, bounds);
    return true;
}

void AabbTree::RefitFrom(int index) {
    for (; index >= 0; index = nodes_[static_cast<size_t>(index)].parent) {
        Node& node = nodes_[static_cast<size_t>(index)];
        const Bounds merged = Union(nodes_[static_cast<size_t>(node.left)].bounds,
                                    nodes_[static_cast<size_t>(node.right)].bounds);
        // A box above depends on the boxes of its children, so once one comes out the same, its
        // ancestors cannot change either.
        if (merged.center == node.bounds.center && merged.extents == node.bounds.extents) return;
        node.bounds = merged;
    }
}

int AabbTree::Depth() const {
    if (root_ < 0) return 0;
    int deepest = 0;
    // An explicit list instead of recursion keeps a very lopsided tree from using up the call
    // stack. A lone leaf gives 1, two leaves give 2.
    std::vector<std::pair<int, int>> pending{{root_, 1}};
    while (!pending.empty()) {
        const auto [index, depth] = pending.back();
        pending.pop_back();
        deepest = std::max(deepest, depth);
        const Node& node = nodes_[static_cast<size_t>(index)];
        if (node.leaf >= 0) continue;
        pending.push_back({node.left, depth + 1});
        pending.push_back({node.right, depth + 1});
    }
    return deepest;
}

// Slab test: narrows the stretch [tMin, tMax] of the ray by the box's extent on each axis and
// misses once it is empty. Starting at 0 and maxDistance drops boxes behind the origin or too far
// ahead. For a box from 1 to 2 on x, origin 0 and direction 0.5, the inverse 2 gives 2 to 4, so a
// maxDistance of 1.5 misses.
bool AabbTree::RayMeets(const Bounds& box, float inflate, const Vector3& origin, const Vector3& inverse,
                        float maxDistance) {
    const Vector3 lo = box.min() - Vector3(inflate), hi = box.max() + Vector3(inflate);
    float tMin = 0.0f, tMax = maxDistance;
    for (int i = 0; i < 3; ++i) {
        // The ray runs parallel to this slab, so it is inside for its whole length or not at all;
        // multiplying by infinity could give NaN when the origin lies on a face.
        if (std::isinf(inverse[i])) {
            if (origin[i] < lo[i] || origin[i] > hi[i]) return false;
            continue;
        }
        float t0 = (lo[i] - origin[i]) * inverse[i], t1 = (hi[i] - origin[i]) * inverse[i];
        // A negative direction meets the high face first.
        if (t0 > t1) std::swap(t0, t1);
        tMin = std::max(tMin, t0);
        tMax = std::min(tMax, t1);
        if (tMin > tMax) return false;
    }
    return true;
}

}  // namespace engine
