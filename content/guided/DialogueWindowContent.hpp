#pragma once

namespace engine {
class App;
}

namespace content {

inline constexpr const char* kDialogueWindowTemplate = "DialogueWindow";

// The dialogue window's template.
void RegisterDialogueWindow(engine::App& app);
// The scene object that shows every conversation's lines in dialogue windows.
void AddDialogueWindow();

}  // namespace content
