#pragma once

class ui_WindowManager;

namespace engine {
class App;
}

namespace content {

inline constexpr const char* kMessageWindowTemplate = "WindowKit/MessageWindow";
inline constexpr const char* kBlackScreenWindowTemplate = "WindowKit/BlackScreenWindow";
inline constexpr const char* kWindowManagerTemplate = "WindowKit/WindowManager";
// The second window kit's canvas draws over the game's interface.
inline constexpr int kWindowKitSortingOrder = 10;

// The kit's message and blocker window templates, and the manager's singleton template.
void RegisterWindowKit(engine::App& app);
// Gives the manager's object its canvas and, under it, the holder of the window templates. Called
// while the object is being built, before it wakes.
void SetUpWindowManager(ui_WindowManager& manager);

}  // namespace content
