/*
 * Checks how DovoGraph turns a flat list of building records into trees and how a search returns a
 * piece with everything that depends on it. Tests add records with an id and a parent id, Build
 * converts them to nodes and generates the graph, and GetNodeWithChilds is then queried by id. The
 * order of the Add calls is part of the input, since it decides the order of roots and siblings.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/building/DovoGraph.hpp"
#include "game/saveload/generated/BuildingRecords.hpp"

namespace building_test {
namespace {

using Torvane::Building::DovoGraph;
using Torvane::Building::DovoNode;

// A small set of records owned by the test, and the graph input over them.
class DovoGraphTest : public ::testing::Test {
protected:
    // The third argument reaches only record types that have a parentRoofId field; for the others
    // the requires check drops it at compile time.
    template <typename Record>
    void Add(int32_t id, int32_t pid, int32_t parentRoofId = 0) {
        auto record = std::make_unique<Record>();
        record->id = id;
        record->pid = pid;
        if constexpr (requires { record->parentRoofId; }) record->parentRoofId = parentRoofId;
        records_.push_back(std::move(record));
    }

    // Starts from fresh nodes each time, because Generate marks them as visited. They stay in
    // nodes_ so that a test can read those marks afterwards.
    DovoGraph Build() {
        nodes_.clear();
        for (const auto& record : records_) nodes_.push_back(record->GetNodeBuilding());
        DovoGraph graph;
        graph.Generate(nodes_);
        return graph;
    }

    static std::vector<int32_t> Ids(const std::vector<const DovoNode*>& nodes) {
        std::vector<int32_t> ids;
        for (const DovoNode* node : nodes) ids.push_back(node->id);
        return ids;
    }

    static DovoGraph::Condition IdIs(int32_t id) {
        return [id](const DovoNode& node) { return node.id == id; };
    }

    std::vector<std::unique_ptr<SavingBuildableItem>> records_;
    std::vector<NodeBuilding> nodes_;
};

TEST_F(DovoGraphTest, AnEmptyListGivesNoRootsAndEmptySearches) {
    const DovoGraph graph = Build();
    EXPECT_TRUE(graph.roots().empty());
    int calls = 0;
    EXPECT_TRUE(graph.GetNodeWithChilds(IdIs(0), [&](const DovoNode&) { ++calls; }).empty());
    EXPECT_EQ(calls, 0);
}

// The trees are 1 with 3 and 6 below it and 5 below 3, and 2 with 4 below it. Bed 5 therefore
// comes before table 6, although 6 is a direct child of the root.
TEST_F(DovoGraphTest, PiecesComeRootFirstInPreOrder) {
    Add<SBIFloor>(1, -1);
    Add<SBIFloor>(2, -1);
    Add<SBIWall>(3, 1);
    Add<SBIWall>(4, 2);
    Add<SBIBed>(5, 3);
    Add<SBITable>(6, 1);
    const DovoGraph graph = Build();
    ASSERT_EQ(graph.roots().size(), 2u);
    std::vector<int32_t> visited;
    EXPECT_EQ(Ids(graph.GetNodeWithChilds(IdIs(1), [&](const DovoNode& n) { visited.push_back(n.id); })),
              (std::vector<int32_t>{1, 3, 5, 6}));
    EXPECT_EQ(visited, (std::vector<int32_t>{1, 3, 5, 6}));
    EXPECT_EQ(Ids(graph.GetNodeWithChilds(IdIs(5))), (std::vector<int32_t>{5}));
    EXPECT_EQ(Ids(graph.GetNodeWithChilds(IdIs(2))), (std::vector<int32_t>{2, 4}));
    for (const NodeBuilding& node : nodes_) EXPECT_TRUE(node.visited);
}

// Wall 3 names parent 42, which no record has. It is added first but still follows floor 1 among
// the roots, and it keeps bed 4 below it.
TEST_F(DovoGraphTest, OrphansBecomeRootsAfterTheTrueRootsWithTheirDependants) {
    Add<SBIWall>(3, 42);
    Add<SBIBed>(4, 3);
    Add<SBIFloor>(1, -1);
    const DovoGraph graph = Build();
    ASSERT_EQ(graph.roots().size(), 2u);
    EXPECT_EQ(graph.roots()[0].id, 1);
    EXPECT_EQ(graph.roots()[1].id, 3);
    EXPECT_EQ(Ids(graph.GetNodeWithChilds(IdIs(3))), (std::vector<int32_t>{3, 4}));
}

TEST_F(DovoGraphTest, ARoofSitsUnderTheParentTheWalkReachesFirst) {
    struct Case {
        int32_t pid;
        int32_t parentRoofId;
        std::vector<int32_t> underFirst;
    };
    // Floor 1 carries wall 2, which comes before wall 3 in the walk; the roof names both.
    const Case cases[] = {{3, 2, {2, 9}}, {2, 3, {2, 9}}, {3, 77, {3, 9}}};
    for (const Case& c : cases) {
        records_.clear();
        Add<SBIFloor>(1, -1);
        Add<SBIWall>(2, 1);
        Add<SBIWall>(3, 1);
        Add<SBIRoof>(9, c.pid, c.parentRoofId);
        const DovoGraph graph = Build();
        // Floor, two walls and one roof make four; a roof listed under both parents would make
        // five.
        EXPECT_EQ(Ids(graph.GetNodeWithChilds(IdIs(1))).size(), 4u) << "placed once";
        const int32_t first = c.underFirst[0];
        EXPECT_EQ(Ids(graph.GetNodeWithChilds(IdIs(first))), c.underFirst) << "pid " << c.pid;
    }
}

TEST_F(DovoGraphTest, OnlyRoofKindsUseTheSecondParent) {
    Add<SBIFloor>(1, -1);
    Add<SBIFloor>(2, -1);
    // The tile gets floor 1 as pid and 2 as second parent, and must be listed under 1 and not
    // under 2.
    Add<SBIRoofTile>(5, 1, 2);
    Add<SBIWall>(6, 2);
    const DovoGraph graph = Build();
    EXPECT_EQ(Ids(graph.GetNodeWithChilds(IdIs(1))), (std::vector<int32_t>{1, 5}));
    EXPECT_EQ(Ids(graph.GetNodeWithChilds(IdIs(2))), (std::vector<int32_t>{2, 6}));
}

// Neither wall has a parent outside the pair, so the first record, 3, becomes the root with 4
// below it. The search from 4 ends there, as 3 is already placed.
TEST_F(DovoGraphTest, MutualParentsEndWithoutLooping) {
    Add<SBIWall>(3, 4);
    Add<SBIWall>(4, 3);
    const DovoGraph graph = Build();
    ASSERT_EQ(graph.roots().size(), 1u);
    EXPECT_EQ(graph.roots()[0].id, 3);
    EXPECT_EQ(Ids(graph.GetNodeWithChilds(IdIs(4))), (std::vector<int32_t>{4}));
}

// Id 8 occurs three times. The tree of floor 1 is walked as 1, 7, bed 8, wall 8, so the wall is
// its last match, and the floor with id 8 in the second tree is not returned.
TEST_F(DovoGraphTest, WithDuplicatedIdsTheFirstTreeWinsAndTheLastMatchInIt) {
    Add<SBIFloor>(1, -1);
    Add<SBIWall>(7, 1);
    Add<SBIBed>(8, 7);
    Add<SBIWall>(8, 1);
    Add<SBIFloor>(8, -1);
    const DovoGraph graph = Build();
    const auto found = graph.GetNodeWithChilds(IdIs(8));
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0]->buildItemId, Torvane::Building::Enums::BuildItemId::Wall)
        << "the wall comes after the bed";
}

}  // namespace
}  // namespace building_test
