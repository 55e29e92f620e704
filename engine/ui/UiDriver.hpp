#pragma once

#include <string>
#include <string_view>

#include "engine/input/KeyCode.hpp"
#include "engine/ui/EventData.hpp"

namespace engine {
class App;
}

namespace engine::ui {

// Drives an app's interface the way a player would, for tests and headless runs: each action
// feeds scripted input and runs the frames it needs.
class UiDriver {
public:
    explicit UiDriver(App& app) : app_(app) {}

    // "Canvas/Window/Ok": an active object named by the first part, then the path below it.
    SceneObject* Find(std::string_view path) const;
    // Moves the mouse to the centre of the object's rectangle, clicks the left button and runs a
    // frame. False, with a logged error and no click, when the object is missing or inactive or
    // another object is top-most there.
    bool Click(std::string_view path);
    // Clicks the field, types the text and runs a frame.
    bool Type(std::string_view path, std::string_view text);
    // Presses a key for one frame and releases it in the next.
    void PressKey(KeyCode key);
    void MoveSelection(MoveDirection direction);
    void Submit() { PressKey(KeyCode::Return); }
    void Cancel() { PressKey(KeyCode::Escape); }
    SceneObject* selected() const;
    // An input field's text, else the shown text of the first text at or below the object; empty
    // (with a logged error) when there is neither.
    std::string ReadText(std::string_view path) const;
    // Clicks the first immediate-mode control of the last pass that shows `text`.
    bool ClickGuiControl(std::string_view text);

private:
    void ClickAt(const Vector2& screenPoint);

    App& app_;
};

}  // namespace engine::ui
