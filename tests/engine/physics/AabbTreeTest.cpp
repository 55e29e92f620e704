/*
 * Compares the queries of the bounding-box tree with answers known in advance or found by testing
 * each box in turn. The tests keep a plain list of boxes beside the tree and apply the same
 * changes to both, so a difference points to the tree. They cover a badly unbalanced tree, a mix
 * of building, removing, inserting and moving, moves within and beyond the padding, and a long run
 * of small moves. Queries report ids in no promised order, so results of more than one id are
 * compared as unordered sets in which a repeated id still counts as an error.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/physics/AabbTree.hpp"

using engine::AabbTree;
using engine::Bounds;
using engine::Vector3;
using testing::UnorderedElementsAreArray;

namespace {

// Collects ids just as the tree reports them, without removing duplicates, so a leaf visited twice
// makes a comparison fail.
std::vector<int> Found(const AabbTree& tree, const Bounds& probe) {
    std::vector<int> ids;
    tree.Query(probe, [&](int id) { ids.push_back(id); });
    return ids;
}

std::vector<int> RayFound(const AabbTree& tree, const Vector3& origin, const Vector3& direction,
                          float length) {
    std::vector<int> ids;
    // The callback leaves its float reference untouched, so it never alters the ray while the
    // search is running.
    tree.RayQuery(origin, direction, length, 0.0f, [&](int id, float&) { ids.push_back(id); });
    return ids;
}

std::vector<int> Ids(int count) {
    std::vector<int> ids(static_cast<size_t>(count));
    // Ids(3) gives 0, 1, 2, the full set of ids for a tree filled by a counting loop.
    for (int i = 0; i < count; ++i) ids[static_cast<size_t>(i)] = i;
    return ids;
}

// Boxes that each sit inside the one before: every insertion goes to the bottom of one chain.
constexpr int kNested = 300;
AabbTree NestedChain() {
    AabbTree tree;
    // The half-size falls from 1000 to 701 around one shared centre, so no box is ever empty and a
    // probe near the origin touches them all.
    for (int i = 0; i < kNested; ++i)
        tree.Insert(i, {Vector3(0.0f), Vector3(1000.0f - static_cast<float>(i))});
    return tree;
}

TEST(AabbTree, TraversalsDeeperThanTheirFixedStackStillVisitEveryLeaf) {
    const AabbTree tree = NestedChain();
    // 300 leaves fit in a balanced tree of about 9 levels. An ASSERT, because in a shallow tree
    // the checks below would pass without testing deep traversal.
    ASSERT_GT(tree.Depth(), 200) << "the fixture must be far deeper than a balanced tree";
    EXPECT_THAT(Found(tree, {Vector3(0.0f), Vector3(0.5f)}), UnorderedElementsAreArray(Ids(kNested)));
    // Starts at y 2000, above the largest box, whose top is at 1000, and runs down to -1000, so it
    // passes through the whole nest.
    EXPECT_THAT(RayFound(tree, {0, 2000, 0}, {0, -1, 0}, 3000.0f), UnorderedElementsAreArray(Ids(kNested)));
}

// A grid of unit boxes two apart along x and z.
Bounds GridBox(int i) {
    // The integer division picks the row: box 23 has its centre at x 6, z 4. Bounds take a centre
    // and a half-size, so 0.5 gives unit boxes with a gap of 1 between neighbours.
    return {{static_cast<float>(i % 10) * 2.0f, 0.0f, static_cast<float>(i / 10) * 2.0f}, Vector3(0.5f)};
}

struct ProbeCase {
    const char* name;
    Bounds probe;
};

void PrintTo(const ProbeCase& c, std::ostream* os) {
    *os << c.name;
}

class TreeProbes : public testing::TestWithParam<ProbeCase> {};

// Built, then changed a leaf at a time, the tree finds what a walk over every box finds.
TEST_P(TreeProbes, FindWhatABruteForceSearchFinds) {
    std::vector<Bounds> boxes;
    std::vector<AabbTree::Leaf> leaves;
    for (int i = 0; i < 100; ++i) {
        boxes.push_back(GridBox(i));
        leaves.push_back({i, boxes.back()});
    }
    // Must mirror the removals and insertions below. Multiples of 3 are taken out and multiples of
    // 6 put back, so 3 and 9 are absent while 6 is present; ids from 100 up are added later.
    auto present = [](int i) { return i >= 100 || i % 3 != 0 || i % 6 == 0; };
    AabbTree tree;
    tree.Build(leaves);
    for (int i = 0; i < 100; i += 3) tree.Remove(i);
    // Reuses ids that were just removed, so the tree must have let go of its old records of them.
    for (int i = 0; i < 100; i += 6) tree.Insert(i, boxes[static_cast<size_t>(i)]);
    for (int i = 1; i < 100; i += 7) {
        // Updating an absent leaf is an error in the tree, and id 15, for one, is both in this
        // sequence and removed.
        if (!present(i)) continue;
        // The list changes first and the tree gets the same box, which keeps the search below a
        // fair reference. A shift of 0.7 is well beyond the padding.
        boxes[static_cast<size_t>(i)].center += Vector3(0.7f, 0.0f, -0.3f);
        tree.Update(i, boxes[static_cast<size_t>(i)]);
    }
    for (int i = 100; i < 120; ++i) {
        // New ids past the range the tree was built with. The boxes run from x -1 to 18 in a line
        // at z 9, between the rows at 8 and 10.
        boxes.push_back({{static_cast<float>(i - 100) - 1.0f, 0.0f, 9.0f}, Vector3(0.25f)});
        tree.Insert(i, boxes.back());
    }
    std::vector<int> expected;
    for (int i = 0; i < static_cast<int>(boxes.size()); ++i) {
        if (present(i) && boxes[static_cast<size_t>(i)].Intersects(GetParam().probe)) expected.push_back(i);
        // Asked of each id whatever the probe, so a leaf wrongly lost or kept shows even where the
        // probe misses it.
        EXPECT_EQ(tree.Contains(i), present(i)) << i;
    }
    EXPECT_THAT(Found(tree, GetParam().probe), UnorderedElementsAreArray(expected));
}

INSTANTIATE_TEST_SUITE_P(Table, TreeProbes,
                         testing::Values(ProbeCase{"everything", {Vector3(9.0f), Vector3(100.0f)}},
                                         ProbeCase{"one corner", {{0, 0, 0}, Vector3(0.1f)}},
                                         ProbeCase{"between boxes", {{1, 0, 1}, Vector3(0.2f)}},
                                         ProbeCase{"a moved box's new place",
                                                   {{2.7f, 0, 1.7f}, Vector3(0.1f)}},
                                         ProbeCase{"a strip across the middle", {{9, 0, 9}, {20, 1, 0.6f}}},
                                         ProbeCase{"far away", {{100, 100, 100}, Vector3(1.0f)}}));

TEST(AabbTree, RemovingTheLastLeafEmptiesIt) {
    AabbTree tree;
    // A single leaf is the whole tree, so removing it has no sibling or parent to fall back on.
    tree.Insert(4, GridBox(0));
    tree.Remove(4);
    EXPECT_FALSE(tree.Contains(4));
    EXPECT_EQ(tree.Depth(), 0);
    EXPECT_THAT(Found(tree, {Vector3(0.0f), Vector3(100.0f)}), testing::IsEmpty());
}

TEST(AabbTree, ChangingALeafThatIsNotInTheTreeIsRefused) {
    AabbTree tree;
    tree.Build({{0, GridBox(0)}, {1, GridBox(1)}});
#ifdef DRIFTWOOD_ASSERTIONS
    // A death test runs its statement in a child process, so the tree here is unchanged for the
    // next line. The text is matched against the child's error output.
    EXPECT_DEATH(tree.Update(7, GridBox(2)), "not in it");
    EXPECT_DEATH(tree.Remove(-1), "not in it");
    EXPECT_DEATH(tree.Insert(1, GridBox(2)), "twice");
#else
    // Without assertions the same calls must be ignored: an update adds no leaf, a negative id
    // touches nothing, and a second insert of id 1 leaves one entry.
    tree.Update(7, GridBox(2));
    tree.Remove(-1);
    tree.Insert(1, GridBox(2));
    EXPECT_THAT(Found(tree, {Vector3(0.0f), Vector3(100.0f)}), UnorderedElementsAreArray({0, 1}));
    EXPECT_FALSE(tree.Contains(7));
#endif
}

}  // namespace

struct MoveCase {
    const char* name;
    Vector3 offset;
    bool leavesPadding;  // with the default margin
};

void PrintTo(const MoveCase& c, std::ostream* os) {
    *os << c.name;
}

class LeafMoves : public testing::TestWithParam<MoveCase> {};

// A leaf moved inside its padding stays where it is in the tree; queries see only its tight box.
TEST_P(LeafMoves, ChangeTheTreeOnlyPastThePaddingAndQueryTheTightBox) {
    const MoveCase& c = GetParam();
    AabbTree tree;
    tree.Build({{0, GridBox(0)}, {1, GridBox(1)}, {2, GridBox(2)}});
    Bounds moved = GridBox(1);
    moved.center += c.offset;
    // Update returns true when the leaf had to be placed anew, and false when the padded box still
    // holds it.
    EXPECT_EQ(tree.Update(1, moved), c.leavesPadding);
    // Even when the tree itself stays unchanged, the tight box must follow the move.
    EXPECT_THAT(Found(tree, {moved.center, Vector3(0.01f)}), testing::ElementsAre(1));
    // Half a margin beyond the side of the box: past the tight bounds by more than the probe's own
    // 0.01, yet not by the full padding.
    const Vector3 justOutside = moved.center + Vector3(0.5f + AabbTree::kDefaultMargin * 0.5f, 0.0f, 0.0f);
    EXPECT_THAT(Found(tree, {justOutside, Vector3(0.01f)}), testing::IsEmpty()) << "inside the padding only";
    EXPECT_THAT(RayFound(tree, moved.center + Vector3(0, 5, 0), {0, -1, 0}, 10.0f), testing::ElementsAre(1));
}

// The offsets try x, y and z in turn. A move of exactly the margin still counts as inside, and one
// of 0.11 does not, so a larger default margin would need a new number here.
INSTANTIATE_TEST_SUITE_P(
    Table, LeafMoves,
    testing::Values(MoveCase{"five centimetres", {0.05f, 0, 0}, false},
                    MoveCase{"to the padding's edge", {0, -AabbTree::kDefaultMargin, 0}, false},
                    MoveCase{"just past the padding", {0, 0, 0.11f}, true},
                    MoveCase{"far across", {10, 3, -4}, true}));

// A long stream of moves, many past the padding, leaves the tree as exact as a fresh one.
TEST(AabbTree, ASteadyStreamOfMovesKeepsQueriesExact) {
    std::vector<Bounds> boxes;
    std::vector<AabbTree::Leaf> leaves;
    for (int i = 0; i < 100; ++i) {
        boxes.push_back(GridBox(i));
        leaves.push_back({i, boxes.back()});
    }
    AabbTree tree;
    tree.Build(leaves);
    // A fixed seed makes the run repeatable. Unsigned overflow wraps by definition, which the
    // generator below relies on.
    uint32_t seed = 12345;
    auto wobble = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        // The upper 24 bits fit a float exactly. Divided by 2 to the power 24 they give 0 up to 1,
        // which is then stretched to about -0.15 to 0.15; a middle value of 0.5 becomes 0.
        return static_cast<float>(seed >> 8) / static_cast<float>(1u << 24) * 0.3f - 0.15f;
    };
    for (int round = 0; round < 200; ++round)
        for (int i = round % 4; i < 100; i += 4) {
            // A reference into the list, so the move below is recorded there and the tree receives
            // the very same box. A quarter of the boxes move per round, 50 times each in total.
            Bounds& box = boxes[static_cast<size_t>(i)];
            box.center += Vector3(wobble(), wobble(), wobble());
            tree.Update(i, box);
        }
    for (int probe = 0; probe < 50; ++probe) {
        // Probes wander over the grid: probe 23 lies near x 6, z 8. With a half-size of 0.8 they
        // can touch several boxes or fall partly into gaps.
        const Bounds region{{static_cast<float>(probe % 10) * 2.0f + wobble(), wobble(),
                             static_cast<float>(probe / 5) * 2.0f + wobble()},
                            Vector3(0.8f)};
        std::vector<int> expected;
        for (int i = 0; i < 100; ++i)
            if (boxes[static_cast<size_t>(i)].Intersects(region)) expected.push_back(i);
        EXPECT_THAT(Found(tree, region), UnorderedElementsAreArray(expected)) << probe;
    }
    // 100 leaves need 7 levels at best, and a chain would have close to 100, so 30 leaves slack
    // without hiding a decay.
    EXPECT_LT(tree.Depth(), 30) << "reinsertion keeps the tree shallow";
}
