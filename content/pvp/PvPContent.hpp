#pragma once

#include "engine/ui/RectTransform.hpp"

namespace engine {
class App;
class SceneObject;
}  // namespace engine
class BaseUIManager;
class PvPProfileController;

namespace content {

inline constexpr const char* kPvPFlagTemplate = "PvPFlag";
inline constexpr const char* kPvPFlagBaseTemplate = "PvPFlagBase";
inline constexpr const char* kPvPSpawnPointTemplate = "PvPSpawnPoint";
inline constexpr const char* kPvPSpawnPointMarkerTemplate = "PvPSpawnPointMarker";
inline constexpr const char* kPvPItemSpawnerTemplate = "PvPItemSpawner";
inline constexpr const char* kPvPItemPickableTemplate = "PvPItemPickable";

// The match object, flags, bases, spawn points, item spawners and their pickables.
void RegisterPvP(engine::App& app);
// The arena catalogue of the raft scene.
void AddPvPArenas();
// The PvP screen's template (kTemplate of PvPManagerUI).
void BuildPvPScreen(engine::SceneObject& root);
// The progression stages and level icons of the PvP profile.
void SetUpPvPProfile(PvPProfileController& profile);
// The doubloon exchange popup on the scene's canvas.
void AddPvPDoubloonPopup(engine::ui::RectTransform& canvas);
// The arena spawn-object menu on the scene's canvas.
void AddPvPSpawnObjectMenu(BaseUIManager& ui, engine::ui::RectTransform& canvas);

}  // namespace content
