/*
 * Covers small interface helpers: hiding objects by platform, toggling the HUD, the unstuck button
 * and the buttons that open web links. The first fixture only sets the running platform; the
 * second adds a player, the managers and opened HUD windows on top of it. The link tests set the
 * application's open call to a recorder, so what a button would open is compared as a list of
 * strings.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/SceneObject.hpp"
#include "game/core/GameManager.hpp"
#include "game/core/links/GameRemoteURL.hpp"
#include "game/core/settings/SettingsGameManager.hpp"
#include "game/modules/RemoteConfig.hpp"
#include "game/player/PlayerSpawner.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "game/ui/buttons/ButtonActions.hpp"
#include "game/ui/layout/HideByPlatform.hpp"
#include "game/ui/layout/HideInterface.hpp"
#include "tests/game/ui/UiTestWorld.hpp"
#include "tests/support/StepUntil.hpp"

namespace ui_test {
namespace {

using Torvane::UI::HideByPlatform;
using Torvane::UI::HidePlatform;

// On Android, as the game runs.
class LayoutHelpersTest : public UiTestWorld {
protected:
    LayoutHelpersTest() { app().application().platform = engine::RuntimePlatform::Android; }

    // A hider made on an inactive object, flagged, then woken.
    HideByPlatform& Hider(HidePlatform flags) {
        engine::SceneObject& object = engine::SceneObject::Create("Flagged");
        // The component must find its flags when it wakes, so they are set while the object is
        // inactive.
        object.SetActive(false);
        HideByPlatform& hider = object.AddComponent<HideByPlatform>();
        hider._hideFlags = flags;
        object.SetActive(true);
        return hider;
    }
};

TEST_F(LayoutHelpersTest, OnlyObjectsFlaggedForTheRunningPlatformHide) {
    struct Case {
        HidePlatform flags;
        bool hidden;
    };
    // The flags form a set: one that includes Android hides the object here, while iOS alone or
    // none at all leaves it shown.
    for (const Case& c : {Case{HidePlatform::PC | HidePlatform::Android | HidePlatform::Switch, true},
                          Case{HidePlatform::Ios, false}, Case{HidePlatform::None, false}}) {
        HideByPlatform& hider = Hider(c.flags);
        EXPECT_EQ(hider.IsHiding(), c.hidden) << static_cast<int>(c.flags);
        EXPECT_EQ(hider.gameObject().activeSelf(), !c.hidden);
    }
    // Each call of Hider wakes a new object, so the changed platform counts for the next one and
    // earlier hiders are not asked again.
    app().application().platform = engine::RuntimePlatform::IPhonePlayer;
    EXPECT_TRUE(Hider(HidePlatform::Ios).IsHiding());
    app().application().platform = engine::RuntimePlatform::LinuxPlayer;
    EXPECT_TRUE(Hider(HidePlatform::PC).IsHiding());
}

// The HUD, the hotbar, the pause window and the local player in build mode with the hook thrown.
class HudHidingTest : public LayoutHelpersTest {
protected:
    HudHidingTest() {
        ui.InGameWindow = engine::Ref<InGameWindow>(Window<InGameWindow>("InGameWindow"));
        ui.BottomPanelWindow = engine::Ref<BottomPanelWindow>(Window<BottomPanelWindow>("BottomPanelWindow"));
        ui.PauseWindow = engine::Ref<PauseWindow>(Window<PauseWindow>("PauseWindow"));
        ui.InGameWindow->OpenWindow();
        ui.BottomPanelWindow->OpenWindow();
        app().Step();
    }

    // Members are built in the order of declaration and before the constructor body, so player,
    // spawner and managers exist when the windows are attached.
    Player& player = SpawnLocalPlayer();
    PlayerSpawner& spawner = engine::SceneObject::Create("Spawner").AddComponent<PlayerSpawner>();
    Torvane::GameManager& game =
        engine::SceneObject::Create("GameManager").AddComponent<Torvane::GameManager>();
    BaseUIManager& ui = engine::SceneObject::Create("UI").AddComponent<BaseUIManager>();
};

TEST_F(HudHidingTest, HidingTwiceShowsTheHudAgainWithBuildModeEndedAndTheHookInHand) {
    auto& hider = engine::SceneObject::Create("Hider").AddComponent<HideInterface>();
    hider.ToggleInterfaceVisible();
    app().Step();
    EXPECT_FALSE(ui.InGameWindow->isOpen());
    EXPECT_FALSE(ui.BottomPanelWindow->isOpen());

    // Both states are set while the HUD is hidden, so it is the second toggle that has to end
    // build mode and bring the hook back.
    player.Interactions->buildMode = true;
    player.hook->inHand = false;
    hider.ToggleInterfaceVisible();
    app().Step();
    EXPECT_TRUE(ui.InGameWindow->isOpen());
    EXPECT_TRUE(ui.BottomPanelWindow->isOpen());
    EXPECT_FALSE(player.Interactions->buildMode);
    EXPECT_TRUE(player.hook->inHand);
}

TEST_F(HudHidingTest, TheUnstuckButtonLiftsThePlayerAboveTheOriginAndClosesThePause) {
    player.fpsController->transform().SetPosition(engine::Vector3{40.0f, -3.0f, 12.0f});
    // State and window are both put into the pause, so that the button has both to undo.
    game.ChangeState(Torvane::GameState::Pause);
    ui.PauseWindow->OpenWindow();
    app().Step();
    engine::SceneObject::Create("Stuck")
        .AddComponent<Torvane::UI::ButtonActions::ButtonIamStuck>()
        .DropPlayerFromSky();
    const engine::Vector3 at = player.fpsController->transform().position();
    EXPECT_FLOAT_EQ(at.x, 0.0f);
    EXPECT_FLOAT_EQ(at.y, 100.0f) << "from there the player falls";
    EXPECT_FLOAT_EQ(at.z, 0.0f);
    EXPECT_FALSE(ui.PauseWindow->isOpen());
    app().Step();
    EXPECT_EQ(game.gameState(), Torvane::GameState::InGame);
}

TEST_F(LayoutHelpersTest, TheLanguageLinkFollowsTheInterfaceLanguageAndOpensOnlyWebAddresses) {
    Torvane::GameRemoteURL russian;
    // The first entry is the name a remote value is stored under, followed by the addresses for
    // PC, Android and iOS, which serve as defaults.
    russian.urlData = {"socialRu", "https://pc.example/ru", "https://android.example/ru",
                       "https://ios.example/ru"};
    Torvane::GameRemoteURL english;
    english.urlData = {"socialEn", "https://pc.example/en", "https://android.example/en",
                       "https://ios.example/en"};
    auto& button = engine::SceneObject::Create("Link")
                       .AddComponent<Torvane::UI::ButtonActions::ButtonAppOpenSocialLangURL>();
    button.RemoteURL_ru = engine::Ref<Torvane::GameRemoteURL>(russian);
    button.RemoteURL_en = engine::Ref<Torvane::GameRemoteURL>(english);
    EXPECT_EQ(button.Chosen(), &english) << "before the settings are loaded";

    auto& settings = engine::SceneObject::Create("Settings").AddComponent<SettingsGameManager>();
    ASSERT_TRUE(testing_support::StepUntilDone(app(), settings.Init()));
    // Both spellings must pick the Russian link, so case does not count; another language, such as
    // de below, gets the English one.
    for (const char* code : {"RU", "ru"}) {
        settings.model().languageCode = code;
        EXPECT_EQ(button.Chosen(), &russian) << code;
    }
    settings.model().languageCode = "de";
    EXPECT_EQ(button.Chosen(), &english);

    std::vector<std::string> opened;
    // Records the address in place of opening it. The list is captured by reference and so has to
    // outlive the presses.
    app().application().openURL = [&opened](const std::string& url) { opened.push_back(url); };
    // This remote value is stored under the English link's name but is no web address, so the
    // default is opened, and the Android one, as the fixture runs on Android.
    RemoteConfig::SetVariables({{"socialEn", "javascript:alert(1)"}});
    button.Button_OpenURL();
    EXPECT_EQ(opened, std::vector<std::string>{"https://android.example/en"})
        << "a remote value that is no web address falls back to the platform's default";
}

TEST_F(LayoutHelpersTest, ThePlainLinkButtonOpensItsWebAddressOnly) {
    std::vector<std::string> opened;
    app().application().openURL = [&opened](const std::string& url) { opened.push_back(url); };
    GameURL page;
    auto& button =
        engine::SceneObject::Create("Link").AddComponent<Torvane::UI::ButtonActions::ButtonAppOpenURL>();
    button.GameUrl = engine::Ref<GameURL>(page);
    // The button refers to the page object, so each round's address is seen at the next press. Of
    // the three, two are not web addresses and add nothing, which leaves one entry in the list.
    for (const char* android :
         {"https://android.example/game", "javascript:alert(1)", "file:///etc/passwd"}) {
        page.urlData = {"https://pc.example/game", android, "https://ios.example/game"};
        button.Button_OpenURL();
    }
    EXPECT_EQ(opened, std::vector<std::string>{"https://android.example/game"});
}

}  // namespace
}  // namespace ui_test
