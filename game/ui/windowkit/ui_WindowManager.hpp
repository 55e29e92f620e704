#pragma once

#include <map>
#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "engine/core/Log.hpp"
#include "engine/core/Object.hpp"
#include "engine/tasks/Task.hpp"
#include "engine/ui/Canvas.hpp"
#include "game/ui/windowkit/ui_Window.hpp"
#include "game/utils/singletons/TypeName.hpp"
#include "game/utils/singletons/z_Singleton.hpp"

class z_PopupSettings;

// Keeps the window templates and the live windows made from them. Instances are listed under
// their own exact type, each list in creation order; a destroyed instance that was never
// unregistered stays listed and reads as absent.
class ui_WindowManager : public z_Singleton<ui_WindowManager> {
public:
    std::map<std::type_index, std::vector<engine::Ref<ui_Window>>> windows;
    // In registration order; a template registered twice is listed twice.
    std::vector<engine::Ref<ui_Window>> windowTemplates;
    // Every instance is created under this canvas's root.
    engine::Ref<engine::ui::Canvas> canvas;

    // Lists the template and deactivates its object.
    void RegisterWindowTemplate(ui_Window& windowTemplate);
    // Drops the template's first listing.
    void UnregisterWindowTemplate(const ui_Window& windowTemplate);

    // A listed copy of the template under the canvas's root, active as the template is; none, with
    // a logged error, when there is no canvas or the template cannot be built.
    ui_Window* CreateWindow(const ui_Window& windowTemplate);
    // A copy of the first registered template that is a T; none, with a logged error, when no
    // template is.
    template <class T>
    T* CreateWindow();
    // The newest listed instance of exactly T, active or not; absent when there is none.
    template <class T>
    engine::Ref<T> GetLastOpenedWindow() const;

    void RegisterWindow(ui_Window& window);
    void UnregisterWindow(const ui_Window& window);
    // Deactivates, unlists and destroys the window; nothing for none.
    void HideAndDestroyWindow(ui_Window* window);

    // A message window, over a blocker when the settings ask; completes once the message closes,
    // after the blocker is gone.
    engine::Task<> ShowPopupMessage(const z_PopupSettings& settings);
    // A message window without a blocker.
    engine::Task<> ShowPopupMessage(std::string title, std::string message, std::string okText);

private:
    const ui_Window* FirstTemplateMatching(bool (*matches)(const ui_Window&)) const;
};

template <class T>
T* ui_WindowManager::CreateWindow() {
    static_assert(std::is_base_of_v<ui_Window, T>);
    const std::string typeName = type_name::Full<T>();
    engine::LogInfo("Create window " + typeName);
    const ui_Window* windowTemplate = FirstTemplateMatching(
        [](const ui_Window& candidate) { return dynamic_cast<const T*>(&candidate) != nullptr; });
    if (!windowTemplate) {
        engine::LogError("Window of type " + typeName + " not found");
        return nullptr;
    }
    return dynamic_cast<T*>(CreateWindow(*windowTemplate));
}

template <class T>
engine::Ref<T> ui_WindowManager::GetLastOpenedWindow() const {
    const auto list = windows.find(std::type_index(typeid(T)));
    if (list == windows.end() || list->second.empty()) return {};
    return engine::Ref<T>(dynamic_cast<T*>(list->second.back().get()));
}
