#include "game/utils/debug/z_WindowLogger.hpp"

#include <algorithm>

#include "engine/core/SceneObject.hpp"
#include "engine/input/Input.hpp"

namespace {

// Room the list leaves below it for the row of the clear button and the collapse switch.
constexpr float kButtonRowHeight = 40.0f;

}  // namespace

engine::Color z_WindowLogger::ColorOf(engine::LogLevel type) {
    switch (type) {
        case engine::LogLevel::Error:
            return {1.0f, 0.0f, 0.0f, 1.0f};
        case engine::LogLevel::Warning:
            return {1.0f, 0.92156863f, 0.015686275f, 1.0f};
        case engine::LogLevel::Info:
            break;
    }
    return engine::color::white;
}

void z_WindowLogger::Awake() {
    if (!GetComponent<z_WindowLoggerGui>()) gameObject().AddComponent<z_WindowLoggerGui>();
}

void z_WindowLogger::Start() {
    windowRect = engine::Rect{static_cast<float>(margin), static_cast<float>(margin),
                              static_cast<float>(width), static_cast<float>(height)};
}

void z_WindowLogger::Update() {
    if (engine::Input::GetKeyDown(toggleKey)) show = !show;
}

void z_WindowLogger::OnGUI() {
    if (!show) return;
    windowRect = engine::ui::Gui::Window(
        kWindowId, windowRect, [this](int) { DrawWindow(); }, "Log");
}

void z_WindowLogger::DrawWindow() {
    using engine::ui::Gui;
    const float listHeight = std::max(0.0f, windowRect.height - titleBarRect.height - kButtonRowHeight);
    scrollPosition = Gui::BeginScrollView(scrollPosition, listHeight);
    for (size_t i = 0; i < logs.size(); ++i) {
        if (i > 0 && collapse && logs[i].message == logs[i - 1].message) continue;
        Gui::SetContentColor(ColorOf(logs[i].type));
        Gui::Label(logs[i].message);
    }
    Gui::EndScrollView();
    Gui::SetContentColor(engine::color::white);
    Gui::BeginHorizontal();
    if (Gui::Button(clearLabel)) logs.clear();
    collapse = Gui::Toggle(collapse, collapseLabel);
    Gui::EndHorizontal();
    Gui::DragWindow(titleBarRect);
}

void z_WindowLoggerGui::OnGUI() {
    if (auto* logger = GetComponent<z_WindowLogger>()) logger->OnGUI();
}
