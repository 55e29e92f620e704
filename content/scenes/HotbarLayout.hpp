#pragma once

namespace engine {
class App;
}

class BottomPanelWindow;
namespace engine {
class SceneObject;
}
namespace Torvane::UI::Slots {
class BaseSlotUI;
}

namespace content {

// The object template of one hotbar cell view.
inline constexpr const char* kHotbarSlotTemplate = "HotbarSlotUI";

void RegisterHotbarTemplates(engine::App& app);
// An item cell on `root` for its view: the background takes the taps; the selection frame, the
// icon and the counter on top.
void BuildItemCell(engine::SceneObject& root, Torvane::UI::Slots::BaseSlotUI& view);
// The hotbar's row of cells at the bottom centre, its toggle group and its blocker overlay.
void AddHotbarLayout(BottomPanelWindow& hotbar);

}  // namespace content
