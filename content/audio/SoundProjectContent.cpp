/*
 * Builds the table of the game's sound events and loads it into an app's SoundSystem. Events lists
 * the entries through two helpers, OneShot and Loop, which leave the bus and the 3D flag unset.
 * MakeProject then fills in both for every entry, judging by the start of its path.
 * GameSoundProject does this once per process and hands out the same constant project from then
 * on, and RegisterSoundProject gives it to one app.
 */
#include "content/audio/SoundProjectContent.hpp"

#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/SoundSystem.hpp"
#include "engine/core/App.hpp"

namespace content {
namespace {

using engine::SoundEventDeclaration;
using engine::SoundParameterDeclaration;

// Ten seconds for every looping event. Loop takes no length argument, so an entry that needs
// another length cannot get it through that helper.
constexpr int32_t kLoopLengthMs = 10000;
// One second, set on looping events only; OneShot leaves the fade at the default of
// SoundEventDeclaration.
constexpr int32_t kLoopFadeOutMs = 1000;

// Describes a sound that plays through once. Lengths are in milliseconds and entries that give
// none get one second: ui_click states 200, the longer recorder tune 90000, and pl_hook falls back
// to 1000.
SoundEventDeclaration OneShot(std::string path, int32_t lengthMs = 1000) {
    // Members not named here, such as loop and parameters, keep the defaults declared in the
    // struct, so changing those defaults changes every one-shot event.
    return {.path = std::move(path), .lengthMs = lengthMs};
}

// Describes a sound that repeats, with the shared length and fade. The parameter list is optional;
// the weather, furnace and heartbeat events are the ones that pass it.
SoundEventDeclaration Loop(std::string path, std::vector<SoundParameterDeclaration> parameters = {}) {
    // Designated initializers have to follow the order in which the struct declares its members,
    // so a new field goes in at its declared place, not simply at the end.
    return {.path = std::move(path),
            .lengthMs = kLoopLengthMs,
            .loop = true,
            .fadeOutMs = kLoopFadeOutMs,
            .parameters = std::move(parameters)};
}

// The full event table, grouped by the first folder of the path. That folder is more than a label:
// MakeProject chooses the bus and the 3D flag from it, so moving an event into or out of UI or
// Music changes how it is played. Parameters state only what differs from the defaults of
// SoundParameterDeclaration: craftProgress gives just a name and a seek speed, while pl_Health
// also sets its maximum and its default value to 100, so it starts at the top of its range.
std::vector<SoundEventDeclaration> Events() {
    // A braced list has constant elements, so each declaration is copied into the vector, not
    // moved. That happens once per process, as GameSoundProject keeps the result.
    return {
        // Ambience
        Loop("event:/Ambience/Cutscene/emb_plane_ambient"),
        OneShot("event:/Ambience/Cutscene/emb_plane_player_wakeUp", 4000),
        OneShot("event:/Ambience/Cutscene/emb_plane_scene_1", 12000),
        OneShot("event:/Ambience/Cutscene/emb_plane_scene_2", 12000),
        OneShot("event:/Ambience/Cutscene/emb_plane_scene_3", 12000),
        OneShot("event:/Ambience/Cutscene/emb_plane_scene_4", 12000),
        Loop("event:/Ambience/Cutscene/emb_plane_walla"),
        Loop("event:/Ambience/ISLAND/Music/Christmas/emb_music_Christmas_Island_Elf_Village"),
        OneShot("event:/Ambience/ISLAND/Music/Christmas/emb_music_Christmas_Island_Enter", 8000),
        Loop("event:/Ambience/ISLAND/Music/emb_music_ISLAND_1"),
        Loop("event:/Ambience/ISLAND/Music/emb_music_ISLAND_2"),
        Loop("event:/Ambience/ISLAND/Music/emb_music_ISLAND_3"),
        Loop("event:/Ambience/ISLAND/Music/emb_music_ISLAND_4"),
        Loop("event:/Ambience/ISLAND/emb_cave_ISLAND"),
        Loop("event:/Ambience/ISLAND/emb_forest_ISLAND"),
        Loop("event:/Ambience/ISLAND/emb_metal_Amb_ISLAND"),
        Loop("event:/Ambience/ISLAND/emb_ravens_ISLAND"),
        Loop("event:/Ambience/ISLAND/emb_seagul_ISLAND"),
        Loop("event:/Ambience/ISLAND/emb_water_ISLAND"),
        Loop("event:/Ambience/ISLAND/emb_wind_loop_ISLAND"),
        Loop("event:/Ambience/ISLAND/emb_wood_Amb_ISLAND"),
        Loop("event:/Ambience/emb_ambient"),
        Loop("event:/Ambience/emb_dovo"),
        Loop("event:/Ambience/emb_seagulls"),
        OneShot("event:/Ambience/emb_thunder", 4000),
        Loop("event:/Ambience/emb_water"),
        Loop("event:/Ambience/emb_weather",
             {{.name = "wt_WIND", .maximum = 10.0f, .defaultValue = 1.0f, .seekSpeed = 2.0f},
              {.name = "wt_RAIN", .maximum = 10.0f, .defaultValue = 1.0f, .seekSpeed = 2.0f}}),
        // Character
        OneShot("event:/Character/Items/env_open_storage"),
        OneShot("event:/Character/Items/env_pick_item"),
        OneShot("event:/Character/Items/pl_bandage", 2000),
        OneShot("event:/Character/Items/pl_brush_paint"),
        OneShot("event:/Character/Items/pl_bucket_water_pourout", 2000),
        OneShot("event:/Character/Items/pl_bucket_water_take", 2000),
        OneShot("event:/Character/Items/pl_build"),
        OneShot("event:/Character/Items/pl_change_tool"),
        OneShot("event:/Character/Items/pl_craft"),
        OneShot("event:/Character/Items/pl_craft_new"),
        Loop("event:/Character/Items/pl_fire_extinguisher_loop"),
        OneShot("event:/Character/Items/pl_fishingrod_bite"),
        OneShot("event:/Character/Items/pl_fishingrod_creak"),
        OneShot("event:/Character/Items/pl_fishingrod_pulloutfish"),
        Loop("event:/Character/Items/pl_fishingrod_reel_loop"),
        OneShot("event:/Character/Items/pl_fishingrod_start"),
        OneShot("event:/Character/Items/pl_flaregun_reload", 3000),
        OneShot("event:/Character/Items/pl_flaregun_shot", 2000),
        Loop("event:/Character/Items/pl_furnace", {{.name = "craftProgress", .seekSpeed = 1.0f}}),
        OneShot("event:/Character/Items/pl_hook"),
        OneShot("event:/Character/Items/pl_item_destroy"),
        OneShot("event:/Character/Items/pl_pour_fat", 2000),
        OneShot("event:/Character/Items/pl_pour_water", 2000),
        Loop("event:/Character/Items/pl_rope_loop"),
        OneShot("event:/Character/Player/pl_drink", 2000),
        OneShot("event:/Character/Player/pl_eat", 2000),
        OneShot("event:/Character/Player/pl_footstep", 400),
        OneShot("event:/Character/Player/pl_footstep_GRASS", 400),
        OneShot("event:/Character/Player/pl_footstep_SNOW", 400),
        OneShot("event:/Character/Player/pl_footstep_STONE", 400),
        Loop("event:/Character/Player/pl_heartbeat",
             {{.name = "pl_Health", .maximum = 100.0f, .defaultValue = 100.0f, .seekSpeed = 50.0f}}),
        OneShot("event:/Character/Player/pl_jump", 500),
        OneShot("event:/Character/Player/pl_land", 500),
        OneShot("event:/Character/Player/pl_land_GRASS", 500),
        OneShot("event:/Character/Player/pl_land_STONE", 500),
        OneShot("event:/Character/Player/pl_levelup", 3000),
        Loop("event:/Character/Player/pl_swimming"),
        OneShot("event:/Character/Player/pl_take_damage"),
        OneShot("event:/Character/Player/pl_take_damage_female"),
        // Enemies
        OneShot("event:/Enemies/npc_boar_attack"),
        OneShot("event:/Enemies/npc_boar_death", 2000),
        OneShot("event:/Enemies/npc_boar_death_zombie", 2000),
        OneShot("event:/Enemies/npc_boar_prepare_attack"),
        OneShot("event:/Enemies/npc_boar_prepare_attack_zombie"),
        Loop("event:/Enemies/npc_boar_run_loop"),
        OneShot("event:/Enemies/npc_boar_zombie_attack"),
        Loop("event:/Enemies/npc_deer_run_christmas_loop"),
        Loop("event:/Enemies/npc_deer_run_loop"),
        OneShot("event:/Enemies/npc_shark_approach", 3000),
        OneShot("event:/Enemies/npc_shark_splash_1", 2000),
        Loop("event:/Enemies/npc_shark_swim_loop"),
        // Environment
        OneShot("event:/Environment/Decor/env_decor_bell", 2000),
        OneShot("event:/Environment/Decor/env_decor_sink", 3000),
        OneShot("event:/Environment/Decor/env_decor_toilet", 3000),
        OneShot("event:/Environment/env_bobber"),
        OneShot("event:/Environment/env_building_destroy", 2000),
        Loop("event:/Environment/env_burn_fireplace"),
        Loop("event:/Environment/env_burn_torch"),
        OneShot("event:/Environment/env_codelock_button", 300),
        OneShot("event:/Environment/env_codelock_fail"),
        OneShot("event:/Environment/env_codelock_success"),
        OneShot("event:/Environment/env_elevator_button", 300),
        OneShot("event:/Environment/env_elevator_dock"),
        Loop("event:/Environment/env_elevator_loop"),
        OneShot("event:/Environment/env_lightning", 3000),
        OneShot("event:/Environment/env_linelock_pick", 300),
        Loop("event:/Environment/env_mill_loop"),
        OneShot("event:/Environment/env_mus_recorder_40s", 40000),
        OneShot("event:/Environment/env_mus_recorder_90s", 90000),
        OneShot("event:/Environment/env_oven_door"),
        Loop("event:/Environment/env_pirate_flag"),
        Loop("event:/Environment/env_plane_engine_loop"),
        OneShot("event:/Environment/env_present_spawn"),
        Loop("event:/Environment/env_pshhh"),
        OneShot("event:/Environment/env_puzzlelock_turn", 300),
        Loop("event:/Environment/env_santa_flying_by_loop"),
        OneShot("event:/Environment/env_ship_horn", 4000),
        OneShot("event:/Environment/env_slidelock_slide", 300),
        // Music
        Loop("event:/Music/amb_music"),
        Loop("event:/Music/battle_music"),
        // PVP
        OneShot("event:/PVP/Weapons/Common/wp_swing_heavy", 500),
        OneShot("event:/PVP/Weapons/Common/wp_swing_light", 500),
        OneShot("event:/PVP/Weapons/Crossbow/wp_crossbow_arrow_draw"),
        OneShot("event:/PVP/Weapons/Crossbow/wp_crossbow_arrow_place"),
        OneShot("event:/PVP/Weapons/Crossbow/wp_crossbow_shot"),
        OneShot("event:/PVP/Weapons/Impacts/wp_impact_metal", 500),
        OneShot("event:/PVP/Weapons/Impacts/wp_impact_wood", 500),
        OneShot("event:/PVP/Weapons/Katana/wp_katana_impact", 500),
        OneShot("event:/PVP/Weapons/Knuckles/wp_knuckles_impact", 500),
        OneShot("event:/PVP/Weapons/Mace/wp_mace_impact", 500),
        OneShot("event:/PVP/Weapons/NEW/npc_impact_meleeSharp_3d", 500),
        OneShot("event:/PVP/Weapons/NEW/wp_bow_shot_3d"),
        OneShot("event:/PVP/Weapons/Throwing_Axe/wp_axe_impact", 500),
        OneShot("event:/PVP/Weapons/Throwing_Axe/wp_axe_throw", 500),
        OneShot("event:/PVP/Weapons/Whip/wp_whip_impact", 500),
        OneShot("event:/PVP/Weapons/Whip/wp_whip_swing", 500),
        OneShot("event:/PVP/Weapons/pvp_poison_tick", 300),
        // UI
        OneShot("event:/UI/PVP_BATTLE/ui_pvp_battle_deliver_flag_ally", 2000),
        OneShot("event:/UI/PVP_BATTLE/ui_pvp_battle_deliver_flag_enemy", 2000),
        OneShot("event:/UI/PVP_BATTLE/ui_pvp_battle_finisher_bloody", 3000),
        OneShot("event:/UI/PVP_BATTLE/ui_pvp_battle_finisher_drums", 3000),
        OneShot("event:/UI/PVP_BATTLE/ui_pvp_battle_get_flag_ally", 2000),
        OneShot("event:/UI/PVP_BATTLE/ui_pvp_battle_get_flag_enemy", 2000),
        OneShot("event:/UI/PVP_BATTLE/ui_pvp_battle_lose_music", 8000),
        OneShot("event:/UI/PVP_BATTLE/ui_pvp_battle_new_target"),
        OneShot("event:/UI/PVP_BATTLE/ui_pvp_battle_return_flag", 2000),
        OneShot("event:/UI/PVP_BATTLE/ui_pvp_battle_start_music", 8000),
        OneShot("event:/UI/PVP_BATTLE/ui_pvp_battle_timer_tick", 300),
        OneShot("event:/UI/PVP_BATTLE/ui_pvp_battle_win_music", 8000),
        OneShot("event:/UI/PVP_MENU/ui_pvp_menu_gain_medal"),
        OneShot("event:/UI/PVP_MENU/ui_pvp_menu_gain_money"),
        OneShot("event:/UI/PVP_MENU/ui_pvp_menu_gain_trophy"),
        OneShot("event:/UI/PVP_MENU/ui_pvp_menu_levelup", 3000),
        Loop("event:/UI/PVP_MENU/ui_pvp_menu_progressbar_fill"),
        OneShot("event:/UI/ui_click", 200),
        OneShot("event:/UI/ui_equip_clothes", 500),
        OneShot("event:/UI/ui_inventory_click", 200),
        OneShot("event:/UI/ui_inventory_close", 500),
        OneShot("event:/UI/ui_inventory_drag", 300),
        OneShot("event:/UI/ui_inventory_open", 500),
        OneShot("event:/UI/ui_object_interact", 300),
        OneShot("event:/UI/ui_red_alert", 2000),
        OneShot("event:/UI/ui_unequip_clothes", 500),
        OneShot("event:/UI/ui_yellow_alert", 2000),
        // Weapons
        Loop("event:/Weapons/Bow/wp_bow_aim"),
        OneShot("event:/Weapons/Bow/wp_bow_cancel", 500),
        OneShot("event:/Weapons/Bow/wp_bow_reload"),
        OneShot("event:/Weapons/Handling/wp_melee_swing_edgy", 500),
        OneShot("event:/Weapons/Handling/wp_spear_swing", 500),
        OneShot("event:/Weapons/Impact/PickAxe/pickaxe_impact", 500),
        OneShot("event:/Weapons/Impact/arrow_impact_enemy", 500),
        OneShot("event:/Weapons/Impact/arrow_impact_stone", 500),
        OneShot("event:/Weapons/Impact/arrow_impact_water", 500),
        OneShot("event:/Weapons/Impact/arrow_impact_wood", 500),
        // Top level
        OneShot("event:/buy"),
    };
}

// Tells whether an event belongs to the interface or the music, by the start of its path alone.
// The match is case-sensitive and includes the closing slash. "event:/UI/ui_click" and
// "event:/Music/battle_music" match. "event:/Ambience/ISLAND/Music/emb_music_ISLAND_1" does not,
// because its Music folder is not the first one, so island music counts as a sound in the world.
// "event:/buy" has no folder and does not match either.
bool IsInterfaceOrMusic(std::string_view path) {
    return path.starts_with("event:/UI/") || path.starts_with("event:/Music/");
}

// Joins the bus list and the event table, then completes each event. Both derived fields are set
// here and not in the table, so a new entry needs only the right path.
engine::SoundProject MakeProject() {
    engine::SoundProject project;
    // Only the effects bus is declared by the game; the master path used below is a constant of
    // the engine.
    project.buses = {kEffectsBus};
    project.events = Events();
    // Taken by reference, so the changes land in the project itself and not in a copy.
    for (SoundEventDeclaration& event : project.events) {
        // Flat events have no place in the world. One flag decides both fields below, so a flat
        // event is never 3D and goes straight to the master bus, and every other event is 3D and
        // goes to the effects bus. For example, pl_jump becomes 3D on the effects bus, and
        // ui_click flat on the master.
        const bool flat = IsInterfaceOrMusic(event.path);
        event.is3D = !flat;
        event.bus = flat ? engine::kMasterBusPath : kEffectsBus;
    }
    return project;
}

}  // namespace

// The returned reference stays valid until the program's static objects are destroyed. The project
// is constant and shared by all apps, so nothing that belongs to a single app may be put in it.
const engine::SoundProject& GameSoundProject() {
    // Built on the first call; the language makes this initialization run once even when several
    // threads arrive together. If MakeProject throws, the next call tries again.
    static const engine::SoundProject project = MakeProject();
    return project;
}

// Loads the project into the SoundSystem held by this app's statics. Each app needs its own call,
// but a second app reuses the project already built. Events have to be loaded before code creates
// instances of them by path.
void RegisterSoundProject(engine::App& app) {
    app.statics().Get<engine::SoundSystem>().LoadProject(GameSoundProject());
}

}  // namespace content
