/*
 * Creates windows from registered templates, lists them by type, removes them and runs message
 * popups on top of that. A window passes from template to copy, to its place under the canvas, to
 * the list, and HideAndDestroyWindow takes it back out. A popup awaits the message window, which
 * removes itself, and then removes the blocker. Failures to create a window are logged and
 * returned as null, which the popup helpers turn into exceptions.
 */
#include "game/ui/windowkit/ui_WindowManager.hpp"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/core/App.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Templates.hpp"
#include "engine/core/Transform.hpp"
#include "game/ui/windowkit/ui_BlackScreenWindow.hpp"
#include "game/ui/windowkit/ui_MessageWindow.hpp"
#include "game/ui/windowkit/z_PopupSettings.hpp"

namespace {

// Erases the first entry that refers to the window; false when none does.
bool EraseFirst(std::vector<engine::Ref<ui_Window>>& list, const ui_Window& window) {
    const auto found =
        std::find_if(list.begin(), list.end(), [&](const engine::Ref<ui_Window>& w) { return w == &window; });
    if (found == list.end()) return false;
    // One entry goes per call, so a window listed twice needs two calls.
    list.erase(found);
    return true;
}

}  // namespace

void ui_WindowManager::RegisterWindowTemplate(ui_Window& windowTemplate) {
    windowTemplates.emplace_back(windowTemplate);
    windowTemplate.gameObject().SetActive(false);
}

void ui_WindowManager::UnregisterWindowTemplate(const ui_Window& windowTemplate) {
    EraseFirst(windowTemplates, windowTemplate);
}

const ui_Window* ui_WindowManager::FirstTemplateMatching(bool (*matches)(const ui_Window&)) const {
    // Registration order decides between several matches. CreateWindow<T> matches with
    // dynamic_cast, so a template of a class derived from T can be chosen too.
    for (const engine::Ref<ui_Window>& candidate : windowTemplates)
        if (candidate && matches(*candidate)) return candidate.get();
    return nullptr;
}

ui_Window* ui_WindowManager::CreateWindow(const ui_Window& windowTemplate) {
    const std::string& name = windowTemplate.gameObject().name();
    if (!canvas) {
        engine::LogError("The window manager has no canvas to create " + name + " under", this);
        return nullptr;
    }
    // Built under the template, which stays inactive while registered, so the copy runs no moment
    // before it is placed and given the template's active flag.
    engine::SceneObject* copy = engine::App::Current().templates().Instantiate(windowTemplate.templateName,
                                                                               &windowTemplate.transform());
    if (!copy) return nullptr;
    // Set while the copy still sits under its template; it comes into effect with the move to the
    // canvas.
    copy->SetActive(windowTemplate.gameObject().activeSelf());
    copy->transform().SetParent(&canvas->rootCanvas().transform(), false);
    ui_Window* window = copy->GetComponent<ui_Window>();
    if (!window) {
        engine::LogError("The template of " + name + " builds no window", this);
        // The copy is not listed yet, so destroying it is all the cleanup needed.
        engine::Destroy(*copy);
        return nullptr;
    }
    RegisterWindow(*window);
    return window;
}

void ui_WindowManager::RegisterWindow(ui_Window& window) {
    // typeid of a polymorphic reference gives the object's real class. A derived window is
    // therefore listed under its own type and is not found by asking for its base.
    windows[std::type_index(typeid(window))].emplace_back(window);
}

void ui_WindowManager::UnregisterWindow(const ui_Window& window) {
    // A lookup instead of indexing, so that an unknown type does not gain an empty list.
    const auto list = windows.find(std::type_index(typeid(window)));
    if (list != windows.end()) EraseFirst(list->second, window);
}

void ui_WindowManager::HideAndDestroyWindow(ui_Window* window) {
    if (!window) return;
    window->gameObject().SetActive(false);
    // Must come before the destruction, as the list is found through the type of the live object.
    UnregisterWindow(*window);
    engine::Destroy(window->gameObject());
}

namespace {

ui_MessageWindow& CreateMessageWindow(ui_WindowManager& manager) {
    ui_MessageWindow* window = manager.CreateWindow<ui_MessageWindow>();
    // CreateWindow has already logged the reason; the exception stops the popup before it has
    // anything to wait for.
    if (!window) throw std::runtime_error("There is no message window to show");
    return *window;
}

// The blocker behind every other window, coloured by the settings; a click on it closes the
// message when they ask. When it cannot be made or coloured, neither window is left behind.
engine::Ref<ui_BlackScreenWindow> ShowBlocker(ui_WindowManager& manager, ui_MessageWindow& message,
                                              const z_PopupSettings& settings) {
    ui_BlackScreenWindow* blocker = manager.CreateWindow<ui_BlackScreenWindow>();
    try {
        if (!blocker) throw std::runtime_error("There is no blocker window to show behind the message");
        blocker->UpdateUi(settings.blockerTransparency, settings.blockerStyle);
    } catch (...) {
        // The blocker is null here when its creation failed, which the call accepts. The message
        // was created earlier and nobody awaits it yet, so it has to be removed here too.
        manager.HideAndDestroyWindow(blocker);
        manager.HideAndDestroyWindow(&message);
        throw;
    }
    if (settings.closeOnBlockerClick)
        blocker->onCancelClick.Subscribe([target = engine::Ref<ui_MessageWindow>(message)] {
            // Closing marks the message closed; its pending wait then ends, and ShowPopupMessage
            // removes the blocker after it.
            if (target) target->Close();
        });
    // The blocker is created after the message, so it has to be moved to the front of the sibling
    // order to lie behind it.
    blocker->transform().SetAsFirstSibling();
    blocker->gameObject().SetActive(true);
    return engine::Ref<ui_BlackScreenWindow>(*blocker);
}

}  // namespace

engine::Task<> ui_WindowManager::ShowPopupMessage(const z_PopupSettings& settings) {
    // The settings are read before the first wait; the caller's asset need not outlive it.
    const engine::Ref<ui_WindowManager> self(*this);
    ui_MessageWindow& message = CreateMessageWindow(*this);
    const engine::Ref<ui_BlackScreenWindow> blocker =
        settings.showBlocker ? ShowBlocker(*this, message, settings) : engine::Ref<ui_BlackScreenWindow>();
    engine::Task<> closed = message.ShowAndWaitClose(settings.title, settings.message, settings.okButton);
    co_await closed;
    // Manager and blocker may both have gone during the wait, so each is tested again.
    if (self && blocker) self->HideAndDestroyWindow(blocker.get());
}

engine::Task<> ui_WindowManager::ShowPopupMessage(std::string title, std::string message,
                                                  std::string okText) {
    // The message window destroys itself at the end of its wait, so without a blocker nothing is
    // left to remove.
    engine::Task<> closed =
        CreateMessageWindow(*this).ShowAndWaitClose(std::move(title), std::move(message), std::move(okText));
    co_await closed;
}
