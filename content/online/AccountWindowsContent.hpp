#pragma once

namespace engine {
class App;
class SceneObject;
}  // namespace engine

namespace content {

inline constexpr const char* kConfirmWindowTemplate = "AccountWindows/ConfirmWindow";

// The account windows' templates.
void RegisterAccountWindows(engine::App& app);
// Under `parent`: the holder that registers the account windows' templates with the window manager,
// for the windows that ask for a confirmation.
void AddAccountWindowTemplates(engine::SceneObject& parent);

}  // namespace content
