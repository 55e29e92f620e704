/*
 * Walks a water maker through its steps and checks that each clears its own tutorial flag and
 * leaves the later ones waiting. The fixture needs the save manager, the piece services and the
 * tutorial before Build makes a piece, since building already clears the first flag. The test then
 * calls the model directly, with no player or network.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/core/SceneObject.hpp"
#include "game/devices/watermaker/WaterMakerBaseBuilding.hpp"
#include "game/guided/TutorialManager.hpp"
#include "game/saveload/SaveLoadManager.hpp"
#include "tests/support/PieceServices.hpp"
#include "tests/support/TestApp.hpp"

namespace devices_test {
namespace {

using Torvane::Building::WaterMakerBaseBuilding;
using Torvane::Building::Enums::BuildItemId;

// A tutorial waiting for every water maker step, and a water maker to build.
class WaterMakerTutorialTest : public testing_support::AppTest {
protected:
    WaterMakerTutorialTest() {
        log().SetStderr(false);
        engine::SceneObject::Create("Saves").AddComponent<SaveLoadManager>().SavingData.ResetSave();
        entities_ = testing_support::MakePieceServices(app());
        tutorial_ = engine::SceneObject::Create("Tutorial").AddComponent<TutorialManager>();
    }
    WaterMakerBaseBuilding& Build() {
        auto& piece =
            *entities_->CreateTemplateObject(BuildItemId::Watermaker).GetComponent<WaterMakerBaseBuilding>();
        piece.OnBuildHammer();
        return piece;
    }

    engine::Ref<Torvane::EntitiesManager> entities_;
    engine::Ref<TutorialManager> tutorial_;
};

TEST_F(WaterMakerTutorialTest, EachStepOfTheWaterMakerClearsOnlyItsOwnTutorialFlag) {
    struct Step {
        const char* name;
        std::function<void(WaterMaker&)> act;
        // A pointer to member lets one loop check the flag of each step on the same tutorial.
        TutorialFlag TutorialManager::*flag;
    };
    WaterMakerBaseBuilding& piece = Build();
    EXPECT_FALSE(tutorial_->watermakerWaitBuilding) << "building it was the first step";
    ASSERT_TRUE(piece.model);
    // The order matters, because the loop below takes a step's index as its place in the tutorial.
    const std::vector<Step> steps = {
        {"cup", [](WaterMaker& m) { m.AddCup(100); }, &TutorialManager::watermakerWaitCup},
        {"water", [](WaterMaker& m) { m.AddWater(); }, &TutorialManager::watermakerWaitWater},
        {"wood", [](WaterMaker& m) { m.AddWood(); }, &TutorialManager::watermakerWaitWood},
        {"done", [](WaterMaker& m) { m.CookedDone(); }, &TutorialManager::watermakerWaitWaterDone},
    };
    for (size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE(steps[i].name);
        steps[i].act(*piece.model);
        // Flags up to the current step must be cleared and later ones still set. After water (i =
        // 1), cup and water are false while wood and done are true.
        for (size_t j = 0; j < steps.size(); ++j)
            EXPECT_EQ((*tutorial_).*steps[j].flag, j > i) << steps[j].name;
    }
    // CookedDone ends the device's part, so this flag must outlast the whole loop.
    EXPECT_TRUE(tutorial_->watermakerWaitWhileDrinkWater) << "drinking is the player's step";
}

}  // namespace
}  // namespace devices_test
