/*
 * Registers the window kit's templates and builds the manager's object. The manager's template
 * runs SetUpWindowManager, which builds both window templates by name, so they have to be
 * registered by the time a manager is made. The built windows hang under a holder inside the
 * manager's canvas.
 */
#include "content/ui/windowkit/WindowKitContent.hpp"

#include "content/scenes/InterfaceHelpers.hpp"
#include "content/ui/windowkit/WindowKitLayouts.hpp"
#include "engine/core/App.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/ui/windowkit/ui_BlackScreenWindow.hpp"
#include "game/ui/windowkit/ui_MessageWindow.hpp"
#include "game/ui/windowkit/ui_WindowManager.hpp"
#include "game/ui/windowkit/ui_WindowManagerTemplateRegister.hpp"
#include "game/ui/windowkit/ui_WindowTemplates.hpp"
#include "game/utils/singletons/TypeName.hpp"

namespace content {

void RegisterWindowKit(engine::App& app) {
    engine::TemplateRegistry& templates = app.templates();
    // Each window type is paired with the function that lays it out; SetUpWindowManager uses the
    // same name constants to build them.
    ui_WindowTemplates::Register<ui_MessageWindow>(templates, kMessageWindowTemplate, LayOutMessageWindow);
    ui_WindowTemplates::Register<ui_BlackScreenWindow>(templates, kBlackScreenWindowTemplate,
                                                       LayOutBlackScreenWindow);
    // The lambda captures nothing and works only on the root it is given, so every root built gets
    // its own canvas and window templates.
    templates.Register(
        kWindowManagerTemplate,
        [](engine::SceneObject& root) { SetUpWindowManager(root.AddComponent<ui_WindowManager>()); },
        "Singletons/" + type_name::Short<ui_WindowManager>());
}

void SetUpWindowManager(ui_WindowManager& manager) {
    engine::SceneObject& object = manager.gameObject();
    engine::ui::RectTransform& rect = engine::ui::RectOf(object);
    auto& canvas = object.AddComponent<engine::ui::Canvas>();
    canvas.SetSortingOrder(kWindowKitSortingOrder);
    AddInterfaceScaler(object);
    // Points at the canvas on the manager's own object.
    manager.canvas = engine::Ref<engine::ui::Canvas>(canvas);
    engine::SceneObject& holder = engine::ui::CreateUiObject("WindowTemplates", &rect);
    holder.AddComponent<ui_WindowManagerTemplateRegister>();
    ui_WindowTemplates::BuildUnder(holder, kMessageWindowTemplate, "MessageWindow");
    ui_WindowTemplates::BuildUnder(holder, kBlackScreenWindowTemplate, "BlackScreenWindow");
}

}  // namespace content
