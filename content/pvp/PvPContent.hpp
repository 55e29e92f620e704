#pragma once

#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"

namespace engine {
class App;
class SceneObject;
}  // namespace engine
class BaseUIManager;
class PvPManagerUI;
class PvPProfileController;

namespace content {

inline constexpr const char* kPvPFlagTemplate = "PvPFlag";
inline constexpr const char* kPvPFlagBaseTemplate = "PvPFlagBase";
inline constexpr const char* kPvPSpawnPointTemplate = "PvPSpawnPoint";
inline constexpr const char* kPvPSpawnPointMarkerTemplate = "PvPSpawnPointMarker";
inline constexpr const char* kPvPItemSpawnerTemplate = "PvPItemSpawner";
inline constexpr const char* kPvPItemPickableTemplate = "PvPItemPickable";
inline constexpr const char* kPvPKillerVictimLineTemplate = "PvPKillerVictimLine";
inline constexpr const char* kPvPDamageArrowTemplate = "PvPDamageArrow";
inline constexpr const char* kPvPKillerCameraTemplate = "PvPCameraKillerDemonstration";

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
// The PvP screen's readiness markers.
void RegisterPvPScreenControls(engine::App& app);
// The PvP screen's chat, customization and rating buttons, member menus, profile window, readiness
// markers, searching and blocking panels and promo popup: the member menus beside the invite
// buttons' rows, the rest in `row`; the screen's content then moves under its main canvas.
void AddPvPScreenControls(PvPManagerUI& screen, int inviteLeftRow, int inviteRightRow, int row);
// A nameplate's level picture at the left of the parent, showing the first level's icon.
engine::ui::Image& PvPLevelIcon(engine::SceneObject& parent);
// The kill-feed line, the damage arrow and the killer camera.
void RegisterPvPCombat(engine::App& app);
// The match's death screen, kill feed, damage indicator, crosshair and idle warning.
void AddPvPCombatWindows(BaseUIManager& ui, engine::ui::RectTransform& canvas);
// The playing HUD's match-statistics button, which shows in PvP rooms.
void AddMatchStatisticsButton(BaseUIManager& ui, engine::SceneObject& hud);
// The camera another player's view shows through while he is spectated.
void AddSpectatorObjects(engine::SceneObject& playerRoot);
// The arena spawn-object menu on the scene's canvas.
void AddPvPSpawnObjectMenu(BaseUIManager& ui, engine::ui::RectTransform& canvas);

}  // namespace content
