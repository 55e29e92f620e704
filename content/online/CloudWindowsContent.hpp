#pragma once

namespace engine {
class App;
class SceneObject;
}  // namespace engine

namespace content {

inline constexpr const char* kCloudSyncDownloadWindowTemplate = "CloudWindows/CloudSyncDownloadWindow";
inline constexpr const char* kCloudSyncUploadWindowTemplate = "CloudWindows/CloudSyncUploadWindow";

// The two cloud sync windows' templates.
void RegisterCloudWindows(engine::App& app);
// Under `parent`: the holder that registers both cloud windows' templates with the window manager.
void AddCloudWindowTemplates(engine::SceneObject& parent);

}  // namespace content
