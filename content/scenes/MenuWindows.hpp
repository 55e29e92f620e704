#pragma once

namespace engine {
class App;
}

class BaseUIManager;

namespace content {

// The object template of one row of the slot list.
inline constexpr const char* kSaveSlotRowTemplate = "SaveSlotUI";

void RegisterMenuTemplates(engine::App& app);
// The main menu's title and buttons and the windows they lead to: the slot list with its rows, the
// new-game options, the pause window and the problem report.
void AddMenuWindowContent(BaseUIManager& ui);

}  // namespace content
