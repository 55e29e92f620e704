/*
 * Tests how floating debris is laid out around a raft and brought back after it is taken. A table
 * of cases first checks the pure grid function, then a fixture builds an offline scene whose raft,
 * weather and spawner are set so that the expected counts can be worked out by hand. Tests usually
 * choose an amount, lay out a new game and count the live props, and some then step time in
 * quarter seconds. The later ones cover the count of lowered anchors and the loading of authored
 * or damaged spawner data.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <fstream>
#include <set>
#include <utility>
#include <vector>

#include "content/ContentFolder.hpp"
#include "content/items/PickableTemplates.hpp"
#include "content/items/PropsSpawnerData.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "game/building/ZaduDevudid.hpp"
#include "game/building/pieces/AnchorFloorBaseBuilding.hpp"
#include "game/building/pieces/EdgePieces.hpp"
#include "game/guided/TutorialManager.hpp"
#include "game/items/BasePickable.hpp"
#include "game/items/WaterFloating.hpp"
#include "game/player/stats/CharacterStats.hpp"
#include "game/world/PropsController.hpp"
#include "game/world/PropsSpawnGrid.hpp"
#include "game/world/WeatherManager.hpp"
#include "tests/support/TestApp.hpp"

namespace world_test {
namespace {

// A quarter second is exact in binary floating point, so summed frame times meet whole and half
// seconds without drift.
constexpr float kFrameSeconds = 0.25f;

// Takes a centre and half sizes on x and z, with no height. Box(5, 5, 5, 5) covers 0 to 10 on both
// axes.
engine::Bounds Box(float cx, float cz, float ex, float ez) {
    return {{cx, 0.0f, cz}, {ex, 0.0f, ez}};
}

struct GridCase {
    const char* name;
    engine::Bounds area;
    engine::Bounds raft;
    float size;
    size_t points;
};

// GoogleTest finds this overload by argument type and prints the case name in failure messages
// instead of the raw bytes of the struct.
void PrintTo(const GridCase& c, std::ostream* os) {
    *os << c.name;
}

class PropsSpawnGridTest : public testing::TestWithParam<GridCase> {};

TEST_P(PropsSpawnGridTest, LaysPointsAtHeightOneFromTheLowCornerAndNeverOverTheRaft) {
    const GridCase& c = GetParam();
    const std::vector<engine::Vector3> points = props_grid::FreePoints(c.area, c.raft, c.size, c.size);
    EXPECT_EQ(points.size(), c.points);
    for (const engine::Vector3& point : points) {
        EXPECT_FLOAT_EQ(point.y, 1.0f);
        // The raft's edges count as covered, so a point exactly on the border must be missing too.
        // This is what lets a raft of zero size still remove the one point under it.
        EXPECT_FALSE(std::abs(point.x - c.raft.center.x) <= c.raft.extents.x &&
                     std::abs(point.z - c.raft.center.z) <= c.raft.extents.z)
            << point.x << ", " << point.z << " lies over the raft";
        // The area is half open: a point may sit on the low edge but not on the far one.
        EXPECT_GE(point.x, c.area.min().x);
        EXPECT_LT(point.x, c.area.max().x);
    }
}

// Each count is the full grid minus the covered points: 64 - 4 = 60, 64 - 9 = 55 and 64 - 1 = 63,
// while the raft at 500 lies outside its area and removes none of the 81. A spacing of 0.01 would
// ask for 8000 by 8000 points, and such a grid comes back empty, as it does for zero or negative
// spacing.
INSTANTIATE_TEST_SUITE_P(
    Table, PropsSpawnGridTest,
    testing::Values(
        // 8 by 8 points from -40 to 30; the raft covers 0 and 10 on both axes.
        GridCase{"small raft", Box(0, 0, 40, 40), Box(5, 5, 5, 5), 10.0f, 60},
        // A grown raft covers -10, 0 and 10 on both axes.
        GridCase{"grown raft", Box(0, 0, 40, 40), Box(0, 0, 10, 10), 10.0f, 55},
        // A flat one-floor raft still covers the point under it.
        GridCase{"one floor", Box(0, 0, 40, 40), Box(0, 0, 0, 0), 10.0f, 63},
        // ceil(2 * 45 / 10) = 9 points per axis: the last one sits inside the area's far edge.
        GridCase{"uneven area", Box(0, 0, 45, 45), Box(500, 500, 0, 0), 10.0f, 81},
        GridCase{"spacing zero", Box(0, 0, 40, 40), Box(0, 0, 0, 0), 0.0f, 0},
        GridCase{"spacing negative", Box(0, 0, 40, 40), Box(0, 0, 0, 0), -3.0f, 0},
        GridCase{"spacing too fine", Box(0, 0, 40, 40), Box(0, 0, 0, 0), 0.01f, 0}));

// A raft scene of its own on a quarter-second frame, offline: raft bounds, weather, the debris
// templates and a spawner whose grid has 60 free points.
class PropsSpawnerTest : public testing_support::AppTest {
protected:
    PropsSpawnerTest() {
        engine::AppOptions options = testing_support::TestAppOptions(data_.path());
        options.frameDeltaTime = kFrameSeconds;
        app_ = std::make_unique<engine::App>(options);
        app_->log().SetStderr(false);
        // Capture has to be on before the spawner runs, because several tests search the log for
        // warnings and errors.
        app_->log().StartCapture();
        // Must come before the scene objects are created, since SceneObject::Create is given no
        // app to work on.
        app_->MakeCurrent();
        content::RegisterPickables(app());
        auto& raft = engine::SceneObject::Create("ZaduDevudid").AddComponent<Torvane::Dovo::ZaduDevudid>();
        raft.dovoData.DovoBounds = Box(5, 5, 5, 5);
        raft.dovoData.SpawningAreaBounds = Box(0, 0, 40, 40);
        // Half as deep on z as the normal area, so the point count alone tells which area was
        // used.
        raft.dovoData.SpawningAreaTutorialBounds = Box(0, 0, 40, 20);
        weather_ = engine::SceneObject::Create("Weather").AddComponent<WeatherManager>();
        props_ = engine::SceneObject::Create("PropsController").AddComponent<PropsController>();
        for (WaterPickableType kind : content::DebrisKinds())
            props_->debrisTemplates[kind] = content::DebrisTemplateName(kind);
        props_->gridSizeX = props_->gridSizeZ = 10.0f;
        // One table with a single kind covers levels up to 25, which makes each normal draw
        // Planks. The tutorial weights hold only Rags, so a prop's kind reveals which weights it
        // was drawn from.
        props_->spawnRates = {{25, {{WaterPickableType::Planks, 1}}}};
        props_->weightSpawnPickableTutorial = {{WaterPickableType::Rags, 1}};
    }
    PropsController& Props() { return *props_; }
    // Passes true for a new game, which replaces the present props. The same call with false
    // leaves them in place.
    void LayOut(FloatingResources amount) {
        GameConfig options;
        options.FloatingResources = amount;
        Props().LoadGameConfig(options, true);
    }
    // Skips empty references, so it counts live props and not the length of the list.
    size_t Spawned() const {
        size_t count = 0;
        for (const auto& floating : props_->spawnedObjects)
            if (floating) ++count;
        return count;
    }
    // Rounds to whole frames, so pass multiples of 0.25; 1.25 s gives 5 steps.
    void StepSeconds(float seconds) { app().Step(static_cast<int>(std::lround(seconds / kFrameSeconds))); }

    engine::Ref<WeatherManager> weather_;
    engine::Ref<PropsController> props_;
};

// Much asks for 75 props, as the next test shows, but only 60 points are free, so the points set
// the limit.
TEST_F(PropsSpawnerTest, MuchOnSixtyFreePointsLaysOutSixtyPropsEachOnItsOwnPoint) {
    LayOut(FloatingResources::Much);
    ASSERT_EQ(Props().freeSpawnPositions.size(), 60u);
    ASSERT_EQ(Spawned(), 60u);
    // A set drops repeats, so 60 entries at the end mean that no two props share a point.
    std::set<std::pair<float, float>> places;
    for (const auto& floating : Props().spawnedObjects) {
        const engine::Vector3 at = floating->transform().position();
        places.emplace(at.x, at.z);
        EXPECT_TRUE(floating->NeedRespawnAfterPickup);
        EXPECT_EQ(floating->transform().parent(), &Props().transform());
    }
    EXPECT_EQ(places.size(), 60u);
    EXPECT_FALSE(log().Contains("", engine::LogLevel::Error));
}

TEST_F(PropsSpawnerTest, TheWorldOptionSetsTheCountAndAValueOutsideTheTableLaysOutNone) {
    // The finer grid keeps the point limit out of the way. The raft covers 6 by 6 points, 0 to 10
    // in steps of 2, which leaves 1564, far above the largest amount of 75.
    Props().gridSizeX = Props().gridSizeZ = 2.0f;  // 1600 points, minus the raft's
    const std::vector<std::pair<FloatingResources, size_t>> cases{
        {FloatingResources::Much, 75},          {FloatingResources::Normal, 50},
        {FloatingResources::Rare, 15},          {FloatingResources::None, 0},
        {static_cast<FloatingResources>(4), 0}, {static_cast<FloatingResources>(-1), 0}};
    for (const auto& [amount, count] : cases) {
        SCOPED_TRACE(static_cast<int>(amount));
        LayOut(amount);
        EXPECT_EQ(Spawned(), count) << "a new layout replaces the old one";
    }
}

TEST_F(PropsSpawnerTest, ALoadedWorldKeepsThePropsAndAGrownRaftCoversMorePointsAfterTheNextLayout) {
    LayOut(FloatingResources::Much);
    GameConfig loaded;
    loaded.FloatingResources = FloatingResources::Rare;
    // The props stay, yet the new amount is remembered: the recalculation below lays out 15, the
    // Rare count, and not 60.
    Props().LoadGameConfig(loaded, false);
    EXPECT_EQ(Spawned(), 60u) << "not a new game: the props stay";
    Torvane::Dovo::ZaduDevudid::Instance()->dovoData.DovoBounds = Box(0, 0, 10, 10);
    Props().gridSizeX = Props().gridSizeZ = 10.0f;
    Props().RecalculateSpawn();
    EXPECT_EQ(Props().freeSpawnPositions.size(), 55u);
    EXPECT_EQ(Spawned(), 15u);
}

TEST_F(PropsSpawnerTest, TwoPropsTakenWithinASecondComeBackOneWaveDelayApartAndNotWhilePaused) {
    LayOut(FloatingResources::Rare);
    ASSERT_EQ(Spawned(), 15u);
    // Takes the first prop at 0 s; the second is taken at 0.5 s. The returns are queued one after
    // another, so the second is due 2 s after the first return and not 2 s after it was taken.
    Props().spawnedObjects.front()->Respawn();
    StepSeconds(0.5f);
    Props().spawnedObjects.front()->Respawn();
    EXPECT_EQ(Spawned(), 13u);
    StepSeconds(1.25f);
    EXPECT_EQ(Spawned(), 13u) << "nothing at once";
    StepSeconds(0.25f);
    EXPECT_EQ(Spawned(), 14u) << "the first comes back 2 s after the first take";
    const engine::Bounds area = Torvane::Dovo::ZaduDevudid::Instance()->dovoData.SpawningAreaBounds;
    const engine::Vector3 back = Props().spawnedObjects.back()->transform().position();
    // Laid-out points end at x = 30, so a prop at 40 can only have come from the returning wave.
    // It is found at the back of the list because returned props are appended.
    EXPECT_FLOAT_EQ(back.x, area.max().x) << "upstream, on the side of greatest x";
    EXPECT_FLOAT_EQ(back.y, 1.0f);
    weather_->SetPause(true);
    // Paused time does not count towards the wait. After the pause the full 2 s are still needed,
    // split into 1.75 s with no change and the 0.25 s that completes them.
    StepSeconds(5.0f);
    EXPECT_EQ(Spawned(), 14u) << "the paused weather holds the wave";
    weather_->SetPause(false);
    StepSeconds(1.75f);
    EXPECT_EQ(Spawned(), 14u);
    StepSeconds(0.25f);
    EXPECT_EQ(Spawned(), 15u) << "the second comes back one wave delay after the first";
    EXPECT_TRUE(Props().spawnCommands.empty());
}

TEST_F(PropsSpawnerTest, TheTutorialsDebrisStagesDrawFromTheTutorialWeights) {
    auto& tutorial = engine::SceneObject::Create("Tutorial").AddComponent<TutorialManager>();
    // Stages 10, 12 and 17 draw from the tutorial weights, while 11 and -1 fall back to the table
    // for the player's level.
    const std::vector<std::pair<int32_t, WaterPickableType>> cases{{10, WaterPickableType::Rags},
                                                                   {11, WaterPickableType::Planks},
                                                                   {12, WaterPickableType::Rags},
                                                                   {17, WaterPickableType::Rags},
                                                                   {-1, WaterPickableType::Planks}};
    for (const auto& [stage, kind] : cases) {
        SCOPED_TRACE(stage);
        // The stage must be set before the layout, because a prop's kind is drawn when it is
        // spawned.
        tutorial.SetTutorialStage(stage);
        LayOut(FloatingResources::Rare);
        ASSERT_EQ(Spawned(), 15u);
        for (const auto& floating : Props().spawnedObjects)
            EXPECT_EQ(floating->GetComponent<BasePickable>()->waterPickableType, kind);
    }
    tutorial.SetTutorialStage(1);
    // Recomputes only the free points and lays out no props. On z the points are now -20, -10, 0
    // and 10, so the grid has 32 points before the raft's 4 are removed.
    Props().CalculateMatrixSpawn();
    EXPECT_EQ(Props().freeSpawnPositions.size(), 28u)
        << "the tutorial's narrower area: 8 by 4 points, 4 over the raft";
}

TEST_F(PropsSpawnerTest, ALevelNoTableCoversSpawnsNothingAndWarns) {
    Props().spawnRates = {{0, {{WaterPickableType::Planks, 1}}}};  // below level 1
    LayOut(FloatingResources::Much);
    EXPECT_EQ(Spawned(), 0u);
    EXPECT_TRUE(log().Contains("No debris spawn table covers player level 1", engine::LogLevel::Warning));
    EXPECT_FALSE(log().Contains("", engine::LogLevel::Error));

    // Both tables reach level 1, and the first in the list wins, so their order matters: they have
    // to be sorted by rising maximum level.
    Props().spawnRates = {{5, {{WaterPickableType::Box, 1}}}, {10, {{WaterPickableType::Barrel, 1}}}};
    EXPECT_EQ(Props().GetWeightSpawnPickable(), (PropsController::Weights{{WaterPickableType::Box, 1}}));
}

TEST_F(PropsSpawnerTest, AKindWithoutATemplateSpawnsNothingAndRaisesNoError) {
    // Planks is the only kind in the level table, so without its template every draw fails and
    // nothing at all is laid out.
    Props().debrisTemplates.erase(WaterPickableType::Planks);
    LayOut(FloatingResources::Rare);
    EXPECT_EQ(Spawned(), 0u);
    EXPECT_FALSE(log().Contains("", engine::LogLevel::Error));
}

TEST_F(PropsSpawnerTest, TheAnchorCountFollowsDropsAndCutsAndNeverGoesBelowZero) {
    std::vector<std::pair<char, int32_t>> raised;
    PropsController::AnchorPropsDowned().Subscribe([&](int32_t n) { raised.emplace_back('d', n); });
    PropsController::AnchorPropsUpped().Subscribe([&](int32_t n) { raised.emplace_back('u', n); });
    Props().OnAnchorDown();
    Props().OnAnchorDown();
    Props().OnAnchorUp();
    EXPECT_TRUE(Props().HasDownedAnchors());
    Props().OnAnchorUp();
    Props().OnAnchorUp();
    EXPECT_EQ(Props().CountDownedAnchors(), 0);
    EXPECT_FALSE(Props().HasDownedAnchors());
    // The events carry the count after the change. Raising an anchor when none is down still fires
    // the event, with 0, so listeners must accept a repeated zero.
    EXPECT_EQ(raised,
              (std::vector<std::pair<char, int32_t>>{{'d', 1}, {'d', 2}, {'u', 1}, {'u', 0}, {'u', 0}}));
}

// A cut floor anchor waits for a new anchor item; a cut metal anchor can be lowered again.
TEST_F(PropsSpawnerTest, BothAnchorKindsTellTheSpawnerWhenDroppedAndCut) {
    auto& floorAnchor =
        engine::SceneObject::Create("Anchor").AddComponent<Torvane::Building::AnchorFloorBaseBuilding>();
    // Set by hand so that the first use drops the anchor at once.
    floorAnchor.currentState = AnchorFloorState::ReadyToDown;
    auto& metalAnchor =
        engine::SceneObject::Create("Metal").AddComponent<Torvane::Building::AnchorMetalBaseBuilding>();
    metalAnchor.currentState = AnchorFloorState::ReadyToDown;
    // The second use cuts the anchor. The third separates the kinds: the floor anchor does nothing
    // and stays at 0, while the metal one goes down again and returns to 1.
    const struct {
        std::function<void()> use;
        std::vector<int32_t> countsAfterEachUse;
    } cases[] = {
        {[&] { floorAnchor.Use(); }, {1, 0, 0}},
        {[&] { metalAnchor.Use(); }, {1, 0, 1}},
    };
    // Both anchors report to the same spawner count, so each case ends by raising whatever is
    // still down and the next one starts from 0.
    for (const auto& c : cases) {
        for (int32_t expected : c.countsAfterEachUse) {
            c.use();
            EXPECT_EQ(Props().CountDownedAnchors(), expected);
        }
        while (Props().HasDownedAnchors()) Props().OnAnchorUp();
    }
}

TEST_F(PropsSpawnerTest, TheAuthoredDataCoversEveryLevelWithTemplatedKinds) {
    PropsController& props = Props();
    content::ConfigurePropsSpawner(app(), props);
    EXPECT_FALSE(log().Contains("", engine::LogLevel::Error));
    // Fatal on purpose, because calling back() on an empty list below would be undefined
    // behaviour.
    ASSERT_FALSE(props.spawnRates.empty());
    EXPECT_EQ(props.spawnRates.back().playerLevelMax, CharacterStats::MAX_LEVEL);
    // Strictly rising limits that end at the maximum level leave no gap: whatever the player's
    // level, some table has a limit at or above it, and no table is hidden behind an equal one.
    for (size_t i = 1; i < props.spawnRates.size(); ++i)
        EXPECT_LT(props.spawnRates[i - 1].playerLevelMax, props.spawnRates[i].playerLevelMax);
    EXPECT_FALSE(props.weightSpawnPickableTutorial.empty());
    EXPECT_GT(props.gridSizeX, 0.0f);
    EXPECT_GT(props.gridSizeZ, 0.0f);
    for (const PropsSpawnRate& table : props.spawnRates)
        for (const PickableTypeSpawn& weight : table.spawnRate)
            EXPECT_TRUE(props.debrisTemplates.contains(weight.pickableType));
}

TEST_F(PropsSpawnerTest, DamagedSpawnerDataIsLoggedAndKeepsTheDefaults) {
    const std::filesystem::path folder = data_.path() / "content";
    // The folders must exist first, since an output stream does not create them.
    std::filesystem::create_directories(folder / "data" / "items");
    // Each value breaks in its own way: a negative size, text in place of a number, and an unknown
    // kind. The temporary stream closes at the end of the statement, so the file is complete
    // before it is read.
    std::ofstream(folder / "data" / "items" / "props_spawner.json")
        << R"({"gridSizeX": -4, "gridSizeZ": "wide", "tutorialWeights": [{"pickableType": "Rock", "spawnRate": 3}]})";
    std::ofstream(folder / "data" / "items" / "props_spawn_rates.json") << "[{";
    content::SetContentFolder(app(), folder);
    content::ConfigurePropsSpawner(app(), Props());
    // The grid sizes keep the 10 set by the fixture, whereas both weight lists end up empty
    // although the fixture had filled them.
    EXPECT_FLOAT_EQ(Props().gridSizeX, 10.0f);
    EXPECT_FLOAT_EQ(Props().gridSizeZ, 10.0f);
    EXPECT_TRUE(Props().weightSpawnPickableTutorial.empty());
    EXPECT_TRUE(Props().spawnRates.empty());
    EXPECT_TRUE(log().Contains("gridSizeX must be a number above 0", engine::LogLevel::Error));
    EXPECT_TRUE(log().Contains("bad debris weight", engine::LogLevel::Error));
    EXPECT_TRUE(log().Contains("cannot read", engine::LogLevel::Error));
}

}  // namespace
}  // namespace world_test
