/*
 * Changes the weather while photo mode is on and checks which values a save picks up. The enter
 * event sets the earlier weather aside, saves use that copy until the exit event, and the exit
 * event puts it back into the live manager.
 */
#include <gtest/gtest.h>

#include "engine/core/SceneObject.hpp"
#include "game/guided/PhotoMode.hpp"
#include "game/saveload/SaveLoadManager.hpp"
#include "game/world/WeatherManager.hpp"
#include "tests/support/TestApp.hpp"

namespace saveload_test {
namespace {

class PhotoModeWeatherTest : public testing_support::AppTest {
protected:
    // The save model has to be refreshed first, as weatherStats holds the state of the last
    // update.
    float SavedHour() {
        save_.UpdateSaveModel();
        return save_.SavingData.weatherStats->cycle;
    }

    WeatherManager& weather_ = engine::SceneObject::Create("Weather").AddComponent<WeatherManager>();
    SaveLoadManager& save_ = engine::SceneObject::Create("Save").AddComponent<SaveLoadManager>();
};

TEST_F(PhotoModeWeatherTest, ASaveDuringPhotoModeKeepsTheWeatherFromBeforeIt) {
    weather_.cycle = 10.0f;
    weather_.timeSpawnThunderMin = 3.0f;
    weather_.timeSpawnThunderMax = 8.0f;
    PhotoMode::EnterMode().Raise();
    // Hour 20 and thunder bounds of 1 stand for photo mode settings; neither may reach the save or
    // outlive the mode.
    weather_.cycle = 20.0f;
    weather_.timeSpawnThunderMin = weather_.timeSpawnThunderMax = 1.0f;
    EXPECT_FLOAT_EQ(SavedHour(), 10.0f);

    PhotoMode::ExitMode().Raise();
    EXPECT_FLOAT_EQ(weather_.cycle, 10.0f);
    EXPECT_FLOAT_EQ(weather_.timeSpawnThunderMin, 3.0f);
    EXPECT_FLOAT_EQ(weather_.timeSpawnThunderMax, 8.0f);
    weather_.cycle = 15.0f;
    EXPECT_FLOAT_EQ(SavedHour(), 15.0f) << "after photo mode the live weather is saved again";
}

}  // namespace
}  // namespace saveload_test
