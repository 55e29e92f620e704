/*
 * Checks how a finished load and the player's input together lead to the creative settings window.
 * A load sets whether the opener is active and shows or hides its HUD button; afterwards the input
 * opens the window only if the opener is active and the game is in play. The input is faked by a
 * small behaviour that writes the flag straight into the hub's model.
 */
#include <gtest/gtest.h>

#include "engine/core/SceneObject.hpp"
#include "game/core/GameManager.hpp"
#include "game/core/input/InputController.hpp"
#include "game/saveload/SaveLoadManager.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "game/ui/buttons/CreativeConfigButton.hpp"
#include "game/ui/layout/HideByPlatform.hpp"
#include "tests/game/ui/UiTestWorld.hpp"

namespace ui_test {
namespace {

using Torvane::GameState;
using Torvane::InputSystem::InputController;
using Torvane::InputSystem::InputControllerModel;

// Presses the "CreativeSettings" input for one frame after the hub read the devices.
class CreativeSettingsPresser : public engine::Behaviour {
public:
    bool press = false;

protected:
    void Update() override {
        // Input() hands out a read-only model, so the cast is what lets the test set the flag.
        // Writing the false value too means a frame without a press clears it.
        const_cast<InputControllerModel&>(InputController::Instance()->Input()).creativeSettingsDown = press;
        // Cleared at once, so one PressInput lasts exactly one update.
        press = false;
    }
};

// The HUD button, its opener and the creative settings window, on Android, in play.
class CreativeConfigButtonTest : public UiTestWorld {
protected:
    CreativeConfigButtonTest() {
        app().application().platform = engine::RuntimePlatform::Android;
        ui.CreativeSettingsWindow =
            engine::Ref<CreativeSettingsWindow>(Window<CreativeSettingsWindow>("CreativeSettingsWindow"));
        // The button starts hidden, so seeing it after a creative load proves that the load
        // switched it on.
        button.SetActive(false);
        opener._creativeSettings = engine::Ref<engine::SceneObject>(button);
        game.ChangeState(GameState::InGame);
    }

    // A slot of this kind of world finished loading.
    void Loaded(bool creative) {
        // The mode is set before the event is raised, because the listener decides by it.
        game.IsCreativeMode = creative;
        SaveLoadManager::GameStartedLoaded().Raise(1);
    }
    void PressInput() {
        presser.press = true;
        app().Step();
    }

    // The presser must write after the hub has read the devices and before the opener looks at the
    // flag; hub, presser and opener are created in that order.
    InputController& hub = engine::SceneObject::Create("Input").AddComponent<InputController>();
    CreativeSettingsPresser& presser =
        engine::SceneObject::Create("Presser").AddComponent<CreativeSettingsPresser>();
    Torvane::GameManager& game =
        engine::SceneObject::Create("GameManager").AddComponent<Torvane::GameManager>();
    BaseUIManager& ui = engine::SceneObject::Create("UI").AddComponent<BaseUIManager>();
    engine::SceneObject& button = engine::SceneObject::Create("CreativeSettingsButton");
    CreativeConfigButton& opener = engine::SceneObject::Create("Hud").AddComponent<CreativeConfigButton>();
};

TEST_F(CreativeConfigButtonTest, TheButtonShowsInCreativeWorldsUnlessItsPlatformHidesIt) {
    Loaded(true);
    EXPECT_TRUE(button.activeSelf());
    Loaded(false);
    EXPECT_FALSE(button.activeSelf());

    // The component is added between two loads and shows its effect at the next one. It hides only
    // the button, while _active still follows the world's mode.
    button.AddComponent<Torvane::UI::HideByPlatform>()._hideFlags = Torvane::UI::HidePlatform::Android;
    Loaded(true);
    EXPECT_FALSE(button.activeSelf()) << "hidden on Android";
    EXPECT_TRUE(opener._active) << "the input still opens the window";

    opener.gameObject().SetActive(false);
    // A survival load would normally set _active to false; it stays true from the previous load
    // because the opener's object is switched off.
    Loaded(false);
    EXPECT_TRUE(opener._active) << "a disabled opener ignores loads";
}

TEST_F(CreativeConfigButtonTest, TheInputOpensTheWindowOnlyInCreativeWorldsWhilePlaying) {
    Loaded(false);
    PressInput();
    EXPECT_FALSE(IsOpen(ui.CreativeSettingsWindow)) << "a survival world ignores the input";
    EXPECT_EQ(game.gameState(), GameState::InGame);

    Loaded(true);
    game.ChangeState(GameState::InventoryMenu);
    PressInput();
    EXPECT_FALSE(IsOpen(ui.CreativeSettingsWindow)) << "only while playing";

    game.ChangeState(GameState::InGame);
    // Back in play, a frame without a press shows that the one made in the inventory was not kept
    // for later.
    app().Step();
    EXPECT_FALSE(IsOpen(ui.CreativeSettingsWindow)) << "nothing without the input";
    PressInput();
    EXPECT_TRUE(IsOpen(ui.CreativeSettingsWindow));
    EXPECT_EQ(game.gameState(), GameState::DialogWindow);
}

}  // namespace
}  // namespace ui_test
