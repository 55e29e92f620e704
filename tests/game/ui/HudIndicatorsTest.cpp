/*
 * Covers three overlays of the game screen: the arrow towards a target, the fire icon and the
 * damage overlay. The arrow is checked first as a plain calculation of its goal and then as
 * movement over frames. The fire icon draws on the fire records in the save data, so its fixture
 * changes those records before notifying it. The damage overlay fades over time, which the tests
 * pass in simulated seconds before they read its opacity.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/SceneObject.hpp"
#include "engine/render/Camera.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "game/building/BasePoolingBuilding.hpp"
#include "game/core/GameManager.hpp"
#include "game/core/input/InputController.hpp"
#include "game/modules/StatsManager.hpp"
#include "game/saveload/SaveLoadManager.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "game/ui/DamageIndicator.hpp"
#include "game/ui/IndicatorController.hpp"
#include "tests/game/ui/UiTestWorld.hpp"
#include "tests/support/PieceServices.hpp"

namespace ui_test {
namespace {

using Torvane::UI::BaseIndicatorUI;
using Torvane::UI::FireDovoIndicator;

class HudIndicatorsTest : public UiTestWorld {
protected:
    // Puts the indicator on its own object under the canvas, so that its position is in the
    // screen's coordinates.
    template <class I>
    I& Indicator(const char* name) {
        return engine::ui::CreateUiObject(name, &canvas()).AddComponent<I>();
    }
    static float Width() { return 1280.0f; }
};

TEST(IndicatorGoal, TargetsOffScreenOrBehindHeadForAMarginInsideTheEdges) {
    struct Case {
        engine::Vector3 screen;
        float goal;
    };
    // The margin is a tenth of the width: 128 on the left and 1280 - 128 = 1152 on the right. A
    // target in front keeps its own x when it is on screen, as 700 does. Behind the camera the
    // projection is mirrored, so 300, left of the middle, leads to the right margin and 900 to the
    // left one, even though both lie within the screen.
    for (const Case& c : {Case{{-500.0f, 300.0f, 10.0f}, 128.0f}, Case{{2000.0f, 300.0f, 10.0f}, 1152.0f},
                          Case{{700.0f, 300.0f, 10.0f}, 700.0f}, Case{{300.0f, 300.0f, -10.0f}, 1152.0f},
                          Case{{900.0f, 300.0f, -10.0f}, 128.0f}})
        EXPECT_FLOAT_EQ(BaseIndicatorUI::GoalX(c.screen, 1280.0f), c.goal)
            << c.screen.x << " at depth " << c.screen.z;
}

TEST_F(HudIndicatorsTest, ATargetInFrontBeyondTheLeftEdgeDrawsTheIndicatorToATenthOfTheWidth) {
    Player& player = SpawnLocalPlayer();
    engine::Camera& camera = engine::SceneObject::Create("TestCamera").AddComponent<engine::Camera>();
    // The player's camera is replaced by the one used for the projections below, so the indicator
    // and the test see the target from the same place.
    player.cameraControll->mainCamera = camera;
    const engine::Transform& eye = camera.transform();
    engine::SceneObject& shark = engine::SceneObject::Create("Shark");
    // Ten units ahead keeps the depth positive, and 500 to the left puts the target far outside
    // the view. The two assertions confirm this first, since a target behind the camera would
    // follow the mirrored rule instead.
    shark.transform().SetPosition(eye.position() + eye.forward() * 10.0f - eye.right() * 500.0f);
    ASSERT_LT(camera.WorldToScreenPoint(shark.transform().position()).x, 0.0f);
    ASSERT_GT(camera.WorldToScreenPoint(shark.transform().position()).z, 0.0f);

    auto& indicator = Indicator<Torvane::UI::SharkAttackIndicator>("SharkIndicator");
    indicator.target = engine::Ref<engine::Transform>(shark.transform());
    engine::Vector3 start = indicator.transform().position();
    // Starting at the middle makes the first step easy to work out: 640 - 512 * 0.75 = 256. Just x
    // is moved; the height must stay as it was.
    start.x = 640.0f;
    indicator.transform().SetPosition(start);
    app().Step();
    EXPECT_FLOAT_EQ(indicator.transform().position().x, 640.0f + (128.0f - 640.0f) * 0.75f)
        << "three quarters of the way each frame";
    EXPECT_FLOAT_EQ(indicator.transform().position().y, start.y);
    // A quarter of the distance remains after each frame, so ten more shrink the 128 left over to
    // about 0.0001, well inside the tolerance.
    app().Step(10);
    EXPECT_NEAR(indicator.transform().position().x, 128.0f, 0.01f);
}

// Fires on standing floors, known to the world document.
class FireIndicatorTest : public HudIndicatorsTest {
protected:
    // Starts from an empty save and a running game: older records would count as fires, and
    // outside play the icon stays hidden.
    FireIndicatorTest() {
        saves.SavingData.ResetSave();
        game.ChangeState(Torvane::GameState::InGame);
        indicator.fireIndicator =
            engine::Ref<engine::ui::Image>(indicator.gameObject().AddComponent<engine::ui::Image>());
        indicator.fireMediumSprite = "FireMedium";
        indicator.fireLargeSprite = "FireLarge";
    }
    // A record of a fire of the stage on a newly built floor, then the indicator told of it.
    std::shared_ptr<FireDovoModel> Burn(FireDovoStage stage) {
        // The record points to its piece by id, so a real floor has to stand for the fire to
        // count.
        auto& piece = *entities.CreateTemplateObject(Torvane::Building::Enums::BuildItemId::Floor)
                           .GetComponent<Torvane::Building::BasePoolingBuilding>();
        piece.OnBuildHammer();
        auto model = std::make_shared<FireDovoModel>(FireDovoModel{stage, 0.0f, 100.0f});
        // The list is optional and may be absent after a reset, so it is created on first use.
        if (!saves.SavingData.dovoFires) saves.SavingData.dovoFires.emplace();
        saves.SavingData.dovoFires->push_back(BSIFireDovo{{}, piece.id, nullptr, model});
        // The record must already be in the list at this point, because the icon's stage is worked
        // out from the records.
        indicator.OnSpawnedNewFire(stage);
        return model;
    }
    // The fire's record goes, then the indicator is told.
    void PutOut(const std::shared_ptr<FireDovoModel>& model) {
        // Matches by model identity and not by stage, so of two equally large fires just the given
        // one goes. The list must exist, so at least one Burn has to come first. If the record
        // were still there during the call below, the dying fire would go on counting as the
        // largest.
        std::erase_if(*saves.SavingData.dovoFires,
                      [&](const BSIFireDovo& fire) { return fire.currentModel == model; });
        indicator.OnDieFire(model->stageFire);
    }

    BaseUIManager& ui = engine::SceneObject::Create("UI").AddComponent<BaseUIManager>();
    Torvane::InputSystem::InputController& input =
        engine::SceneObject::Create("Input").AddComponent<Torvane::InputSystem::InputController>();
    SaveLoadManager& saves = engine::SceneObject::Create("Saves").AddComponent<SaveLoadManager>();
    Torvane::EntitiesManager& entities = testing_support::MakePieceServices(app());
    Torvane::GameManager& game =
        engine::SceneObject::Create("GameManager").AddComponent<Torvane::GameManager>();
    FireDovoIndicator& indicator = Indicator<FireDovoIndicator>("FireIndicator");
};

TEST_F(FireIndicatorTest, TheIconFollowsTheLargestFireAndTheLastOnePutOutCountsOnce) {
    // The statistic may already hold a value from elsewhere, so the test measures the change and
    // not the total.
    const int32_t before = StatsManager::GetValue(StatisticsId::FireExtinguish);
    const auto medium = Burn(FireDovoStage::Medium);
    const auto big = Burn(FireDovoStage::Big);
    EXPECT_EQ(indicator.fireIndicator->spriteName(), "FireLarge");
    const auto small = Burn(FireDovoStage::Small);
    PutOut(small);
    EXPECT_EQ(indicator.currentMostStage, FireDovoStage::Big) << "a small fire dying changes nothing";

    // Medium is now the largest left, so the icon steps down and stays on; nothing is counted
    // while a fire still burns.
    PutOut(big);
    EXPECT_TRUE(indicator.IsActive());
    EXPECT_EQ(indicator.currentMostStage, FireDovoStage::Medium);
    EXPECT_EQ(indicator.fireIndicator->spriteName(), "FireMedium");
    EXPECT_EQ(StatsManager::GetValue(StatisticsId::FireExtinguish), before);

    // Three fires were put out, yet the statistic rises by one, on the step that leaves none
    // burning.
    PutOut(medium);
    EXPECT_FALSE(indicator.IsActive());
    EXPECT_FALSE(indicator.gameObject().activeSelf());
    EXPECT_EQ(StatsManager::GetValue(StatisticsId::FireExtinguish), before + 1);
}

TEST_F(FireIndicatorTest, AFireOfAPieceNoLongerStandingCountsForNothingAndMenusHideTheIcon) {
    Burn(FireDovoStage::Medium);
    // No piece has this id. If the record counted, its Big stage would outrank the Medium fire on
    // the real floor.
    saves.SavingData.dovoFires->push_back(
        BSIFireDovo{{}, 9999, nullptr, std::make_shared<FireDovoModel>(FireDovoModel{FireDovoStage::Big})});
    EXPECT_EQ(FireDovoIndicator::GetMostStageFire(), FireDovoStage::Medium);
    game.ChangeState(Torvane::GameState::MainMenu);
    // The Medium fire is still on record here, so it is the game state and not a lack of fires
    // that keeps the icon off.
    indicator.OnSpawnedNewFire(FireDovoStage::Small);
    EXPECT_FALSE(indicator.IsActive()) << "not in play";
}

// The overlay with its two layers and vignettes, over the local player.
class DamageOverlayTest : public HudIndicatorsTest {
protected:
    DamageOverlayTest() {
        overlay.parent = engine::Ref<engine::SceneObject>(overlay.gameObject());
        overlay.bloodObj = Layer("Blood", overlay.blood, overlay.bloodVignete);
        overlay.poisonObj = Layer("Poison", overlay.poison, overlay.poisonVignete);
    }
    // Builds one layer and returns it, handing back its two opacity groups through the reference
    // parameters. The hood group sits on the layer itself and the vignette on a child, so
    // switching off the layer hides both.
    engine::Ref<engine::SceneObject> Layer(const char* name, engine::Ref<engine::ui::CanvasGroup>& hood,
                                           engine::Ref<engine::ui::CanvasGroup>& vignette) {
        engine::SceneObject& layer =
            engine::ui::CreateUiObject(name, &engine::ui::RectOf(overlay.gameObject()));
        hood = engine::Ref<engine::ui::CanvasGroup>(layer.AddComponent<engine::ui::CanvasGroup>());
        vignette = engine::Ref<engine::ui::CanvasGroup>(
            engine::ui::CreateUiObject("Vignette", &engine::ui::RectOf(layer))
                .AddComponent<engine::ui::CanvasGroup>());
        return engine::Ref<engine::SceneObject>(layer);
    }

    Player& player = SpawnLocalPlayer();
    DamageIndicator& overlay =
        engine::ui::CreateUiObject("Damage", &canvas()).AddComponent<DamageIndicator>();
};

TEST_F(DamageOverlayTest, TheOverlayFollowsHealthThenFadesOutAndRestsAtATenth) {
    struct Case {
        bool poisoned;
        float health;
        float alpha;
    };
    // Lower health gives a stronger overlay: 0.6 leads to half opacity and 0.05 to full. The
    // second case also switches to the poison layer, which must show without the blood layer used
    // just before.
    for (const Case& c : {Case{false, 0.6f, 0.5f}, Case{true, 0.05f, 1.0f}}) {
        player.Stats->currentHealth = c.health;
        overlay.Hurtness(c.poisoned);
        StepSeconds(0.3f);
        // The player's statistics move the health a little while the overlay follows it.
        EXPECT_NEAR(overlay.DamageHood()->alpha(), c.alpha, 0.01f) << "health " << c.health;
        EXPECT_FLOAT_EQ(overlay.Vignette()->alpha(), overlay.DamageHood()->alpha());
        EXPECT_EQ(overlay.bloodObj->activeSelf(), !c.poisoned);
        EXPECT_EQ(overlay.poisonObj->activeSelf(), c.poisoned);

        // The flag drops at once, but the layers fade and are switched off only later, hence the
        // two seconds before the next checks.
        overlay.Safeness();
        EXPECT_FALSE(overlay.active);
        StepSeconds(2.0f);
        EXPECT_FALSE(overlay.bloodObj->activeSelf());
        EXPECT_FALSE(overlay.poisonObj->activeSelf());
        // A hidden layer keeps a small opacity instead of zero, so its visibility has to be read
        // from the object and not from alpha.
        EXPECT_FLOAT_EQ(overlay.DamageHood()->alpha(), DamageIndicator::kRestingAlpha);
    }
    // Switched off right after being started, the overlay still has a fade under way, which is
    // what makes the check for running routines meaningful.
    overlay.Hurtness(false);
    overlay.SetActiveAll(false);
    EXPECT_FALSE(overlay.parent->activeSelf());
    EXPECT_EQ(overlay.RunningRoutineCount(), 0u) << "switching off stops the steps";
}

}  // namespace
}  // namespace ui_test
