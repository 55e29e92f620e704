#pragma once

#include "engine/core/Object.hpp"

namespace engine {
class App;
namespace ui {
class RectTransform;
}
}  // namespace engine

class BaseUIManager;
class NewGameConfigWindow;

namespace content {

// The object template of one row of the slot list.
inline constexpr const char* kSaveSlotRowTemplate = "SaveSlotUI";

void RegisterMenuTemplates(engine::App& app);
// The main menu's title and buttons and the windows they lead to: the slot list with its rows, the
// pause window and the problem report.
void AddMenuWindowContent(BaseUIManager& ui);
// The new-game options window with its mode tabs, option rows, play and back.
engine::Ref<NewGameConfigWindow> AddNewGameWindow(engine::ui::RectTransform& canvas);

}  // namespace content
