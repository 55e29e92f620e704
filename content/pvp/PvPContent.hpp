#pragma once

#include "engine/ui/RectTransform.hpp"

namespace engine {
class App;
}
class BaseUIManager;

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
// The arena spawn-object menu on the scene's canvas.
void AddPvPSpawnObjectMenu(BaseUIManager& ui, engine::ui::RectTransform& canvas);

}  // namespace content
