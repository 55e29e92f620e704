/*
 * Covers the records that hold a player and the weather inside a save. The player tests need only
 * the records themselves, while the weather tests copy from a live WeatherManager and between
 * record types. Several WriteFrom overloads exist, and which one runs decides whether the thunder
 * bounds are touched.
 */
#include <gtest/gtest.h>

#include "engine/core/SceneObject.hpp"
#include "engine/serial/Record.hpp"
#include "game/saveload/BSIPlayerData.hpp"
#include "game/saveload/BSIWeatherStats.hpp"
#include "game/world/WeatherManager.hpp"
#include "tests/support/TestApp.hpp"

namespace saveload_test {
namespace {

// The slot lists begin as empty arrays, but learnedDrafts begins as null, so a reader has to
// accept both forms.
TEST(PlayerRecordTest, ANewPlayerRecordIsEmptyButNotNull) {
    EXPECT_EQ(engine::WriteJson(engine::ToJson(BSIPlayerData{})),
              R"({"nickName":"","playerStats":{"playerSpawnPoint":{"x":0.0,"y":0.0,"z":0.0},)"
              R"("playerRotation":{"x":0.0,"y":0.0,"z":0.0},"currentHealth":0.0,"currentFood":0.0,)"
              R"("currentWater":0.0,"lvl":0,"currentExp":0.0,"currentStamina":0.0,"learnedDrafts":null,)"
              R"("completeTutorialSailman":false},"savingPlayerSlots":[],"additionPlayerSlots":[]})");
}

// The position and rotation are members of playerStats, not of the record itself.
TEST(PlayerRecordTest, PlaceAndRotationGoIntoTheStatistics) {
    BSIPlayerData record;
    record.WritePlayerPos({1.0f, 2.5f, -3.0f});
    record.WritePlayerRotation({0.0f, 270.0f, 0.0f});
    EXPECT_EQ(record.playerStats.playerSpawnPoint, (Vector3Record{1.0f, 2.5f, -3.0f}));
    EXPECT_EQ(record.playerStats.playerRotation, (Vector3Record{0.0f, 270.0f, 0.0f}));
}

TEST(PlayerRecordTest, ResizeCutsOrPadsWithEmptyCells) {
    struct Case {
        int32_t size;
        std::vector<int32_t> ids;
    };
    // Starting from three slots, size 5 adds two zeroed cells, size 1 drops the last two and size
    // 0 leaves nothing.
    const Case cases[] = {{5, {1, 2, 3, 0, 0}}, {1, {1}}, {3, {1, 2, 3}}, {0, {}}};
    for (const Case& c : cases) {
        // Built anew for each case, as Resize changes the vector in place.
        std::vector<BSIPlayerSlots> slots{{1, 1, 1, 1, "a"}, {2, 1, 1, 1, ""}, {3, 1, 1, 1, ""}};
        BSIPlayerSlotsExtensions::Resize(slots, c.size);
        std::vector<int32_t> ids;
        for (const BSIPlayerSlots& slot : slots) ids.push_back(slot.propId);
        EXPECT_EQ(ids, c.ids) << "size " << c.size;
        // True only for size 5, where index 4 is one of the added cells; its data is an empty
        // string and not null.
        if (slots.size() > 3) {
            EXPECT_EQ(engine::WriteJson(engine::ToJson(slots[4])),
                      R"({"propId":0,"propQuant":0,"propCond":0,"propStack":0,"data":""})");
        }
    }
}

class WeatherRecordTest : public testing_support::AppTest {
protected:
    // The reference can be bound here because the AppTest base is constructed first. The numbers
    // differ from each other, so values copied into the wrong member show up.
    WeatherRecordTest() : weather(engine::SceneObject::Create("Weather").AddComponent<WeatherManager>()) {
        weather.cycle = 13.5f;
        weather.days = 4;
        weather.snow = true;
        weather.rainStart = 9;
        weather.rainEnd = 11;
        weather.randomizeCloudiness = true;
        weather.kestrixTime = 3.25f;
        weather.nextLightningDovoTime = 40.0f;
        weather.timeSpawnThunderMin = 5.0f;
        weather.timeSpawnThunderMax = 25.0f;
    }
    WeatherManager& weather;
};

TEST_F(WeatherRecordTest, TheWeatherIsTakenUnderTheRecordsNames) {
    BSIWeatherStats record;
    // Set beforehand to a value the weather does not supply; it must still be there after the
    // copy.
    record.hourInSeconds = 60.0f;
    record.WriteFrom(weather);
    EXPECT_EQ(record.cycle, 13.5f);
    EXPECT_EQ(record.days, 4);
    EXPECT_TRUE(record.snow);
    EXPECT_EQ(record.rainStart, 9);
    // Several record members are spelled or named unlike their source: rainEnd goes to raindEnd,
    // and nextLightningDovoTime to timeSpawnLightningDovo.
    EXPECT_EQ(record.raindEnd, 11);
    EXPECT_TRUE(record.randomCloundines);
    EXPECT_EQ(record.kestrixTime, 3.25f);
    EXPECT_EQ(record.timeSpawnLightningDovo, 40.0f);
    EXPECT_EQ(record.hourInSeconds, 60.0f) << "never taken from the weather";

    BSIWeatherStats copy;
    copy.WriteFrom(record);
    // Comparing the JSON covers every member that is written, including those not checked one by
    // one above.
    EXPECT_EQ(engine::ToJson(copy), engine::ToJson(record));
}

TEST_F(WeatherRecordTest, APhotoModeRecordKeepsTheThunderBounds) {
    BSIWeahterStatsPhotoMode photo;
    photo.WriteFrom(weather);
    EXPECT_EQ(photo.timeSpawnThunderMin, 5.0f);
    EXPECT_EQ(photo.timeSpawnThunderMax, 25.0f);
    EXPECT_EQ(photo.days, 4);

    BSIWeatherStats plain;
    plain.cycle = 1.0f;
    // A plain record has no thunder bounds to give, so the cycle changes from 13.5 to 1 while the
    // maximum stays at 25.
    photo.WriteFrom(plain);
    EXPECT_EQ(photo.cycle, 1.0f);
    EXPECT_EQ(photo.timeSpawnThunderMax, 25.0f) << "copying a record leaves the bounds";

    BSIWeatherStats saved;
    // The cast picks the overload for plain records, and the result is written without the bounds,
    // which keeps them out of the saved weather.
    saved.WriteFrom(static_cast<const BSIWeatherStats&>(photo));
    EXPECT_FALSE(engine::ToJson(saved).contains("timeSpawnThunderMin"));
}

}  // namespace
}  // namespace saveload_test
