/*
 * Builds floor and ceiling pieces in a test world and checks four things about them: their save
 * records, their health under bites, their tutorial edge limits and the search for the nearest
 * floor. A test gets a live piece from Built, or pairs Spawn with LoadInto to feed a record to a
 * second piece, then compares the piece with its record in the world document. RecordOf and
 * HealthOf lead from a piece to its record and its health part, and Bite moves game time on while
 * a floor is attacked. The derived fixture adds a tutorial manager, which has to hold a stage
 * before a floor is built, because the limits are expected to depend on that stage.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <vector>

#include <glm/gtc/epsilon.hpp>

#include "engine/core/App.hpp"
#include "engine/core/Transform.hpp"
#include "engine/math/Quaternion.hpp"
#include "engine/physics/Colliders.hpp"
#include "game/building/ZaduDevudid.hpp"
#include "game/building/pieces/CeilBaseBuilding.hpp"
#include "game/building/pieces/FloorBaseBuilding.hpp"
#include "game/guided/TutorialManager.hpp"
#include "game/world/EnemyManager.hpp"
#include "game/world/Shark.hpp"
#include "tests/game/building/BuildingTestWorld.hpp"

namespace building_test {
namespace {

using namespace Torvane::Building;

// The tolerance is absolute and applies to each axis on its own: a difference of 0.0005 on all
// three axes passes, while 0.002 on one axis fails.
bool Near(const engine::Vector3& a, const engine::Vector3& b) {
    return glm::all(glm::epsilonEqual(a, b, 1e-3f));
}

std::string Text(const engine::Vector3& v) {
    return "(" + std::to_string(v.x) + ", " + std::to_string(v.y) + ", " + std::to_string(v.z) + ")";
}

// The yaw of a rotation in [0, 360).
float Yaw(const engine::Vector3& euler) {
    // Adding 360 first matters because fmod keeps the sign of its first argument: -30 becomes 330
    // and 390 becomes 30. The result stays in range for yaws from -360 upward; a yaw below that
    // would still come out negative.
    return std::fmod(euler.y + 360.0f, 360.0f);
}

const BuildItemId kFloorTypes[] = {BuildItemId::Floor, BuildItemId::FloorLog, BuildItemId::FloorTriangle,
                                   BuildItemId::FloorLogTriangle};

// Holds what the floor tests share on top of the building world. The registry object is created in
// the constructor so that it exists before a test body adds a shark.
class FloorsTest : public BuildingTestWorld {
protected:
    // Sharks register with the raft scene's enemy registry.
    FloorsTest() { engine::SceneObject::Create("Enemies").AddComponent<EnemyManager>(); }

    // The record of the piece in the world document.
    SavingBuildableItem* RecordOf(const BasePoolingBuilding& piece) {
        // Walks the building graph and matches on the address of the live piece, not on its id, so
        // a record counts only while its baseBuilding points at this very piece. Null means that
        // no record in the graph holds the piece, and callers that dereference the result rely on
        // having just built it.
        for (const NodeBuilding& node : world().GetBuildingGraph(false))
            if (node.data->baseBuilding == &piece) return node.data;
        return nullptr;
    }
    static BaseBuildingDamagable* HealthOf(BasePoolingBuilding& piece) {
        return piece.GetComponentInChildren<BaseBuildingDamagable>(true);
    }
    // A piece rebuilt from a copy of the record of a freshly built one, with the record changed.
    template <class Change>
    BasePoolingBuilding& Rebuilt(BuildItemId type, Change change) {
        // The record is taken by reference from the world document and changed in place, then
        // loaded into a second, newly spawned piece. The first piece stays in the world, so a test
        // that uses this has two live pieces of the type.
        BasePoolingBuilding& built = Built(type);
        SavingBuildableItem& record = *RecordOf(built);
        change(record);
        BasePoolingBuilding& piece = Spawn(type);
        LoadInto(type, record, piece);
        return piece;
    }
    template <class Piece>
    static void LoadAs(SavingBuildableItem& record, BasePoolingBuilding& piece) {
        // The static_cast does no check at run time: the record must really be of
        // Piece::RecordType, or the behaviour is undefined. The table in LoadInto keeps this true
        // as long as the caller passes the type the record was made for.
        Piece::OnBuildOnLoad(static_cast<typename Piece::RecordType&>(record), piece.gameObject());
    }
    static void LoadInto(BuildItemId type, SavingBuildableItem& record, BasePoolingBuilding& piece) {
        using Loader = void (*)(SavingBuildableItem&, BasePoolingBuilding&);
        // OnBuildOnLoad is a static function of each piece class, so it can't be reached through
        // the base reference. The table turns the item id into the matching instance of LoadAs; a
        // piece type added to these tests needs its own row.
        static const std::map<BuildItemId, Loader> loaders{
            {BuildItemId::Floor, &LoadAs<FloorBaseBuilding>},
            {BuildItemId::FloorLog, &LoadAs<FloorLogBaseBuilding>},
            {BuildItemId::FloorTriangle, &LoadAs<FloorTriangleBaseBuilding>},
            {BuildItemId::FloorLogTriangle, &LoadAs<FloorLogTriangleBaseBuilding>},
            {BuildItemId::CeilLog, &LoadAs<CeilLogBaseBuilding>},
            {BuildItemId::CeilTriangle, &LoadAs<CeilTriangleBaseBuilding>},
            {BuildItemId::Ceil, &LoadAs<CeilBaseBuilding>},
        };
        const auto loader = loaders.find(type);
        // A fatal assertion returns from this function only. After an unknown type the caller goes
        // on with a piece that was never loaded, so later failures in the same test may just
        // follow from this one.
        ASSERT_NE(loader, loaders.end()) << "no loader for the type in this test";
        loader->second(record, piece);
    }
    // Bites the floor's first bite point for the given time, a frame at a time.
    void Bite(BasePoolingBuilding& floor, float seconds) {
        // The point is looked up once and used through a reference for the whole bite, so the
        // floor must have at least one attack point.
        SharkAttackPoint& point = *floor.GetComponentInChildren<SharkAttackPoint>(true);
        for (float bitten = 0.0f; bitten < seconds; bitten += app().time().deltaTime()) {
            app().Step();
            // The step itself may take the floor out of the world, so its state is checked before
            // the next attack. Without this return the loop would go on attacking a floor that is
            // already in its pool.
            if (!floor.gameObject().activeSelf()) return;
            point.AttackUpdate();
        }
    }
};

TEST_F(FloorsTest, ANewFloorIsARootRecordAtFullHealthWithItsWorldPoseAndRefreshesTheRaftBounds) {
    // The raft is created before the first floor, so that it is there when each floor is built and
    // can take the floor into its bounds.
    auto& raft = engine::SceneObject::Create("Raft").AddComponent<Torvane::Dovo::ZaduDevudid>();
    float x = 0.0f;
    for (BuildItemId type : kFloorTypes) {
        SCOPED_TRACE(engine::EnumName(type));
        // Each floor stands 4 further along x than the last, at 4, 8, 12 and 16, so a floor that
        // counts becomes the new far edge. The log floor at 8 must give a maximum of exactly 8,
        // while the triangle at 12 must not give 12. Exact comparison works because these small
        // whole numbers have exact float values.
        x += 4.0f;
        BasePoolingBuilding& floor = Built(type, {x, 1.0f, 2.0f});
        // The turn comes after the build, so the record made by the build can't know it yet.
        // WriteRecordPose at the end of the loop is what brings the 30 degrees into the record.
        floor.transform().SetEulerAngles({0.0f, 30.0f, 0.0f});
        auto* record = RecordOf(floor);
        ASSERT_NE(record, nullptr);
        // A pid of -1 marks a root record, one that stands on no other piece.
        EXPECT_EQ(record->pid, -1);
        EXPECT_TRUE(Near(record->position.ToVector(), {x, 1.0f, 2.0f})) << Text(record->position.ToVector());
        ASSERT_NE(HealthOf(floor), nullptr);
        EXPECT_FLOAT_EQ(HealthOf(floor)->health, 100.0f);
        EXPECT_NE(floor.GetComponentInChildren<SharkAttackContainer>(true), nullptr);
        ASSERT_NE(floor.GetComponent<WaveObjectMover>(), nullptr);
        EXPECT_TRUE(Near(floor.GetComponent<WaveObjectMover>()->startPosition, {x, 1.0f, 2.0f}));
        const bool counted = type == BuildItemId::Floor || type == BuildItemId::FloorLog;
        EXPECT_EQ(raft.GetBoundsDovo().max().x == x, counted)
            << "the raft reaches " << raft.GetBoundsDovo().max().x;
        floor.WriteRecordPose(*record);  // after a move the world pose is written
        EXPECT_FLOAT_EQ(Yaw(record->rotation.ToVector()), 30.0f);
    }
    // The extents are copied before the ceiling is built, so the later comparison is between the
    // bounds with and without it. The ceiling is parented to the piece with id 0, which must still
    // be live here.
    const engine::Bounds flying = raft.GetBoundForFlying();
    BasePoolingBuilding& floor = *BasePoolingBuilding::GetById(0);
    Built(BuildItemId::CeilLog, {0.0f, 2.6f, 0.0f}, &floor.transform());
    EXPECT_TRUE(Near(raft.GetBoundForFlying().extents, flying.extents)) << "ceilings leave the bounds alone";
}

TEST_F(FloorsTest, SquareFloorsLoadWithTheDefaultRotationAndTrianglesWithTheirOwn) {
    // Each record is saved with a yaw of 90. The square floors are expected at 25 all the same,
    // which shows that their saved rotation is not applied, while the triangles must come back at
    // the saved 90.
    const struct {
        BuildItemId type;
        float yaw;
    } cases[]{{BuildItemId::Floor, 25.0f},
              {BuildItemId::FloorLog, 25.0f},
              {BuildItemId::FloorTriangle, 90.0f},
              {BuildItemId::FloorLogTriangle, 90.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(engine::EnumName(c.type));
        BasePoolingBuilding& piece = Rebuilt(c.type, [](SavingBuildableItem& record) {
            // The id is changed along with the pose, so finding 77 on the piece proves that the id
            // came from the record and was not handed out by the spawn.
            record.id = 77;
            record.position = {3.0f, 1.0f, -2.0f};
            record.rotation = {0.0f, 90.0f, 0.0f};
        });
        EXPECT_EQ(piece.id, 77);
        EXPECT_TRUE(Near(piece.transform().position(), {3.0f, 1.0f, -2.0f}))
            << Text(piece.transform().position());
        EXPECT_NEAR(Yaw(piece.transform().eulerAngles()), c.yaw, 1e-3f);
        EXPECT_TRUE(Near(piece.GetComponent<WaveObjectMover>()->startPosition, {3.0f, 1.0f, -2.0f}))
            << "the wave mover rests where the floor was placed";
    }
}

TEST_F(FloorsTest, PiecesWithHealthLoadItAndCopyItBackBeforeASaveWhileThePlainCeilingKeepsItsOwn) {
    // Gives the ceiling cases something to stand on. It stays in place for the whole loop, because
    // the three ceiling types are parented to its transform.
    BasePoolingBuilding& base = Built(BuildItemId::Floor);
    const struct {
        BuildItemId type;
        bool hasHealth;
    } cases[]{{BuildItemId::Floor, true},         {BuildItemId::FloorLog, true},
              {BuildItemId::FloorTriangle, true}, {BuildItemId::FloorLogTriangle, true},
              {BuildItemId::CeilLog, true},       {BuildItemId::CeilTriangle, true},
              {BuildItemId::Ceil, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(engine::EnumName(c.type));
        const bool ceiling = c.type == BuildItemId::CeilLog || c.type == BuildItemId::CeilTriangle ||
                             c.type == BuildItemId::Ceil;
        BasePoolingBuilding& built = ceiling ? Built(c.type, {0.0f, 2.6f, 0.0f}, &base.transform())
                                             : Built(c.type, {6.0f, 1.0f, 0.0f});
        // The record types are told apart at run time to reach the health field of each one. A
        // pointer cast gives null when the type differs, so the chain moves on; the last cast is
        // to a reference and throws std::bad_cast if nothing matched. The lambda returns a
        // reference, so the test can also write health through it.
        const auto health = [&](SavingBuildableItem& r) -> float& {
            if (auto* own = dynamic_cast<SBIFloor*>(&r)) return own->health;
            if (auto* own = dynamic_cast<SBIFloorLog*>(&r)) return own->health;
            if (auto* own = dynamic_cast<SBIFloorTriangle*>(&r)) return own->health;
            if (auto* own = dynamic_cast<SBIFloorLogTriangle*>(&r)) return own->health;
            if (auto* own = dynamic_cast<SBICeilLog*>(&r)) return own->health;
            if (auto* own = dynamic_cast<SBICeilTriangle*>(&r)) return own->health;
            return dynamic_cast<SBICeil&>(r).health;
        };
        SavingBuildableItem& own = *RecordOf(built);
        EXPECT_FLOAT_EQ(health(own), 100.0f) << "a new record starts at full health";
        health(own) = 40.0f;
        BasePoolingBuilding& loaded = Spawn(c.type);
        // From here on the record follows the loaded piece and not the one that was built first:
        // the 55 set on the loaded piece is what UpdateSavingData must bring into the record
        // below.
        LoadInto(c.type, own, loaded);
        BaseBuildingDamagable* damagable = HealthOf(loaded);
        ASSERT_EQ(damagable != nullptr, c.hasHealth);
        if (damagable) {
            EXPECT_FLOAT_EQ(damagable->health, 40.0f);
            damagable->SetHP(55.0f);
        }
        own.UpdateSavingData();
        // For a piece with health the number goes 100, 40, 55: new record, edited record, then the
        // live value copied back. The plain ceiling has no health part to copy from, so its record
        // must keep the 40.
        EXPECT_FLOAT_EQ(health(own), c.hasHealth ? 55.0f : 40.0f);
        // The health part is read again after the removal, which works because the piece goes back
        // to a pool and is not destroyed. Its health has to be reset there, or the next user of
        // the pooled piece would start at 55.
        loaded.OnRemove();
        if (damagable) {
            EXPECT_FLOAT_EQ(damagable->health, 100.0f) << "full again in the pool";
        }
    }
}

TEST_F(FloorsTest, ABiteDrainsAFloorUntilItFallsWithWhatStandsOnItAndAStoppedBiteRestoresIt) {
    BasePoolingBuilding& bitten = Built(BuildItemId::Floor, {0.0f, 1.0f, 0.0f});
    BasePoolingBuilding& wall = Built(BuildItemId::Wall, {0.0f, 0.1f, 1.0f}, &bitten.transform());
    BasePoolingBuilding& spared = Built(BuildItemId::Floor, {4.0f, 1.0f, 0.0f});

    // Fourteen seconds must take more than 90 of the 100 points but not all of them, and the 15.5
    // seconds used further down must take them all. The two times bracket the moment a floor
    // falls, so a change to the bite rate has to keep it between them.
    Bite(spared, 14.0f);
    EXPECT_TRUE(HealthOf(spared)->alive());
    EXPECT_LT(HealthOf(spared)->health, 10.0f);
    // Stopping gives back the full 100 at once, without a further step.
    spared.GetComponentInChildren<SharkAttackPoint>(true)->StopAttack();
    EXPECT_FLOAT_EQ(HealthOf(spared)->health, 100.0f);

    // The wall is a child of this floor and is never bitten itself, so it can only go because the
    // floor goes. The spared floor is the one record left in the list afterwards.
    Bite(bitten, 15.5f);
    EXPECT_FALSE(bitten.gameObject().activeSelf()) << "the floor is back in its pool";
    EXPECT_FALSE(wall.gameObject().activeSelf()) << "and so is the wall on it";
    EXPECT_EQ(world().floors->size(), 1u);
    EXPECT_TRUE(world().walls->empty());
    EXPECT_TRUE(spared.gameObject().activeSelf());
}

TEST_F(FloorsTest, AFloorLoadedWithoutHealthIgnoresBitesUntilTheBiteEnds) {
    BasePoolingBuilding& floor = Rebuilt(BuildItemId::Floor, [](SavingBuildableItem& record) {
        // The cast holds because Rebuilt was asked for a square floor, whose record type is
        // SBIFloor.
        static_cast<SBIFloor&>(record).health = 0.0f;
    });
    BaseBuildingDamagable& health = *HealthOf(floor);
    EXPECT_FALSE(health.alive());
    Bite(floor, 1.0f);
    EXPECT_FLOAT_EQ(health.health, 0.0f);
    EXPECT_TRUE(floor.gameObject().activeSelf()) << "a dead floor is not removed by more bites";
    // Ending the attack restores even a floor that was loaded at 0: health returns to 100 and the
    // floor counts as alive again. A dead floor therefore ignores bites only until this call.
    floor.GetComponentInChildren<SharkAttackPoint>(true)->StopAttack();
    EXPECT_FLOAT_EQ(health.health, 100.0f);
    EXPECT_TRUE(health.alive());
}

TEST_F(FloorsTest, ASharkBitingAFloorLosesItsPointWhenTheFloorGoes) {
    BasePoolingBuilding& floor = Built(BuildItemId::FloorLog);
    BasePoolingBuilding& other = Built(BuildItemId::Floor, {4.0f, 1.0f, 0.0f});
    Shark& onRemoved = engine::SceneObject::Create("Shark").AddComponent<Shark>();
    Shark& onOther = engine::SceneObject::Create("Shark").AddComponent<Shark>();
    // Each shark is given the attack point of a different floor. Removing one floor must clear the
    // reference of the shark that holds its point and leave the other shark's alone.
    onRemoved.SharkAttackPoint = floor.GetComponentInChildren<SharkAttackPoint>(true);
    onOther.SharkAttackPoint = other.GetComponentInChildren<SharkAttackPoint>(true);
    floor.OnRemove();
    EXPECT_FALSE(onRemoved.SharkAttackPoint);
    EXPECT_TRUE(onOther.SharkAttackPoint);
}

// Adds a tutorial at stage 0, so that floors built by these tests start with their limits on. A
// test that calls ResetSave must set the stage again before it builds.
class FloorTutorialLimitsTest : public FloorsTest {
protected:
    FloorTutorialLimitsTest()
        : tutorial_(engine::SceneObject::Create("Tutorial").AddComponent<TutorialManager>()) {
        tutorial_.SetTutorialStage(0);
    }
    // Which limits of the floor are on, in child order.
    static std::vector<bool> LimitsOn(BasePoolingBuilding& floor) {
        // A limit without a box collider counts as off. Inactive children are included, so the
        // list keeps its length when the floor is in the pool and can be compared with a list of
        // the same size.
        std::vector<bool> on;
        for (FloorTutorialLimit* limit : floor.GetComponentsInChildren<FloorTutorialLimit>(true))
            on.push_back(limit->boxCollider && limit->boxCollider->enabled());
        return on;
    }
    TutorialManager& tutorial_;
};

// The square floor's limits are front, back, right and left; the triangle's back, right and long side.
TEST_F(FloorTutorialLimitsTest, NeighboursSwitchOffTheLimitsBetweenThemAndAFloorAloneKeepsAllItsEdges) {
    // The flags follow the child order given above. In the first case the second floor stands 2
    // along x, so the first floor loses its right limit at index 2 and the second its left one at
    // index 3. In the last case the triangle loses its back limit at index 0 and the square its
    // front one, also at index 0.
    const struct {
        const char* name;
        BuildItemId first, second;
        engine::Vector3 secondAt;
        std::vector<bool> firstOn, secondOn;
    } cases[]{
        {"side by side",
         BuildItemId::Floor,
         BuildItemId::Floor,
         {2.0f, 1.0f, 0.0f},
         {true, true, false, true},
         {true, true, true, false}},
        {"far apart",
         BuildItemId::Floor,
         BuildItemId::Floor,
         {6.0f, 1.0f, 0.0f},
         {true, true, true, true},
         {true, true, true, true}},
        {"a square behind a triangle",
         BuildItemId::FloorTriangle,
         BuildItemId::Floor,
         {0.0f, 1.0f, -2.0f},
         {false, true, true},
         {false, true, true, true}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        world().ResetSave();
        tutorial_.SetTutorialStage(0);  // the stage is the world's: a new world's record has none
        BasePoolingBuilding& first = Built(c.first, {0.0f, 1.0f, 0.0f});
        EXPECT_EQ(LimitsOn(first), std::vector<bool>(c.firstOn.size(), true)) << "alone";
        BasePoolingBuilding& second = Built(c.second, c.secondAt);
        EXPECT_EQ(LimitsOn(first), c.firstOn);
        EXPECT_EQ(LimitsOn(second), c.secondOn);
        // Both floors go before the next case, so no neighbour from an earlier layout can switch
        // off a limit in the next one.
        first.OnRemove();
        second.OnRemove();
        EXPECT_EQ(LimitsOn(first), std::vector<bool>(c.firstOn.size(), false)) << "off in the pool";
    }
}

TEST_F(FloorTutorialLimitsTest, LimitsComeOnOnlyInTheTutorialWithoutAnActiveSharkAndABuildEndsTheFloorWait) {
    // Stage -1 stands for no tutorial. The middle row keeps the stage at 0 and changes only the
    // shark, so it alone shows that an active shark holds the limits off.
    const struct {
        const char* name;
        int32_t stage;
        bool shark;
        bool on;
    } cases[]{{"tutorial", 0, false, true},
              {"tutorial with a shark", 0, true, false},
              {"no tutorial", -1, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        world().ResetSave();
        tutorial_.SetTutorialStage(c.stage);
        // Raised before the build so that clearing it can be seen. The build must clear it in both
        // tutorial rows, even with the shark active and the limits off.
        tutorial_.floorWaitBuilding = true;
        engine::SceneObject& shark = engine::SceneObject::Create("Shark");
        shark.AddComponent<Shark>();
        // The shark object exists in every case and only its active state differs, so an inactive
        // shark must not count as one.
        shark.SetActive(c.shark);
        BasePoolingBuilding& floor = Built(BuildItemId::Floor);
        EXPECT_EQ(LimitsOn(floor), std::vector<bool>(4, c.on));
        EXPECT_EQ(tutorial_.floorWaitBuilding, c.stage == -1) << "the wait is cleared only in the tutorial";
        floor.OnRemove();
        // Destroyed at once, so that the shark of this case is gone before the next case builds
        // its floor.
        engine::DestroyImmediate(shark);
    }
}

TEST_F(FloorsTest, TheNearestFloorIsTheFirstFoundOfTheNearestAndOnlyAPieceOfItsListsKind) {
    EXPECT_EQ(saves_.GetNearestFloor({0.0f, 0.0f, 0.0f}), nullptr) << "no floors";
    // The log floor is built before the square one, so build order can't explain why the square
    // wins the tie: both are 3 away from the first point. The other points have one clear winner,
    // such as the log floor at distance 1 from x = 2.
    BasePoolingBuilding& log = Built(BuildItemId::FloorLog, {3.0f, 1.0f, 0.0f});
    BasePoolingBuilding& square = Built(BuildItemId::Floor, {-3.0f, 1.0f, 0.0f});
    BasePoolingBuilding& triangle = Built(BuildItemId::FloorTriangle, {0.0f, 1.0f, 5.0f});
    BasePoolingBuilding& logTriangle = Built(BuildItemId::FloorLogTriangle, {0.0f, 1.0f, -5.0f});
    const struct {
        engine::Vector3 at;
        BasePoolingBuilding* nearest;
    } cases[]{
        {{0.0f, 1.0f, 0.0f}, &square},  // as near as the log floor; the square list comes first
        {{2.0f, 1.0f, 0.0f}, &log},
        {{0.0f, 1.0f, 4.0f}, &triangle},
        {{0.0f, 1.0f, -9.0f}, &logTriangle},
    };
    for (const auto& c : cases) EXPECT_EQ(saves_.GetNearestFloor(c.at), c.nearest) << Text(c.at);

    // Seen from x = -1 the square floor is 2 away and the log floor 4. Once the square's record
    // points at the log floor, the square can't be the answer any more, and the log floor is
    // expected although it is further off.
    world().floors->front().baseBuilding = &log;  // a square-floor record holding another kind of piece
    EXPECT_EQ(saves_.GetNearestFloor({-1.0f, 1.0f, 0.0f}), &log) << "the square record is passed over";
}

}  // namespace
}  // namespace building_test
