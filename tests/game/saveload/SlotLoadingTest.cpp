/*
 * Loads whole slots and checks the pieces that stand in the scene afterwards as well as the
 * records. Text written by the fixture is read into the save manager's SavingData, and the builder
 * turns its records into pooled pieces, which the tests count through the shared piece cache. A
 * load completes within the call unless a split save is running, in which case frames have to be
 * stepped.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Transform.hpp"
#include "engine/serial/Record.hpp"
#include "engine/storage/Files.hpp"
#include "game/building/BasePoolingBuilding.hpp"
#include "game/saveload/WorldCreatorHelper.hpp"
#include "game/saveload/WorldUtils.hpp"
#include "game/saveload/z_SaveStore.hpp"
#include "game/world/WeatherManager.hpp"
#include "tests/game/saveload/SlotWorldFixture.hpp"

namespace saveload_test {
namespace {

namespace files = engine::files;
using Torvane::Building::BasePoolingBuilding;
using Torvane::Building::Enums::BuildItemId;

class SlotLoadingTest : public SlotWorldFixture {
protected:
    void Load(int32_t slot) { Finish(save_.LoadGameSlot(slot)); }
    // Gives nothing both for a missing file and for text that can't be read as a world. The path
    // carries the same tag as in WriteWorld, so both sides treat the text alike.
    std::optional<SavingData> WrittenWorld(int32_t slot) {
        const auto text =
            Torvane::z_SaveStore::TryLoadText(SaveLoadManager::GetSavingWorldPath(slot) + "?encrypt=true");
        if (!text) return std::nullopt;
        SavingData world;
        if (!engine::DeserializeRecord(*text, world)) return std::nullopt;
        return world;
    }
};

TEST_F(SlotLoadingTest, EachLoadRoadGivesTheRaftItsFloors) {
    struct Case {
        const char* what;
        std::optional<std::string> text;  // none: no file
        size_t floors;
        int32_t floorLastId;
        // True where the load itself must leave a readable world of one floor in the file, with no
        // save asked for.
        bool writtenAtOnce;
    };
    const Case cases[] = {
        {"no file", std::nullopt, 1, 1, false},
        {"an empty file", "", 1, 1, true},
        {"damaged text", "{\"floors\":[", 1, 1, true},
        {"a raft of two floors",
         R"({"floors":[{"id":0,"pid":-1},{"id":1,"pid":-1}],"floorLastId":2,"timePlayed":9.0})", 2, 2, false},
    };
    int32_t slot = 0;
    for (const Case& c : cases) {
        ++slot;
        // The count below covers the whole piece cache, so the pieces of the row before have to go
        // first.
        save_.DespawnAllBuildings();
        if (c.text) WriteWorld(slot, *c.text);
        Load(slot);
        EXPECT_EQ(LivePieces(BuildItemId::Floor), c.floors) << c.what;
        ASSERT_TRUE(save_.SavingData.floors) << c.what;
        EXPECT_EQ(save_.SavingData.floors->size(), c.floors) << c.what;
        EXPECT_EQ(save_.SavingData.floorLastId, c.floorLastId) << c.what;
        EXPECT_TRUE(save_.IsMySave()) << c.what;
        // The disk is read back for rows that wrote a file. The raft of two floors gives false
        // because its list holds two floors, not because its file is unreadable.
        const std::optional<SavingData> written = c.text ? WrittenWorld(slot) : std::nullopt;
        EXPECT_EQ(written.has_value() && written->floors && written->floors->size() == 1, c.writtenAtOnce)
            << c.what << ": a damaged world is replaced by the reset one at once";
    }
}

// Both saves say it rains, with a window from 14 to 18. Hour 14.0 keeps the rain and its 0.9,
// while 15.5 lies inside the window too but comes up dry with 0.2.
TEST_F(SlotLoadingTest, ALoadedWorldTakesItsClockAndIsDryUnlessItsHourStartsTheRain) {
    // The weather has to be in the scene before the loads, as it takes its clock from them.
    WeatherManager& weather = engine::SceneObject::Create("Weather").AddComponent<WeatherManager>();
    const struct {
        const char* what;
        float hour;
        bool raining;
    } cases[] = {
        {"saved in the rain window's start hour", 14.0f, true},
        {"saved later in the day", 15.5f, false},
    };
    int32_t slot = 10;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ++slot;
        save_.DespawnAllBuildings();
        WriteWorld(slot, R"({"floors":[{"id":0,"pid":-1}],"floorLastId":1,"weatherStats":{"cycle":)" +
                             std::to_string(c.hour) +
                             R"(,"days":3,"rain":true,"rainStart":14,"raindEnd":18,"rainess":0.9}})");
        Load(slot);
        EXPECT_FLOAT_EQ(weather.cycle, c.hour);
        EXPECT_EQ(weather.DaysLive(), 3);
        EXPECT_EQ(weather.rain, c.raining);
        EXPECT_FLOAT_EQ(weather.rainess, c.raining ? 0.9f : 0.2f);
    }
}

TEST_F(SlotLoadingTest, ALoadAnnouncesItsSlotAfterThePiecesStand) {
    std::vector<std::pair<int32_t, size_t>> announced;
    // Counts the floors at the moment of the call, so the pair of 3 and 1 proves that the floor
    // stood before the slot was announced.
    SaveLoadManager::GameStartedLoaded().Subscribe(
        [&](int32_t slot) { announced.emplace_back(slot, LivePieces(BuildItemId::Floor)); });
    Load(3);
    Finish(save_.LoadFakeGameSlot());
    ASSERT_EQ(announced.size(), 2u);
    EXPECT_EQ(announced[0], std::make_pair(3, size_t{1}));
    EXPECT_EQ(announced[1].first, -1) << "the hub's world";
}

TEST_F(SlotLoadingTest, PiecesStandOnTheirParentsAndOrphansOfTheFirstFloorGetItBack) {
    // Wall 6 names floor 0, which has no record, so the load adds that floor and the list grows to
    // two. Wall 7 names 99, and nothing is made up for it.
    WriteWorld(0, R"({"floors":[{"id":4,"pid":-1}],"walls":[{"id":5,"pid":4},{"id":6,"pid":0},)"
                  R"({"id":7,"pid":99}],"floorLastId":8,"timePlayed":9.0})");
    Load(0);
    ASSERT_EQ(save_.SavingData.floors->size(), 2u);
    EXPECT_EQ(save_.SavingData.floors->front().id, 0) << "the missing first floor is listed first";
    // Asks the transform for a parent before trusting the stored id, since a piece may carry a
    // parent id and still stand alone. The -100 marks a piece that was not built, apart from the
    // -1 of a root.
    const auto parentOf = [](int32_t id) -> int32_t {
        const BasePoolingBuilding* piece = BasePoolingBuilding::GetById(id);
        if (!piece) return -100;
        return piece->transform().parent() ? piece->GetParentId() : -1;
    };
    EXPECT_EQ(parentOf(5), 4);
    EXPECT_EQ(parentOf(6), 0) << "stands on the restored floor";
    EXPECT_EQ(parentOf(7), -1) << "a missing parent leaves it a root of its own";
}

TEST_F(SlotLoadingTest, TheBuilderSkipsPiecesThatNeedAMissingParentAndShiftsIds) {
    SavingData world;
    world.ResetSave();
    world.floors->push_back(WorldUtils::StartingFloorRecord());
    world.rails.push_back(SBIRails{});
    world.rails.back().id = 3;
    world.rails.back().pid = 77;
    WorldCreatorHelper builder(world, false);
    // Changes the caller's world in place: 0 becomes 100037 and -1 becomes 100036. The floor's
    // parent then matches no piece, yet the floor is still built, unlike the rails.
    builder.AddOffsetIdAllBuildings(100037);
    EXPECT_EQ(world.floors->front().id, 100037);
    EXPECT_EQ(world.floors->front().pid, 100036) << "a root's -1 shifts too";
    // Counts both records, although the rails are skipped for want of a parent.
    EXPECT_EQ(builder.Build(), 2);
    EXPECT_TRUE(builder.nodes().empty());
    EXPECT_EQ(LivePieces(BuildItemId::Floor), 1u);
    EXPECT_EQ(LivePieces(BuildItemId::Rails), 0u);
    EXPECT_TRUE(log().Contains("Error parent is null. Skip building", engine::LogLevel::Error));
}

// The records outlive their pieces, so the same world can still be saved or built again after a
// teardown.
TEST_F(SlotLoadingTest, TheTeardownReturnsEveryPieceAndKeepsTheRecords) {
    WriteWorld(
        0, R"({"floors":[{"id":0,"pid":-1}],"walls":[{"id":1,"pid":0}],"floorLastId":2,"timePlayed":3.0})");
    Load(0);
    ASSERT_EQ(BasePoolingBuilding::Cache().size(), 2u);
    save_.DespawnAllBuildings();
    EXPECT_TRUE(BasePoolingBuilding::Cache().empty());
    EXPECT_EQ(save_.SavingData.floors->size(), 1u);
    EXPECT_EQ(save_.SavingData.walls->size(), 1u);
}

TEST_F(SlotLoadingTest, ALoadWaitsForARunningSplitSaveAndASecondLoadForTheFirst) {
    Load(0);
    save_.SavingData.timePlayed = 5.0f;
    engine::SceneObject::Create("Player").AddComponent<Player>();
    Player::SetInstance(engine::FindObjectOfType<Player>());
    // Leaves the split save unfinished on purpose: the summary file comes in a later frame, and
    // the loads asked for below have to wait for it.
    save_.SaveAll(false, true);
    ASSERT_TRUE(save_.IsSplitSaveRunning());
    auto first = save_.ReloadCurrentGame();
    auto second = save_.ReloadCurrentGame();
    EXPECT_FALSE(first.IsCompleted()) << "waits for the summary file";
    // These frames finish the save. The loads get two more frames of their own below, and the
    // single floor at the end shows that the second load left no extra pieces.
    app().Step(2);
    EXPECT_FALSE(save_.IsSplitSaveRunning());
    EXPECT_TRUE(files::FileExists(data_.path() / SaveLoadManager::GetSavingWorldMetaPath(0)));
    app().Step(2);
    ASSERT_TRUE(first.IsCompleted());
    ASSERT_TRUE(second.IsCompleted());
    first.Result();
    second.Result();
    EXPECT_EQ(LivePieces(BuildItemId::Floor), 1u) << "the world is built once";
}

}  // namespace
}  // namespace saveload_test
