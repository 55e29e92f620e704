/*
 * Instantiates a named template under the holder, switches it off and gives it the requested
 * object name; when nothing can be built, null is passed on.
 */
#include "game/ui/windowkit/ui_WindowTemplates.hpp"

#include "engine/core/App.hpp"

namespace ui_WindowTemplates {

engine::SceneObject* BuildUnder(engine::SceneObject& holder, const std::string& name,
                                const std::string& objectName) {
    engine::SceneObject* built = engine::App::Current().templates().Instantiate(name, &holder.transform());
    if (!built) return nullptr;
    built->SetActive(false);
    built->SetName(objectName);
    return built;
}

}  // namespace ui_WindowTemplates
