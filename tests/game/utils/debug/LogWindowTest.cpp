/*
 * Tests the on-screen log window, the logger that writes to a text label, and the helper that
 * opens a bug report page or shows the log file. Keys are scripted and take effect in the next
 * Step, and the window is judged by the controls drawn in the last pass, so a step has to follow a
 * change before Listed or Gui::Find can show it. In the report tests, the app's handlers for
 * opening addresses and files are replaced by ones that record what they get.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/App.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/input/ScriptedInput.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/ImmediateGui.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UiDriver.hpp"
#include "game/utils/debug/LoggerManager.hpp"
#include "game/utils/debug/z_BugReportHelper.hpp"
#include "game/utils/debug/z_WindowLogger.hpp"
#include "game/utils/extensions/z_Utils.hpp"
#include "tests/support/TestApp.hpp"

namespace {

using engine::KeyCode;
using engine::ScriptedInput;
using engine::ui::Gui;
using engine::ui::GuiControl;

class LogWindowTest : public testing_support::AppTest {
protected:
    // The key toggles the window, so this expects a hidden one; a second call would hide it again.
    // The key is released before returning, so a later press counts as new.
    z_WindowLogger& ShownLogger() {
        z_WindowLogger& logger = *z_WindowLogger::Instance();
        ScriptedInput::PressKey(KeyCode::BackQuote);
        app().Step();
        ScriptedInput::ReleaseKey(KeyCode::BackQuote);
        return logger;
    }
    // The messages the window's list shows in the last pass.
    static std::vector<std::string> Listed() {
        std::vector<std::string> shown;
        // The window id keeps out labels from other windows, and the kind keeps out this window's
        // buttons, such as "Clear".
        for (const GuiControl& control : Gui::drawn())
            if (control.kind == GuiControl::Kind::Label && control.windowId == z_WindowLogger::kWindowId)
                shown.push_back(control.text);
        return shown;
    }
};

TEST_F(LogWindowTest, TheKeyShowsTheWindowAtItsMarginAndHidesItAgain) {
    z_WindowLogger& logger = ShownLogger();
    ASSERT_TRUE(logger.show);
    EXPECT_EQ(logger.windowRect, (engine::Rect{10.0f, 10.0f, 400.0f, 200.0f}));
    ASSERT_NE(Gui::Find("Log"), nullptr);
    ScriptedInput::PressKey(KeyCode::BackQuote);
    app().Step();
    EXPECT_FALSE(logger.show);
    EXPECT_EQ(Gui::Find("Log"), nullptr);
}

TEST_F(LogWindowTest, CollapseHidesOnlyRepeatsThatFollowEachOther) {
    z_WindowLogger& logger = ShownLogger();
    for (const char* message : {"A", "A", "B", "A"}) logger.D(message);
    // A fifth entry with the text of an earlier one but another level; it follows an "A", so it
    // isn't a repeat.
    logger.HandleLog("B", engine::LogLevel::Error);
    app().Step();
    EXPECT_EQ(Listed(), (std::vector<std::string>{"A", "A", "B", "A", "B"}));
    EXPECT_EQ(Gui::Find("B")->color, engine::color::white);

    // Collapsing acts while drawing: the five entries stay stored and the next pass skips the
    // second "A", whose neighbour is equal. The "A" after "B" stays.
    logger.collapse = true;
    app().Step();
    EXPECT_EQ(Listed(), (std::vector<std::string>{"A", "B", "A", "B"}));
}

TEST_F(LogWindowTest, ClearingEmptiesTheListAndARepeatShowsOnce) {
    z_WindowLogger& logger = ShownLogger();
    logger.collapse = true;
    logger.HandleLog("disk full", engine::LogLevel::Warning);
    app().Step();
    EXPECT_EQ(Gui::Find("disk full")->color, engine::Color(1.0f, 0.92156863f, 0.015686275f, 1.0f));
    engine::ui::UiDriver driver(app());
    ASSERT_TRUE(driver.ClickGuiControl("Clear"));
    // The stored list itself is emptied by the click, not just the view of it.
    EXPECT_TRUE(logger.logs.empty());
    logger.D("again");
    logger.D("again");
    app().Step();
    // Two equal entries are stored and one is drawn, and the warning from before the click is
    // gone.
    EXPECT_EQ(Listed(), std::vector<std::string>{"again"});
}

TEST_F(LogWindowTest, LoggerManagerWritesLinesAndRedErrors) {
    engine::SceneObject& object = engine::SceneObject::Create("Logger");
    auto& label = engine::SceneObject::Create("Label").AddComponent<engine::ui::Text>();
    object.AddComponent<LoggerManager>().loggerText = &label;
    ASSERT_EQ(LoggerManager::Instance(), object.GetComponent<LoggerManager>());
    LoggerManager::Instance()->Log("x");
    // The first line has no break before it; later ones are joined on with a carriage return and
    // line feed, so the text grows and is not replaced.
    EXPECT_EQ(label.text(), "[Logger] x");
    LoggerManager::Instance()->Log("y");
    EXPECT_EQ(label.text(), "[Logger] x\r\n[Logger] y");
    LoggerManager::Instance()->LogError("z");
    EXPECT_EQ(label.text(), "[Logger] x\r\n[Logger] y\r\n[Logger] <color=red>Error: z</color>");

    // Destroyed at once and not at the end of the frame, so the next line already sees no
    // instance. Callers have to expect null here.
    engine::DestroyImmediate(object);
    EXPECT_EQ(LoggerManager::Instance(), nullptr);
}

class BugReportTest : public testing_support::AppTest {
protected:
    BugReportTest() {
        // Both handlers capture this and fill the vectors below, which are already constructed
        // when the constructor body runs.
        app().application().openURL = [this](const std::string& url) { opened.push_back(url); };
        app().application().showFile = [this](const std::string& path) { shown.push_back(path); };
    }
    z_BugReportHelper& Helper(const std::string& url, bool withButton) {
        engine::SceneObject& object = engine::SceneObject::Create("Report");
        // The button goes on before the helper, so it is there to be found however early the
        // helper looks for it.
        if (withButton) object.AddComponent<engine::ui::Button>();
        auto& helper = object.AddComponent<z_BugReportHelper>();
        helper.url = url;
        helper.keyCode = KeyCode::F1;
        return helper;
    }
    // The frame after the release lets it be noticed, so a second Tap of the same key counts as a
    // new press.
    void Tap(KeyCode key) {
        ScriptedInput::PressKey(key);
        app().Step();
        ScriptedInput::ReleaseKey(key);
        app().Step();
    }
    std::vector<std::string> opened;
    std::vector<std::string> shown;
};

TEST_F(BugReportTest, TheKeyOpensThePageAndWithShiftShowsTheLogFile) {
    Helper("https://report.example/new", false);
    Tap(KeyCode::F1);
    EXPECT_EQ(opened, std::vector<std::string>{"https://report.example/new"});
    // Shift is not released, so it is held during the whole Tap. The count of opened pages stays
    // at 1: with shift the log file is shown in place of the page, not along with it.
    ScriptedInput::PressKey(KeyCode::LeftShift);
    Tap(KeyCode::F1);
    EXPECT_EQ(opened.size(), 1u);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], z_Utils::GetLogPath());
    EXPECT_EQ(z_Utils::GetLogPath(), app().application().persistentDataPath + "/Logs/driftwood.log");
}

TEST_F(BugReportTest, TheButtonOpensThePage) {
    z_BugReportHelper& helper = Helper("http://report.example/", true);
    // Helper sets the url after adding the component, so the click has to use the address as it is
    // then and not one read on creation.
    helper.GetComponent<engine::ui::Button>()->onClick().Raise();
    EXPECT_EQ(opened, std::vector<std::string>{"http://report.example/"});
}

TEST_F(BugReportTest, OnlyWebAddressesAreOpened) {
    log().StartCapture();
    // A local file, a script, an empty text and another scheme: each is refused with a warning,
    // and the handler isn't called.
    for (const char* url : {"file:///etc/passwd", "javascript:alert(1)", "", "ftp://host/x"}) {
        Helper(url, false).OpenReportPage();
    }
    EXPECT_TRUE(opened.empty());
    EXPECT_TRUE(log().Contains("not an http or https address", engine::LogLevel::Warning));
}

TEST_F(BugReportTest, WithoutAFileBrowserNothingOpensAndAWarningIsLogged) {
    // With no handler set, a request ends in a warning and not in a call through an empty one.
    app().application().showFile = nullptr;
    log().StartCapture();
    z_Utils::OpenExplorer("/tmp/some.log");
    EXPECT_TRUE(log().Contains("no file browser", engine::LogLevel::Warning));
}

}  // namespace
