/*
 * Tests the immediate-mode GUI through a small log window whose OnGUI rebuilds its controls on
 * each pass. The window keeps its own state, feeding the rectangle, scroll position and toggle
 * value in and storing what comes back. The tests find controls by their text, send mouse input
 * and step frames so that the window can react.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/ScriptedInput.hpp"
#include "engine/ui/ImmediateGui.hpp"
#include "tests/engine/ui/UiFixture.hpp"

namespace {

using engine::Rect;
using engine::ScriptedInput;
using engine::Vector2;
using namespace engine::ui;

// A small developer window: a scroll area of lines, then a row with a button and a toggle.
class DeveloperWindow : public GuiBehaviour {
public:
    std::vector<std::string> lines{"first", "second"};
    bool collapse = false;
    int cleared = 0;
    Rect rect{10, 10, 300, 200};

protected:
    void OnGUI() override {
        // The returned rectangle must be stored, because a drag changes it; otherwise the window
        // would be drawn at its old place on the next pass.
        rect = Gui::Window(
            7, rect, [this](int) { Content(); }, "Log");
    }

private:
    void Content() {
        scroll_ = Gui::BeginScrollView(scroll_, 100.0f);
        for (const std::string& line : lines) {
            Gui::SetContentColor(line == "second" ? engine::color::red : engine::color::white);
            Gui::Label(line);
        }
        Gui::EndScrollView();
        // The content colour stays in force until it is set again, and the last line may have left
        // it red, so it is reset before the row.
        Gui::SetContentColor(engine::color::white);
        Gui::BeginHorizontal();
        if (Gui::Button({"Clear", "Clear the list."})) ++cleared;
        collapse = Gui::Toggle(collapse, {"Collapse", ""});
        Gui::EndHorizontal();
        // The area is in window coordinates: the top 20 units, and far wider than the window so
        // that the whole title bar can be gripped.
        Gui::DragWindow({0, 0, 10000, 20});
    }
    Vector2 scroll_{0.0f};
};

class ImmediateGui : public ui_testing::UiTest {
protected:
    // A frame must run before the tests, since Gui::Find can return a control only after OnGUI has
    // drawn it.
    ImmediateGui() : window(engine::SceneObject::Create("Logger").AddComponent<DeveloperWindow>()) {
        app().Step();
    }
    DeveloperWindow& window;
};

TEST_F(ImmediateGui, ControlsStackInTheWindowAndRowsSitSideBySide) {
    const GuiControl* first = Gui::Find("first");
    const GuiControl* second = Gui::Find("second");
    const GuiControl* clear = Gui::Find("Clear");
    const GuiControl* collapse = Gui::Find("Collapse");
    ASSERT_TRUE(first && second && clear && collapse);
    EXPECT_EQ(Gui::drawn().front().text, "Log");
    EXPECT_GT(second->rect.y, first->rect.y);
    EXPECT_EQ(second->color, engine::color::red);
    EXPECT_EQ(first->color, engine::color::white);
    // The window's top at 10, a title bar of 20 and a scroll area of 100 put the row at 130 or
    // lower.
    EXPECT_GE(clear->rect.y, 10 + 20 + 100) << "below the scroll area";
    EXPECT_FLOAT_EQ(collapse->rect.y, clear->rect.y);
    EXPECT_GT(collapse->rect.x, clear->rect.xMax());
}

TEST_F(ImmediateGui, ButtonsAndTogglesActOnARelease) {
    ASSERT_TRUE(driver.ClickGuiControl("Clear"));
    ASSERT_TRUE(driver.ClickGuiControl("Collapse"));
    EXPECT_EQ(window.cleared, 1);
    EXPECT_TRUE(window.collapse);
    // Press and release fall in separate frames with the pointer moved between them. The button
    // must not count a release outside its rectangle, so the total stays 1.
    ScriptedInput::MoveMouse(Gui::ScreenPointOf(*Gui::Find("Clear")));
    ScriptedInput::PressMouse();
    app().Step();
    ScriptedInput::MoveMouse({700.0f, 50.0f});
    ScriptedInput::ReleaseMouse();
    app().Step();
    EXPECT_EQ(window.cleared, 1) << "released elsewhere";
}

TEST_F(ImmediateGui, DraggingTheTitleBarMovesTheWindow) {
    // Mouse y grows upwards and GUI y downwards, hence the subtraction from 600. The press lands
    // at GUI (50, 15), inside the title bar. Moving to (80, 55) shifts the window by (30, 40),
    // from (10, 10) to (40, 50).
    ScriptedInput::MoveMouse({50.0f, 600.0f - 15.0f});
    ScriptedInput::PressMouse();
    app().Step();
    ScriptedInput::MoveMouse({80.0f, 600.0f - 55.0f});
    app().Step();
    ScriptedInput::ReleaseMouse();
    app().Step();
    EXPECT_EQ(window.rect, (Rect{40, 50, 300, 200}));
}

}  // namespace
