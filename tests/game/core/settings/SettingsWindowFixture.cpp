/*
 * Builds the world the settings tests run in, inside whichever app is current. The fixture's
 * constructor calls the builders in member order, store first and interface last, then steps one
 * frame so the new components can start before a test touches them.
 */
#include "tests/game/core/settings/SettingsWindowFixture.hpp"

#include "content/scenes/SettingsWindowLayout.hpp"
#include "engine/render/Screen.hpp"
#include "engine/text/Localization.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/utils/files/z_FileSystemManager.hpp"

namespace settings_test {

SettingsGameManager& MakeStore() {
    z_FileSystemManager::Instance()->SetPlayerFolder("Settings48");
    engine::Screen::SetVirtualDisplay({1600, 900, 60});
    SettingsGameManager& store = engine::SceneObject::Create("settings").AddComponent<SettingsGameManager>();
    // Init returns a task and nothing steps the app here, so the task must already be complete on
    // return for the store to be usable.
    engine::Task<> init = store.Init();
    EXPECT_TRUE(init.IsCompletedSuccessfully());
    return store;
}

// English and Brazilian Portuguese, English current.
LocalizationManager& MakeLanguages() {
    engine::Localization& texts = engine::Localization::Current();
    texts.AddLanguage({"en", "English"}, {{"Settings/Particles/All", "All"}});
    texts.AddLanguage({"pt-BR", "PORTUGUÊS (Brasil)"}, {{"Settings/Particles/All", "Todas"}});
    LocalizationManager& languages =
        engine::SceneObject::Create("Languages").AddComponent<LocalizationManager>();
    languages.Init();
    return languages;
}

BaseUIManager& MakeInterface() {
    engine::SceneObject& root = engine::ui::CreateUiObject("Interface");
    BaseUIManager& ui = root.AddComponent<BaseUIManager>();
    content::AddSettingsWindows(ui, engine::ui::RectOf(root));
    return ui;
}

SettingsWindowFixture::SettingsWindowFixture()
    : store_(MakeStore()),
      languages_(MakeLanguages()),
      game_(engine::SceneObject::Create("GameManager").AddComponent<Torvane::GameManager>()),
      ui_(MakeInterface()) {
    app().Step();
}

void SettingsWindowFixture::Open() {
    // Button_Close acts only in SettingsGame, so the state is set along with the opening; the
    // frame after it lets the window settle before a test looks.
    game_.SetGameState(Torvane::GameState::SettingsGame);
    window().OpenWindow();
    app().Step();
}

}  // namespace settings_test
