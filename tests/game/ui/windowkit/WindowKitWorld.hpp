#pragma once

#include <algorithm>
#include <string>

#include "engine/core/App.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/render/Screen.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/ui/windowkit/ui_Window.hpp"
#include "game/ui/windowkit/ui_WindowManager.hpp"
#include "game/ui/windowkit/ui_WindowTemplates.hpp"
#include "game/ui/windowkit/ui_WindowWithResult.hpp"
#include "tests/support/TestApp.hpp"

namespace windowkit_test {

// A family of windows: two kinds of one base, and a kind derived from the first.
class BaseKitWindow : public ui_Window {};
class FirstKitWindow : public BaseKitWindow {};
class SecondKitWindow : public BaseKitWindow {};
class DerivedKitWindow : public FirstKitWindow {};
// A yes-or-no question.
class ConfirmKitWindow : public ui_WindowWithResult<bool> {};

// A window manager with its canvas on a 1280 by 720 screen, and a place where templates wait
// inactive until they are registered.
class WindowKitWorld : public testing_support::AppTest {
protected:
    WindowKitWorld() {
        engine::Screen::SetResolution(1280, 720, engine::FullScreenMode::Windowed);
        engine::SceneObject& object = engine::ui::CreateUiObject("WindowManager");
        manager_ = &object.AddComponent<ui_WindowManager>();
        manager_->canvas = engine::Ref<engine::ui::Canvas>(object.AddComponent<engine::ui::Canvas>());
        staging_ = &engine::SceneObject::Create("Staging");
        staging_->SetActive(false);
    }

    ui_WindowManager& Manager() { return *manager_; }

    // Registers a template of W, once per test, with a close button on its layout.
    template <class W>
    void Define(const std::string& name) {
        ui_WindowTemplates::Register<W>(app().templates(), name, [](W& window) {
            engine::SceneObject& button =
                engine::ui::CreateUiObject("CloseButton", &engine::ui::RectOf(window));
            window.closeButtons.emplace_back(button.AddComponent<engine::ui::Button>());
        });
    }
    // A built, unregistered template of W.
    template <class W>
    W& Template(const std::string& name) {
        if (!app().templates().Has(name)) Define<W>(name);
        engine::SceneObject* built = ui_WindowTemplates::BuildUnder(*staging_, name, name);
        return *built->GetComponent<W>();
    }
    template <class W>
    W& Registered(const std::string& name) {
        W& windowTemplate = Template<W>(name);
        Manager().RegisterWindowTemplate(windowTemplate);
        return windowTemplate;
    }

    static void PressClose(ui_Window& window) { window.closeButtons.front()->onClick().Raise(); }

    int CountLogged(const std::string& message, engine::LogLevel level) {
        const auto& entries = log().captured();
        return static_cast<int>(std::count_if(entries.begin(), entries.end(), [&](const engine::LogEntry& e) {
            return e.level == level && e.message == message;
        }));
    }

private:
    ui_WindowManager* manager_ = nullptr;
    engine::SceneObject* staging_ = nullptr;
};

}  // namespace windowkit_test
