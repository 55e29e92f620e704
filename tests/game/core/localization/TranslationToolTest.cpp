/*
 * Tests the in-game panel with which translators view texts in other languages, and the tool
 * component that is switched on and off from the settings window. Opened without an element, the
 * panel works on the language of the whole game; opened with one, it changes that element's text
 * and leaves the rest alone. Stepping with NextLanguage or PrevLanguage just moves the panel's
 * selection, and Translate applies it. The game-wide changes made here go past the stored language
 * choice, which the tests check in the settings model and the preferences.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/App.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/storage/Preferences.hpp"
#include "engine/text/Localization.hpp"
#include "engine/ui/LocalizedText.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "game/core/input/InputController.hpp"
#include "game/core/localization/LocalizationManager.hpp"
#include "game/core/localization/LocalizationToolsPanel.hpp"
#include "game/core/localization/TranslationToolManager.hpp"
#include "game/core/settings/SettingsGameManager.hpp"
#include "game/core/settings/SettingsWindow.hpp"
#include "game/utils/files/z_FileSystemManager.hpp"
#include "tests/support/TestApp.hpp"

namespace translation_tool_test {
namespace {

using engine::ui::LocalizedText;
using engine::ui::Text;
using Torvane::LocalizationToolsPanel;

constexpr const char* kKey = "Menu/Play";

engine::Localization& Texts() {
    return engine::Localization::Current();
}

// Three offered languages, the settings store and the language manager, and a closed panel.
class TranslationToolTest : public testing_support::AppTest {
protected:
    TranslationToolTest() {
        z_FileSystemManager::Instance()->SetPlayerFolder("Xxdafw6840");
        for (const char* code : {"en", "ru", "de"})
            Texts().AddLanguage({code, code, false}, {{kKey, std::string("Play ") + code}});
        engine::SceneObject& managers = engine::SceneObject::Create("managers");
        settings = &managers.AddComponent<SettingsGameManager>();
        languages = &managers.AddComponent<LocalizationManager>();
        languages->Init();
        // Stores \"en\" as the player's choice, the value that later has to survive the panel's
        // translations.
        languages->SetLanguage("en");

        engine::SceneObject& panelObject = engine::ui::CreateUiObject("ToolsPanel");
        // Deactivated before the panel component is added, so that a test can see Open activate
        // it.
        panelObject.SetActive(false);
        panel = &panelObject.AddComponent<LocalizationToolsPanel>();
        panel->langCode = &engine::ui::CreateUiObject("LangCode").AddComponent<Text>();
        // Puts the panel off centre, so that finding it at zero later proves that Open moved it.
        engine::ui::RectOf(panelObject).SetAnchoredPosition({30.0f, 40.0f});
    }

    // A localized title with its text, at a place on the screen.
    LocalizedText& Title(const char* name, const engine::Vector3& position) {
        engine::SceneObject& object = engine::ui::CreateUiObject(name);
        object.transform().SetPosition(position);
        object.AddComponent<Text>();
        LocalizedText& localized = object.AddComponent<LocalizedText>();
        localized.SetKey(kKey);
        return localized;
    }
    // Reads what the element displays, not what Localization would return for its key.
    static const std::string& Shown(const LocalizedText& element) { return element.target()->text(); }

    SettingsGameManager* settings = nullptr;
    LocalizationManager* languages = nullptr;
    LocalizationToolsPanel* panel = nullptr;
};

TEST_F(TranslationToolTest, OpensForTheGameAtTheCentreShowingTheCurrentLanguage) {
    // Changes the language in Localization directly, without the manager, to show that the panel
    // starts from the current language and not from the stored \"en\".
    Texts().SetLanguage("ru");
    panel->Open();
    EXPECT_TRUE(panel->gameObject().activeSelf());
    EXPECT_FALSE(panel->element);
    EXPECT_EQ(panel->selectedLangCode, "ru");
    EXPECT_EQ(panel->langCode->text(), "ru");
    EXPECT_EQ(engine::ui::RectOf(*panel).anchoredPosition(), engine::Vector2(0.0f));
    panel->Close();
    EXPECT_FALSE(panel->gameObject().activeSelf());
}

TEST_F(TranslationToolTest, StepsThroughTheOfferedLanguagesStayingAtTheEnds) {
    panel->Open();
    std::vector<std::string> seen;
    // Notes the label and not selectedLangCode, so the test also covers the label being refreshed
    // after each step.
    const auto note = [&] { seen.push_back(panel->langCode->text()); };
    panel->PrevLanguage();
    note();
    for (int i = 0; i < 3; ++i) {
        panel->NextLanguage();
        note();
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"en", "ru", "de", "de"}));
}

TEST_F(TranslationToolTest, TranslatingTheWholeGameLeavesTheStoredChoiceAlone) {
    LocalizedText& title = Title("Title", {});
    panel->Open();
    // The selection moves from \"en\" to \"ru\" here, but the game's language does not change
    // until Translate.
    panel->NextLanguage();
    panel->Translate();
    EXPECT_EQ(Texts().currentLanguage(), "ru");
    EXPECT_EQ(Shown(title), "Play ru");
    EXPECT_EQ(settings->model().languageCode, "en");
    EXPECT_EQ(engine::CurrentPreferences().GetString("Language"), "en");

    // Switches the whole game to the key language, in which a text reads as its own key.
    panel->ChangeTextToID();
    EXPECT_EQ(Texts().currentLanguage(), "system-id");
    EXPECT_EQ(Shown(title), kKey);
    panel->ChangeTextToEn();
    EXPECT_EQ(Shown(title), "Play en");
    EXPECT_EQ(settings->model().languageCode, "en");
}

TEST_F(TranslationToolTest, AnExaminedElementAloneShowsOtherLanguagesAndItsKey) {
    LocalizedText& title = Title("Title", {100.0f, 50.0f, 0.0f});
    // Shares its key with the first title, so a change made through Localization instead of on the
    // one element would show up here.
    const LocalizedText& other = Title("Other", {});
    panel->Open(title);
    // The panel takes the element's x and lies 2 units higher in y: 50 becomes 52.
    EXPECT_EQ(panel->transform().position(), engine::Vector3(100.0f, 52.0f, 0.0f)) << "over the element";
    panel->NextLanguage();
    panel->NextLanguage();
    panel->Translate();
    EXPECT_EQ(Shown(title), "Play de");
    EXPECT_EQ(Shown(other), "Play en");
    EXPECT_EQ(Texts().currentLanguage(), "en");
    panel->ChangeTextToID();
    EXPECT_EQ(Shown(title), kKey);
    panel->ChangeTextToEn();
    EXPECT_EQ(Shown(title), "Play en");
    EXPECT_EQ(Texts().currentLanguage(), "en");
}

TEST_F(TranslationToolTest, AnElementWithoutTextOrRectangleFallsBackToTheWholeGame) {
    // A plain scene object has neither a rectangle to place the panel over nor a Text to write
    // into, unlike those made by CreateUiObject.
    engine::SceneObject& bare = engine::SceneObject::Create("Bare");
    LocalizedText& element = bare.AddComponent<LocalizedText>();
    element.SetKey(kKey);
    Texts().SetLanguage("ru");
    panel->Open(element);
    EXPECT_EQ(engine::ui::RectOf(*panel).anchoredPosition(), engine::Vector2(0.0f)) << "at the centre";
    // Showing the key does nothing here, whereas ChangeTextToEn and Translate below act on the
    // whole game.
    panel->ChangeTextToID();
    EXPECT_EQ(Texts().currentLanguage(), "ru") << "no text to show the key in";
    panel->ChangeTextToEn();
    EXPECT_EQ(Texts().currentLanguage(), "en");
    // The panel was opened at \"ru\" and ChangeTextToEn does not move its selection, so one step
    // leads to \"de\". Had the selection gone back to \"en\", the step would give \"ru\".
    panel->NextLanguage();
    panel->Translate();
    EXPECT_EQ(Texts().currentLanguage(), "de");
}

TEST_F(TranslationToolTest, TheManualOpensInTheBrowserWhenTheDeviceHasOne) {
    // No openURL handler is set yet, so the call has to end in a warning instead of invoking an
    // empty function.
    panel->OpenHelp();
    EXPECT_TRUE(log().Contains("no browser", engine::LogLevel::Warning));
    std::vector<std::string> opened;
    app().application().openURL = [&](const std::string& url) { opened.push_back(url); };
    panel->OpenHelp();
    EXPECT_EQ(opened, std::vector<std::string>{panel->urlManual});
}

TEST_F(TranslationToolTest, TheToolTakesTheStoredSwitchAndFollowsTheWindowWhileActive) {
    // Must come before the tool is added, because the tool takes over the stored value when it is
    // created.
    settings->model().translationTool = true;
    engine::SceneObject& object = engine::SceneObject::Create("TranslationTool");
    object.AddComponent<Torvane::InputSystem::InputController>();
    auto& tool = object.AddComponent<Torvane::TranslationToolManager>();
    tool.ToolsPanel = panel;
    EXPECT_TRUE(tool.enableDetect);
    app().Step(3);
    EXPECT_FALSE(panel->gameObject().activeSelf()) << "no control presses the tool's key";

    SettingsWindow& window = engine::SceneObject::Create("SettingsWindow").AddComponent<SettingsWindow>();
    // The window writes the setting and also reaches the running tool, with no frame needed in
    // between.
    window.SwitchTranslationTool(false);
    EXPECT_FALSE(tool.enableDetect);
    EXPECT_FALSE(settings->model().translationTool);

    object.SetActive(false);
    // The setting is still stored; the inactive tool just does not hear of it and keeps its old
    // value.
    window.SwitchTranslationTool(true);
    EXPECT_FALSE(tool.enableDetect) << "not followed while inactive";
    EXPECT_TRUE(settings->model().translationTool);
    object.SetActive(true);
    // Thrown again after reactivation to show that the tool listens once more.
    window.SwitchTranslationTool(true);
    EXPECT_TRUE(tool.enableDetect);
}

}  // namespace
}  // namespace translation_tool_test
