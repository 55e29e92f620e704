/*
 * Feeds player reports straight into the host-side record store and looks at what is kept.
 * WritePlayerSaveData is the way in, and GetCachedPlayerData and the public playerRecords map show
 * the result, so no network or save file takes part in the checks.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/SceneObject.hpp"
#include "game/core/GameManager.hpp"
#include "game/saveload/SaveLoadManager.hpp"
#include "tests/support/TestApp.hpp"

namespace saveload_test {
namespace {

class GuestRecordsTest : public testing_support::AppTest {
protected:
    // The x position and the level are the two values the tests tell reports apart by.
    static BSIPlayerData RecordAt(float x, int32_t level) {
        BSIPlayerData record;
        record.WritePlayerPos({x, 1.0f, 0.0f});
        record.playerStats.lvl = level;
        return record;
    }

    SaveLoadManager& save_ = engine::SceneObject::Create("Save").AddComponent<SaveLoadManager>();
};

TEST_F(GuestRecordsTest, AReportUnderAKeyThatIsNoPlainFileNameIsDropped) {
    // A parent step, a slash, a drive with a backslash and the empty key are each refused without
    // an exception; the lookup then gives null.
    for (const std::string& key :
         {std::string("../guest"), std::string("a/b"), std::string("c:\\d"), std::string()}) {
        save_.WritePlayerSaveData(RecordAt(1.0f, 2), key);
        EXPECT_EQ(save_.GetCachedPlayerData(key), nullptr) << key;
    }
    EXPECT_TRUE(save_.playerRecords.empty());
    save_.WritePlayerSaveData(RecordAt(1.0f, 2), "0f8fad5b-d9cb-469f-a165-70867728950e");
    EXPECT_EQ(save_.playerRecords.size(), 1u);
}

TEST_F(GuestRecordsTest, OnAnIslandAReportKeepsTheRaftPositionOfTheRecord) {
    struct Case {
        bool island;
        // The first report stands at x 4 and the second at x 9, so 4 means the old position
        // survived and 9 means it was replaced.
        float keptX;
    };
    for (const Case c : {Case{false, 9.0f}, Case{true, 4.0f}}) {
        auto& manager = engine::SceneObject::Create("GameManager").AddComponent<Torvane::GameManager>();
        manager.IsIsland = c.island;
        save_.playerRecords.clear();
        save_.WritePlayerSaveData(RecordAt(4.0f, 2), "guest");
        save_.WritePlayerSaveData(RecordAt(9.0f, 5), "guest");
        const BSIPlayerData* stored = save_.GetCachedPlayerData("guest");
        ASSERT_NE(stored, nullptr);
        EXPECT_FLOAT_EQ(stored->playerStats.playerSpawnPoint.x, c.keptX) << "island " << c.island;
        EXPECT_EQ(stored->playerStats.lvl, 5) << "the rest follows the report";
        // Removed at the end of the pass so that the next case runs with its own manager and
        // island flag.
        engine::DestroyImmediate(manager.gameObject());
    }
}

}  // namespace
}  // namespace saveload_test
