/*
 * Places the objects of an arena, either one at a time from the menu's input fields or all
 * together from a saved record. Both ways meet in the same Make helpers, which instantiate a
 * template, initialise its component and list it; the matchRunning flag they pass on selects
 * editing markers or live behaviour. The spawn point and flag base lists serve the per-team limits
 * and the later removal. Item spawners are not listed here, as they keep their own cache. Opening
 * the menu takes the game out of play and closing it returns it.
 */
#include "game/pvp/arena/PvPSpawnObjectMenuWindow.hpp"

#include <algorithm>
#include <charconv>

#include "engine/core/App.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Templates.hpp"
#include "engine/input/Input.hpp"
#include "engine/math/Quaternion.hpp"
#include "engine/physics/PhysicsTypes.hpp"
#include "engine/ui/InputField.hpp"
#include "game/core/GameManager.hpp"
#include "game/guided/z_CheatMode.hpp"
#include "game/player/Player.hpp"
#include "game/player/PlayerCameraControl.hpp"
#include "game/pvp/arena/PvPFlagBase.hpp"
#include "game/pvp/arena/PvPItemSpawner.hpp"
#include "game/pvp/arena/PvPSpawnPoint.hpp"
#include "game/saveload/PvPSavingData.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "game/ui/nav/ItemTypeDropdown.hpp"

PvPSpawnObjectMenuWindow* PvPSpawnObjectMenuWindow::Instance() {
    BaseUIManager* ui = BaseUIManager::Instance();
    // The cast gives null both when the place is empty and when it holds a menu of another type.
    return ui ? dynamic_cast<PvPSpawnObjectMenuWindow*>(ui->PvPSpawnObjectMenu.get()) : nullptr;
}

void PvPSpawnObjectMenuWindow::Init(const engine::Vector3& position) {
    spawnPosition = position;
    OpenWindow();
    // OnClose is the counterpart that sets InGame again, so each way out of the menu has to pass
    // through it.
    if (Torvane::GameManager* game = Torvane::GameManager::Instance())
        game->ChangeState(Torvane::GameState::None);
}

void PvPSpawnObjectMenuWindow::OpenAtAimedPoint() {
    Player* local = Player::Instance();
    if (!local || !local->cameraControll) return;
    const engine::Transform& view = local->cameraControll->transform();
    engine::RaycastHit hit;
    const bool aimed = local->cameraControll->DoCameraRaycast(hit, kAimDistance, -1);
    // With no hit, the point lies 20 units straight ahead of the camera, possibly in mid-air.
    Init(aimed ? hit.point : view.position() + kAimDistance * view.forward());
}

void PvPSpawnObjectMenuWindow::Update() {
    // An open menu ignores the key, so the remembered position cannot change while the fields are
    // being filled in.
    if (isOpen() || !engine::Input::GetKeyDown(engine::KeyCode::F7)) return;
    const Torvane::GameManager* game = Torvane::GameManager::Instance();
    if (Torvane::UI::Utils::z_CheatMode::IsActive() && game &&
        game->gameState() == Torvane::GameState::InGame)
        OpenAtAimedPoint();
}

void PvPSpawnObjectMenuWindow::OnClose() {
    WindowPopup::OnClose();
    if (Torvane::GameManager* game = Torvane::GameManager::Instance())
        game->ChangeState(Torvane::GameState::InGame);
}

// The whole text must be a number: "12" gives 12 and "-3" gives -3, while "12a", "1.5", "+5", "
// 12" and an empty field give none. So does 3000000000, which does not fit in 32 bits. Callers
// check the range themselves.
std::optional<int32_t> PvPSpawnObjectMenuWindow::WholeNumber(
    const engine::Ref<engine::ui::InputField>& field) {
    if (!field) return std::nullopt;
    const std::string& text = field->text();
    int32_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
    return value;
}

engine::SceneObject* PvPSpawnObjectMenuWindow::Make(const std::string& templateName,
                                                    const engine::Vector3& position) {
    engine::SceneObject* made =
        engine::App::Current().templates().Instantiate(templateName, position, engine::kIdentityRotation);
    if (!made) engine::LogWarning("The spawn-object menu cannot make '" + templateName + "'", this);
    return made;
}

// Shared by the menu's button and Load. A point is listed only after its component was found and
// initialised; the result is null otherwise.
PvPSpawnPoint* PvPSpawnObjectMenuWindow::MakeSpawnPoint(const engine::Vector3& position, int32_t teamId,
                                                        bool matchRunning) {
    engine::SceneObject* made = Make(SpawnPointTemplate, position);
    PvPSpawnPoint* point = made ? made->GetComponent<PvPSpawnPoint>() : nullptr;
    if (!point) return nullptr;
    point->Init(teamId, matchRunning);
    spawnPoints.emplace_back(*point);
    return point;
}

// Works as MakeSpawnPoint does, for flag bases. The list it fills is what Button_SpawnFlag
// searches for a team's existing base.
PvPFlagBase* PvPSpawnObjectMenuWindow::MakeFlagBase(const engine::Vector3& position, int32_t teamId,
                                                    float cooldown, bool matchRunning) {
    engine::SceneObject* made = Make(FlagBaseTemplate, position);
    PvPFlagBase* base = made ? made->GetComponent<PvPFlagBase>() : nullptr;
    if (!base) return nullptr;
    base->Init(teamId, cooldown, matchRunning);
    flagBases.emplace_back(*base);
    return base;
}

void PvPSpawnObjectMenuWindow::Button_SpawnItem() {
    const Torvane::ItemType item =
        ItemTypeDropdown ? ItemTypeDropdown->SelectedItem : Torvane::ItemType::None;
    const auto quantity = WholeNumber(QuantityInputField);
    const auto cooldown = WholeNumber(CooldownInputField);
    // Missing or unreadable input leaves the menu open, so the entries can be corrected.
    if (item == Torvane::ItemType::None || !quantity || !cooldown) return;
    // Raised above the aimed point by the menu's up vector.
    engine::SceneObject* made = Make(ItemSpawnerTemplate, spawnPosition + transform().up());
    // The final false asks for an editing marker rather than a spawner that runs.
    if (auto* spawner = made ? made->GetComponent<PvPItemSpawner>() : nullptr)
        spawner->Init(item, *quantity, static_cast<float>(*cooldown), false);
    CloseWindow();
}

void PvPSpawnObjectMenuWindow::Button_SpawnTeamPoint() {
    const auto team = WholeNumber(TeamIdInputField);
    if (!team || *team < 0 || *team > 2) return;
    // Counts live points only, so destroying one frees its place in the limit.
    const auto sameTeam =
        std::count_if(spawnPoints.begin(), spawnPoints.end(),
                      [&](const engine::Ref<PvPSpawnPoint>& p) { return p && p->TeamId == *team; });
    // With two live points of team 1 a third is accepted, and a fourth is refused with the menu
    // still open. Team 0 skips the limit.
    if (*team != 0 && static_cast<size_t>(sameTeam) >= kMaxTeamPoints) return;
    MakeSpawnPoint(spawnPosition, *team, false);
    CloseWindow();
}

void PvPSpawnObjectMenuWindow::Button_SpawnFlag() {
    const auto team = WholeNumber(TeamIdInputField);
    const auto cooldown = WholeNumber(CooldownInputField);
    // Unlike spawn points, a flag base must belong to team 1 or 2; team 0 is refused.
    if (!team || (*team != 1 && *team != 2) || !cooldown) return;
    // One live base per team; a second is refused until the first is gone.
    if (std::any_of(flagBases.begin(), flagBases.end(),
                    [&](const engine::Ref<PvPFlagBase>& b) { return b && b->TeamId == *team; }))
        return;
    MakeFlagBase(spawnPosition, *team, static_cast<float>(*cooldown), false);
    CloseWindow();
}

// Rebuilds an arena's objects from its record. The limits of the buttons are not applied here:
// records are taken as they stand.
void PvPSpawnObjectMenuWindow::Load(const PvPSavingData& arena, bool matchRunning) {
    // This only forgets the listed objects. Destroying them is the work of Despawn, which can no
    // longer reach them once the lists are cleared.
    spawnPoints.clear();
    flagBases.clear();
    for (const BSIPvPItemSpawner& record : arena.BSIPvPItemSpawners) {
        engine::SceneObject* made = Make(ItemSpawnerTemplate, record.Position.ToVector());
        // A record whose template cannot be made is passed over, and the rest still load.
        if (auto* spawner = made ? made->GetComponent<PvPItemSpawner>() : nullptr)
            spawner->Init(record.ItemType, record.Quantity, record.Cooldown, matchRunning);
    }
    for (const BSIPvPSpawnPoint& record : arena.BSIPvPSpawnPoints)
        MakeSpawnPoint(record.Position.ToVector(), record.TeamId, matchRunning);
    for (const BSIPvPFlagBase& record : arena.BSIPvPFlagBases)
        MakeFlagBase(record.Position.ToVector(), record.TeamId, record.Cooldown, matchRunning);
}

void PvPSpawnObjectMenuWindow::Despawn() {
    // Works on a copy, because a spawner erases itself from the cache in OnDisable, which would
    // upset a loop over the cache itself.
    const std::vector<engine::Ref<PvPItemSpawner>> spawners = PvPItemSpawner::Cache();
    for (const engine::Ref<PvPItemSpawner>& spawner : spawners)
        if (spawner) engine::Destroy(spawner->gameObject());
    // An entry may already be gone, so each reference is tested before its object is used.
    for (const engine::Ref<PvPSpawnPoint>& point : spawnPoints)
        if (point) engine::Destroy(point->gameObject());
    for (const engine::Ref<PvPFlagBase>& base : flagBases)
        if (base) engine::Destroy(base->gameObject());
    // Emptied so that the team limits start afresh for the next arena.
    spawnPoints.clear();
    flagBases.clear();
}
