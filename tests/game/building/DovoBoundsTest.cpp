/*
 * Checks the boxes a ZaduDevudid derives from the floor records: the raft's own box, the two
 * spawning areas around it and the flying box, plus the points drawn from the areas. Each test
 * places pieces in the shared building world, calls UpdateBounds, then reads the raft_ component
 * or its dovoData. The raft box keeps its old value until the next update, and the flying box
 * builds on its previous one, so the number and order of UpdateBounds calls matter.
 */
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "engine/core/App.hpp"
#include "engine/math/Random.hpp"
#include "game/building/DovoData.hpp"
#include "game/building/ZaduDevudid.hpp"
#include "tests/game/building/BuildingTestWorld.hpp"

namespace building_test {
namespace {

using Torvane::Dovo::DovoData;
using Torvane::Dovo::ZaduDevudid;

// Compares component by component with a tolerance of 1e-4. glm::all leaves a single bool, so the
// message prints both vectors to show which component differs.
void ExpectNear(const engine::Vector3& actual, const engine::Vector3& expected, const char* what) {
    EXPECT_TRUE(glm::all(glm::epsilonEqual(actual, expected, 1e-4f)))
        << what << ": (" << actual.x << ", " << actual.y << ", " << actual.z << ") instead of (" << expected.x
        << ", " << expected.y << ", " << expected.z << ")";
}

class DovoBoundsTest : public BuildingTestWorld {
protected:
    DovoBoundsTest() : raft_(engine::SceneObject::Create("Raft").AddComponent<ZaduDevudid>()) {
        // Extents are half sizes, so this box measures 100 by 50 by 100, and centre height 26
        // minus 25 puts its bottom at y = 1.
        raft_.dovoData.flyingBounds = {{0.0f, 26.0f, 0.0f}, {50.0f, 25.0f, 50.0f}};
    }
    ZaduDevudid& raft_;
};

TEST_F(DovoBoundsTest, WithoutFloorsTheRaftIsAnEmptyBoxAtTheOriginInsideSpawningAreas150Wide) {
    Built(BuildItemId::FloorTriangle, {5.0f, 1.0f, 5.0f});  // triangles are not counted
    Built(BuildItemId::AnchorFloor, {-5.0f, 1.0f, 0.0f});
    raft_.UpdateBounds();
    ExpectNear(raft_.GetBoundsDovo().center, engine::Vector3{0.0f}, "raft centre");
    ExpectNear(raft_.GetBoundsDovo().extents, engine::Vector3{0.0f}, "raft extents");
    for (const engine::Vector3& side : {raft_.GetCenterDovoFlowSide(), raft_.GetCenterDovoAgainstFlow(),
                                        raft_.GetCenterDovoLeftSide(), raft_.GetCenterDovoRightSide()})
        ExpectNear(side, engine::Vector3{0.0f}, "side point");
    const DovoData& data = raft_.dovoData;
    // size() is twice the extents: 2 x 75 = 150. With an empty raft box the areas consist of their
    // margins alone.
    EXPECT_FLOAT_EQ(data.SpawningAreaBounds.size().x, 150.0f);
    EXPECT_FLOAT_EQ(data.SpawningAreaTutorialBounds.size().x, 150.0f);
    ExpectNear(data.SpawningAreaBounds.extents, {75.0f, 0.0f, 30.0f}, "spawning area");
    ExpectNear(data.SpawningAreaTutorialBounds.extents, {75.0f, 0.0f, 22.5f}, "tutorial area");
}

TEST_F(DovoBoundsTest, TheBoxTakesInTheOriginAndEveryLiveSquareAndLogFloor) {
    // The corners come from the floors' positions joined with the origin, not from the outlines of
    // the tiles. In the second case both floors lie at y = 1, yet the low corner has y = 0 because
    // the origin counts too.
    const struct {
        const char* name;
        std::vector<std::pair<BuildItemId, engine::Vector3>> floors;
        engine::Vector3 min, max;
    } cases[]{
        {"one floor", {{BuildItemId::Floor, {2.0f, 1.0f, 3.0f}}}, {0.0f, 0.0f, 0.0f}, {2.0f, 1.0f, 3.0f}},
        {"a floor and a log floor",
         {{BuildItemId::Floor, {2.0f, 1.0f, 2.0f}}, {BuildItemId::FloorLog, {-4.0f, 1.0f, -6.0f}}},
         {-4.0f, 0.0f, -6.0f},
         {2.0f, 1.0f, 2.0f}},
        {"a log floor and an uncounted triangle",
         {{BuildItemId::FloorLog, {0.0f, 1.0f, 4.0f}}, {BuildItemId::FloorLogTriangle, {10.0f, 1.0f, 10.0f}}},
         {0.0f, 0.0f, 0.0f},
         {0.0f, 1.0f, 4.0f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Floors left from the previous case would otherwise widen this one's box.
        world().ResetSave();
        for (const auto& [type, at] : c.floors) Built(type, at);
        raft_.UpdateBounds();
        const engine::Bounds box = raft_.GetBoundsDovo();
        ExpectNear(box.min(), c.min, "low corner");
        ExpectNear(box.max(), c.max, "high corner");
        // A side point takes one coordinate from a face of the box, the other from its centre, and
        // y = 0. In the second case mid is (-1, 0.5, -2), so the flow side is (2, 0, -2) and the
        // left side (-1, 0, 2).
        const engine::Vector3 mid = box.center;
        ExpectNear(raft_.GetCenterDovoFlowSide(), {c.max.x, 0.0f, mid.z}, "flow side");
        ExpectNear(raft_.GetCenterDovoAgainstFlow(), {c.min.x, 0.0f, mid.z}, "against the flow");
        ExpectNear(raft_.GetCenterDovoLeftSide(), {mid.x, 0.0f, c.max.z}, "left side");
        ExpectNear(raft_.GetCenterDovoRightSide(), {mid.x, 0.0f, c.min.z}, "right side");
        ExpectNear(raft_.dovoData.SpawningAreaBounds.extents,
                   box.extents + engine::Vector3{75.0f, 0.0f, 30.0f}, "spawning area");
        ExpectNear(raft_.dovoData.SpawningAreaBounds.center, mid, "spawning area centre");
    }
}

TEST_F(DovoBoundsTest, ARecordWhosePieceIsGoneIsSkippedAndRemovalChangesNothingUntilTheNextUpdate) {
    Built(BuildItemId::Floor, {2.0f, 1.0f, 2.0f});
    BasePoolingBuilding& far = Built(BuildItemId::Floor, {8.0f, 1.0f, 0.0f});
    raft_.UpdateBounds();
    // The copy holds the box with its high corner at (8, 1, 2), to compare with after the removal.
    const DovoData before = raft_.dovoData;
    far.OnRemove();
    ExpectNear(raft_.GetBoundsDovo().max(), before.DovoBounds.max(), "kept after removal");
    world().floors->push_back(SBIFloor{});  // a record without its piece
    // Neither the removed floor nor the empty record counts now, so the high corner falls back
    // from x = 8 to x = 2.
    raft_.UpdateBounds();
    ExpectNear(raft_.GetBoundsDovo().max(), {2.0f, 1.0f, 2.0f}, "after the next update");
}

TEST_F(DovoBoundsTest, TheFlyingBoxOnlyGrowsAndASmallerOneSnapsTo100By50By100) {
    const engine::Vector3 minimum{50.0f, 25.0f, 50.0f};
    // In an update that snaps, the minimum replaces the growth instead of being added to it: the
    // small box would reach only 10 + 10 = 20 in x, so it becomes 50, and the second update makes
    // it 60.
    const struct {
        const char* name;
        engine::Bounds start;
        engine::Vector3 floorAt;
        engine::Vector3 extentsAfterOne, extentsAfterTwo;
    } cases[]{
        // A raft from (0, 0, 0) to (4, 1, 6): extents (2, 0.5, 3) add (10, 5, 15) each time.
        {"from the scene's box",
         {{0.0f, 26.0f, 0.0f}, minimum},
         {4.0f, 1.0f, 6.0f},
         {60.0f, 30.0f, 65.0f},
         {70.0f, 35.0f, 80.0f}},
        {"from a small box",
         {{3.0f, 0.0f, -2.0f}, {10.0f, 10.0f, 10.0f}},
         {4.0f, 1.0f, 6.0f},
         minimum,
         {60.0f, 30.0f, 65.0f}},
        {"without floors", {{0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}}, {0.0f, 0.0f, 0.0f}, minimum, minimum},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        world().ResetSave();
        // A floorAt at the origin stands for no floor at all.
        if (c.floorAt != engine::Vector3{0.0f}) Built(BuildItemId::Floor, c.floorAt);
        // The box carries over between updates and raft_ is shared by the cases, so each one sets
        // its own start.
        raft_.dovoData.flyingBounds = c.start;
        raft_.UpdateBounds();
        ExpectNear(raft_.GetBoundForFlying().extents, c.extentsAfterOne, "after one update");
        raft_.UpdateBounds();
        const engine::Bounds flying = raft_.GetBoundForFlying();
        ExpectNear(flying.extents, c.extentsAfterTwo, "after two updates");
        // The centre rises as the box grows: in the first case a half height of 35 puts it at y =
        // 36.
        EXPECT_FLOAT_EQ(flying.min().y, 1.0f) << "the box's floor lies at height 1";
        EXPECT_FLOAT_EQ(flying.center.x, c.start.center.x);
        EXPECT_FLOAT_EQ(flying.center.z, c.start.center.z);
    }
}

TEST_F(DovoBoundsTest, SpawnPointsLieAtHeightOneOnTheAreasFarEdgeOrInTheBandAroundTheRaft) {
    Built(BuildItemId::Floor, {6.0f, 1.0f, 4.0f});
    Built(BuildItemId::Floor, {-2.0f, 1.0f, -4.0f});
    // The raft box now runs from (-2, 0, -4) to (6, 1, 4). With the margins the normal area spans
    // -77 to 81 in x and -34 to 34 in z, while the tutorial area ends at 26.5 in z.
    raft_.UpdateBounds();
    const engine::Bounds box = raft_.GetBoundsDovo();
    engine::Random random(7);
    bool sawLowX = false, sawHighX = false;
    for (int draw = 0; draw < 200; ++draw) {
        const engine::Vector3 drifting = raft_.dovoData.GetRandomPosSpawn(false, false, random);
        const engine::Bounds& area = raft_.dovoData.SpawningAreaBounds;
        EXPECT_FLOAT_EQ(drifting.y, 1.0f);
        EXPECT_FLOAT_EQ(drifting.x, area.max().x);
        EXPECT_TRUE(drifting.z >= area.min().z && drifting.z <= area.max().z) << drifting.z;
        for (const bool tutorial : {false, true}) {
            const engine::Bounds& around =
                tutorial ? raft_.dovoData.SpawningAreaTutorialBounds : raft_.dovoData.SpawningAreaBounds;
            const engine::Vector3 start = raft_.dovoData.GetRandomPosSpawn(true, tutorial, random);
            EXPECT_FLOAT_EQ(start.y, 1.0f);
            // Both x and z must lie outside the raft box, which leaves the four corner blocks of
            // the band and rules out the strips directly beside the raft.
            EXPECT_TRUE(start.x <= box.min().x || start.x >= box.max().x) << "x " << start.x;
            EXPECT_TRUE(start.z <= box.min().z || start.z >= box.max().z) << "z " << start.z;
            // Contains looks at y as well, so the area's own centre height is put in and only x
            // and z decide.
            EXPECT_TRUE(around.Contains({start.x, around.center.y, start.z})) << start.x << " " << start.z;
            (start.x < box.center.x ? sawLowX : sawHighX) = true;
        }
    }
    EXPECT_TRUE(sawLowX && sawHighX) << "both sides are chosen";
}

}  // namespace
}  // namespace building_test
