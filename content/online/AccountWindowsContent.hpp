#pragma once

namespace engine {
class App;
class SceneObject;
}  // namespace engine

namespace content {

inline constexpr const char* kConfirmWindowTemplate = "AccountWindows/ConfirmWindow";
inline constexpr const char* kProfileWidgetTemplate = "AccountWindows/PlayerProfileWidget";
inline constexpr const char* kPlayerMenuTemplate = "AccountWindows/PlayerMenuWindow";
inline constexpr const char* kChangeNameTemplate = "AccountWindows/ChangePlayerNameWindow";
inline constexpr const char* kChangeAvatarTemplate = "AccountWindows/ChangePlayerAvatarWindow";
inline constexpr const char* kRecoveryCodeTemplate = "AccountWindows/RecoveryCodeWindow";
inline constexpr const char* kLoginWithRecoveryCodeTemplate = "AccountWindows/LoginWithRecoveryCodeWindow";
inline constexpr const char* kSelectLoginAccountTemplate = "AccountWindows/SelectLoginAccountWindow";

// The account windows' templates, the account row's and the empty avatar picture.
void RegisterAccountWindows(engine::App& app);
// Under `parent`: the holder that registers the account windows' templates with the window manager.
void AddAccountWindowTemplates(engine::SceneObject& parent);

}  // namespace content
