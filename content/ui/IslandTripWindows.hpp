#pragma once

namespace engine {
class App;
}
namespace engine::ui {
class RectTransform;
}
class BaseUIManager;

namespace content {

// The route-list rows and the readiness check's marks.
void RegisterIslandTripTemplates(engine::App& app);
// The route-list, empty route-list and readiness windows of the interface manager.
void AddIslandTripWindows(BaseUIManager& ui, engine::ui::RectTransform& canvas);

}  // namespace content
