#pragma once

#include <functional>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/core/SceneObject.hpp"
#include "engine/core/Templates.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/ui/windowkit/ui_Window.hpp"

namespace ui_WindowTemplates {

// Registers an object template whose root is an interface rectangle carrying a window W laid out
// by `layout`; the window keeps the template's name, so the manager can build copies of it.
template <class W>
void Register(engine::TemplateRegistry& templates, const std::string& name, std::function<void(W&)> layout) {
    static_assert(std::is_base_of_v<ui_Window, W>);
    templates.Register(name, [name, layout = std::move(layout)](engine::SceneObject& root) {
        engine::ui::RectOf(root);
        W& window = root.AddComponent<W>();
        window.templateName = name;
        if (layout) layout(window);
    });
}

// A template built under `holder`, inactive and named after its template; null when none has the
// name.
engine::SceneObject* BuildUnder(engine::SceneObject& holder, const std::string& name,
                                const std::string& objectName);

}  // namespace ui_WindowTemplates
