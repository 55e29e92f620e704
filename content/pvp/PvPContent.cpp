/*
 * Registers the templates a match is made from and builds the menu that places arena objects. Each
 * Build function turns an empty root into one kind of object, and RegisterPvP ties these builders
 * to template names. The objects refer to one another by those names: a flag base names the flag,
 * an item spawner its pickable and a spawn point its marker. A referenced name therefore has to be
 * registered before the object that uses it asks for a copy.
 */
#include "content/pvp/PvPContent.hpp"

#include <vector>

#include "content/items/PickableTemplates.hpp"
#include "content/looks/Looks.hpp"
#include "content/pvp/PvPFinishContent.hpp"
#include "content/ui/WindowLayout.hpp"
#include "content/ui/WindowWidgets.hpp"
#include "engine/core/App.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Templates.hpp"
#include "engine/net/NetworkTransformView.hpp"
#include "engine/net/NetworkView.hpp"
#include "engine/physics/Colliders.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/ui/Dropdown.hpp"
#include "game/items/PvPItemPickable.hpp"
#include "game/items/WaterFloating.hpp"
#include "game/pvp/PvPGameMode.hpp"
#include "game/pvp/PvPManagerUI.hpp"
#include "game/pvp/arena/PvPFlagBase.hpp"
#include "game/pvp/arena/PvPItemSpawner.hpp"
#include "game/pvp/arena/PvPSpawnObjectMenuWindow.hpp"
#include "game/pvp/arena/PvPSpawnPoint.hpp"
#include "game/pvp/flags/PvPFlag.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "game/ui/nav/ItemTypeDropdown.hpp"
#include "game/utils/components/RotateTransform.hpp"

namespace content {
namespace {

using Torvane::ItemType;

// The match's limits (docs/ARCHITECTURE.md, "PvP matches and arenas"): ten kills or three
// delivered flags end a match; the free mode ends by its clock alone.
constexpr int32_t kMatchKills = 10;
constexpr int32_t kMatchFlags = 3;

void BuildMatch(engine::SceneObject& root) {
    root.AddComponent<engine::NetworkView>();
    PvPGameMode& match = root.AddComponent<PvPGameMode>();
    // These are the default limits, stored on the match component itself.
    match.MatchLimitsDefault.Kills = kMatchKills;
    match.MatchLimitsDefault.Flags = kMatchFlags;
    match.PreviewCustomizationPlayersTemplate = kPvPStartStageTemplate;
    // The orbit camera: a pivot that turns slowly over the raft while the match loads.
    engine::SceneObject& orbit = engine::SceneObject::Create("CameraOrbit", &root.transform());
    RotateTransform& turn = orbit.AddComponent<RotateTransform>();
    turn.axisRotateType = AxisRotateType::Y;
    turn.speedRotationMax = 0.2f;
    turn.speedIncrease = 0.01f;
    // The turning is already enabled while the orbit object is inactive, so activating the object
    // is enough to start it.
    turn.isRotateNow = true;
    orbit.SetActive(false);
    match.CameraOrbit = orbit;
}

void BuildFlag(engine::SceneObject& root) {
    root.SetTag("PvP/Flag");
    root.AddComponent<engine::NetworkView>();
    root.AddComponent<engine::NetworkTransformView>();
    auto& trigger = root.AddComponent<engine::SphereCollider>();
    trigger.SetRadius(0.6f);
    trigger.SetIsTrigger(true);
    // Kinematic, so gravity and collisions do not move the flag; its position comes from code or
    // from the network transform view.
    root.AddComponent<engine::Rigidbody>().SetIsKinematic(true);
    PvPFlag& flag = root.AddComponent<PvPFlag>();
    // A flag carries both colours as children and starts out blue. Whoever changes its team has to
    // switch both children, or two colours show at once.
    flag.BlueFlag = engine::SceneObject::Create("BlueFlag", &root.transform());
    flag.RedFlag = engine::SceneObject::Create("RedFlag", &root.transform());
    flag.RedFlag->SetActive(false);
    // Dressing comes last because it works on the object tree, which must already hold both colour
    // children.
    looks::DressTree(root, "PvPFlag");
}

void BuildFlagBase(engine::SceneObject& root) {
    root.SetTag("PvP/FlagBase");
    auto& trigger = root.AddComponent<engine::SphereCollider>();
    // Together with the flag's radius of 0.6, the two triggers overlap once their centres are less
    // than 1.4 units apart.
    trigger.SetRadius(0.8f);
    trigger.SetIsTrigger(true);
    root.AddComponent<PvPFlagBase>().FlagTemplate = kPvPFlagTemplate;
}

void BuildSpawnPoint(engine::SceneObject& root) {
    root.AddComponent<PvPSpawnPoint>().PlaceholderSpawnPointTemplate = kPvPSpawnPointMarkerTemplate;
}

void BuildItemSpawner(engine::SceneObject& root) {
    root.AddComponent<PvPItemSpawner>().PickableTemplate = kPvPItemPickableTemplate;
}

void BuildItemPickable(engine::SceneObject& root) {
    // This has to come first: it supplies the Rigidbody that the next line uses without a null
    // check, and the cells that become the pickable's slot model.
    auto& cells = AddFloatingBody(root, 0.3f);
    root.GetComponent<engine::Rigidbody>()->SetUseGravity(true);
    auto& pickable = root.AddComponent<PvPItemPickable>();
    pickable.slotModel = &cells;
    pickable.rig = root.GetComponent<engine::Rigidbody>();
    WaterFloating& floating = AddFloating(root, 0.3f, 0.4f, false);
    // The pickable and its floating part point at each other, so both must exist before either
    // link is set. They live on the same root.
    floating.pickable = &pickable;
    pickable.waterFloating = &floating;
    // Searched for after both helpers have added their parts, inactive children included. If there
    // is none, the field stays null.
    pickable.hookableTrigger = root.GetComponentInChildren<HookableTrigger>(true);
}

}  // namespace

void RegisterPvP(engine::App& app) {
    engine::TemplateRegistry& templates = app.templates();
    templates.Register(PvPGameMode::kTemplate, BuildMatch);
    templates.Register(kPvPFlagTemplate, BuildFlag);
    templates.Register(kPvPFlagBaseTemplate, BuildFlagBase);
    templates.Register(kPvPSpawnPointTemplate, BuildSpawnPoint);
    // The marker needs no parts of its own, but the name still needs an entry because
    // BuildSpawnPoint hands it to each spawn point.
    templates.Register(kPvPSpawnPointMarkerTemplate, [](engine::SceneObject&) {});
    templates.Register(kPvPItemSpawnerTemplate, BuildItemSpawner);
    templates.Register(kPvPItemPickableTemplate, BuildItemPickable);
    templates.Register(PvPManagerUI::kTemplate, BuildPvPScreen);
    // The combat, screen-control and finish templates have their own functions; calling them here
    // lets one call to RegisterPvP cover them all.
    RegisterPvPCombat(app);
    RegisterPvPScreenControls(app);
    RegisterPvPFinish(app);
}

// Fills the menu row by row: the item choice in row 0, three input fields in rows 1 to 3 and four
// buttons in rows 4 to 7. The number passed to each helper is that row, so a control added in
// between means renumbering those below it.
void AddPvPSpawnObjectMenu(BaseUIManager& ui, engine::ui::RectTransform& canvas) {
    PvPSpawnObjectMenuWindow& menu = AddWindowObject<PvPSpawnObjectMenuWindow>(canvas, "PvPSpawnObjectMenu");
    menu.ItemSpawnerTemplate = kPvPItemSpawnerTemplate;
    menu.SpawnPointTemplate = kPvPSpawnPointTemplate;
    menu.FlagBaseTemplate = kPvPFlagBaseTemplate;
    Panel(menu, "PvP/SpawnObjectMenu/Title");
    engine::SceneObject& itemRow = RowArea(menu, "ItemType", 0);
    auto& dropdown = itemRow.AddComponent<engine::ui::Dropdown>();
    dropdown.SetCaptionText(&Label(itemRow, "Caption", "", 20, engine::Color{1.0f, 1.0f, 1.0f, 1.0f}));
    auto& items = itemRow.AddComponent<Torvane::UI::Windows::ItemTypeDropdown>();
    items.dropdown = dropdown;
    // These are the weapons on offer, in the order the dropdown component receives them; an item
    // left out here cannot be picked from this menu.
    items.Items = {ItemType::Katana, ItemType::Spear, ItemType::MetalSpear, ItemType::Mace,
                   ItemType::Knukle, ItemType::Bow,   ItemType::Crossbow};
    menu.ItemTypeDropdown = items;
    menu.QuantityInputField = TextEntry(menu, "Quantity", 1, "PvP/SpawnObjectMenu/Quantity");
    menu.CooldownInputField = TextEntry(menu, "Cooldown", 2, "PvP/SpawnObjectMenu/Cooldown");
    menu.TeamIdInputField = TextEntry(menu, "TeamId", 3, "PvP/SpawnObjectMenu/Team");
    const engine::Ref<PvPSpawnObjectMenuWindow> ref(menu);
    // Turns a menu method into a click handler. The returned lambda copies both the Ref and the
    // method pointer, so it stays valid after this function returns, and it does nothing once the
    // Ref is empty.
    const auto call = [ref](void (PvPSpawnObjectMenuWindow::*handler)()) {
        return [ref, handler] {
            if (ref) (ref.get()->*handler)();
        };
    };
    TextButton(menu, "SpawnItem", 4, "PvP/SpawnObjectMenu/SpawnItem",
               call(&PvPSpawnObjectMenuWindow::Button_SpawnItem));
    TextButton(menu, "SpawnTeamPoint", 5, "PvP/SpawnObjectMenu/SpawnTeamPoint",
               call(&PvPSpawnObjectMenuWindow::Button_SpawnTeamPoint));
    TextButton(menu, "SpawnFlag", 6, "PvP/SpawnObjectMenu/SpawnFlag",
               call(&PvPSpawnObjectMenuWindow::Button_SpawnFlag));
    TextButton(menu, "Close", 7, "PvP/SpawnObjectMenu/Close", [ref] {
        if (ref) ref->CloseWindow();
    });
    // The UI manager keeps the menu under another type than the window class, hence the explicit
    // conversion. It is stored last, when its fields and buttons are complete.
    ui.PvPSpawnObjectMenu = engine::Ref<PvPSpawnObjectMenu>(menu);
}

}  // namespace content
