/*
 * Turns object paths into scripted mouse and keyboard input and steps the app so that the
 * interface reacts. Actions on an object first resolve it with Find, and Click also checks by
 * raycast that the pointer would reach it. Methods make the driver's app current before they look
 * anything up or queue input. Failures are logged and reported through the return value.
 */
#include "engine/ui/UiDriver.hpp"

#include "engine/core/App.hpp"
#include "engine/core/Find.hpp"
#include "engine/input/ScriptedInput.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/ImmediateGui.hpp"
#include "engine/ui/InputField.hpp"
#include "engine/ui/Raycast.hpp"
#include "engine/ui/Text.hpp"

namespace engine::ui {
namespace {

// Walks up the parents from the object, which counts as at itself.
bool IsAtOrBelow(const SceneObject& object, const SceneObject& ancestor) {
    for (const Transform* t = &object.transform(); t; t = t->parent())
        if (&t->gameObject() == &ancestor) return true;
    return false;
}

}  // namespace

SceneObject* UiDriver::Find(std::string_view path) const {
    app_.MakeCurrent();
    // Only the first slash splits the path: "Canvas/Window/Ok" looks up "Canvas" by name, then
    // "Window/Ok" below it. Without a slash the named object is the result.
    const size_t slash = path.find('/');
    SceneObject* root = FindObjectByName(path.substr(0, slash));
    if (!root || slash == std::string_view::npos) return root;
    Transform* below = root->transform().Find(path.substr(slash + 1));
    return below && below->gameObject().activeInHierarchy() ? &below->gameObject() : nullptr;
}

void UiDriver::ClickAt(const Vector2& screenPoint) {
    app_.MakeCurrent();
    ScriptedInput::MoveMouse(screenPoint);
    // Press and release are both queued before the single step, so one frame handles the whole
    // click.
    ScriptedInput::PressMouse(0);
    ScriptedInput::ReleaseMouse(0);
    app_.Step(1);
}

bool UiDriver::Click(std::string_view path) {
    SceneObject* target = Find(path);
    const std::string name(path);
    if (!target || !target->activeInHierarchy()) {
        LogError("Nothing to click at " + name);
        return false;
    }
    const auto corners = RectOf(*target).GetWorldCorners();
    // Corners 0 and 2 lie diagonally opposite, so their average is the centre: (100, 50) and (300,
    // 90) give (200, 70).
    const Vector2 center = (Vector2(corners[0]) + Vector2(corners[2])) * 0.5f;
    const auto hits = RaycastAll(center);
    // A hit on a child counts, such as the label inside a button; only an object outside the
    // target blocks the click.
    if (hits.empty() || !hits.front().gameObject || !IsAtOrBelow(*hits.front().gameObject, *target)) {
        LogError(name + " cannot be clicked: " +
                 (hits.empty() ? std::string("nothing there takes pointers")
                               : hits.front().gameObject->name() + " is on top of it"));
        return false;
    }
    ClickAt(center);
    return true;
}

bool UiDriver::Type(std::string_view path, std::string_view text) {
    // The click comes first so that the field can take the focus. True means the click went
    // through and the text was sent, not that a field received it.
    if (!Click(path)) return false;
    ScriptedInput::Type(text);
    app_.Step(1);
    return true;
}

void UiDriver::PressKey(KeyCode key) {
    app_.MakeCurrent();
    ScriptedInput::PressKey(key);
    // The key stays down for this whole frame, and the release gets a frame of its own.
    app_.Step(1);
    ScriptedInput::ReleaseKey(key);
    app_.Step(1);
}

void UiDriver::MoveSelection(MoveDirection direction) {
    switch (direction) {
        case MoveDirection::Left:
            PressKey(KeyCode::LeftArrow);
            break;
        case MoveDirection::Right:
            PressKey(KeyCode::RightArrow);
            break;
        case MoveDirection::Up:
            PressKey(KeyCode::UpArrow);
            break;
        case MoveDirection::Down:
            PressKey(KeyCode::DownArrow);
            break;
        // No key is sent and no frame runs.
        case MoveDirection::None:
            break;
    }
}

SceneObject* UiDriver::selected() const {
    app_.MakeCurrent();
    EventSystem* system = EventSystem::current();
    return system ? system->currentSelectedGameObject() : nullptr;
}

std::string UiDriver::ReadText(std::string_view path) const {
    SceneObject* target = Find(path);
    if (target) {
        // The field is looked for on the object itself and wins over any text below it.
        if (auto* field = target->GetComponent<InputField>()) return field->text();
        if (auto* text = target->GetComponentInChildren<Text>()) return text->shownText();
    }
    LogError("No text to read at " + std::string(path));
    return {};
}

bool UiDriver::ClickGuiControl(std::string_view text) {
    app_.MakeCurrent();
    const GuiControl* control = Gui::Find(text);
    if (!control) {
        LogError("No immediate-mode control shows " + std::string(text));
        return false;
    }
    // Unlike Click, this does not check whether something else covers the point.
    ClickAt(Gui::ScreenPointOf(*control));
    return true;
}

}  // namespace engine::ui
