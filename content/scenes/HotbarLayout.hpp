#pragma once

namespace engine {
class App;
}

class BottomPanelWindow;

namespace content {

// The object template of one hotbar cell view.
inline constexpr const char* kHotbarSlotTemplate = "HotbarSlotUI";

void RegisterHotbarTemplates(engine::App& app);
// The hotbar's row of cells at the bottom centre, its toggle group and its blocker overlay.
void AddHotbarLayout(BottomPanelWindow& hotbar);

}  // namespace content
