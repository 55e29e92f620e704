/*
 * Boots the real game in a temporary data folder and drives it, step by step, into the states that
 * benchmarks measure. StepUntil is the engine behind the waits: it steps the app until a condition
 * holds or a frame budget runs out. The scene builders rely on the game's global managers and on a
 * local player, so InPlay has to succeed before sharks, floors or players are added. OnBigRaft
 * chains them in that order.
 */
#include "bench/BootedGame.hpp"

#include <stdlib.h>

#include <cmath>
#include <string>
#include <system_error>

#include "content/Content.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/math/Quaternion.hpp"
#include "engine/math/Vector.hpp"
#include "game/building/BasePoolingBuilding.hpp"
#include "game/building/BuildItemId.hpp"
#include "game/building/helpers/z_BuildingHelper.hpp"
#include "game/core/GameManager.hpp"
#include "game/player/Player.hpp"
#include "game/player/PlayerSpawner.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "game/ui/WindowPopup.hpp"
#include "game/world/EnemyManager.hpp"
#include "game/world/Shark.hpp"

namespace bench {
namespace {

engine::AppOptions QuietOptions(const std::filesystem::path& folder) {
    engine::AppOptions options;
    options.dataFolder = folder.string();
    options.logToStderr = false;
    return options;
}

}  // namespace

ScratchFolder::ScratchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "driftwood-bench-XXXXXX").string();
    // mkdtemp writes the folder's unique name over the X's, so it needs the string's own buffer.
    // On failure path_ stays empty.
    if (mkdtemp(pattern.data())) path_ = pattern;
}

// The overload taking an error code reports failure without throwing, which matters in a
// destructor. The empty check skips removal when no folder was made.
ScratchFolder::~ScratchFolder() {
    std::error_code ignored;
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
}

// data_ is declared before app_, so the folder exists before the app opens it and is removed only
// after the app is destroyed.
BootedGame::BootedGame() : app_(QuietOptions(data_.path())) {
    content::RegisterAll(app_);
    app_.scenes().LoadScene(content::kBootScene);
}

// Tests before each step, so a condition that already holds costs no frame. The closing call
// covers the state after the last step; the condition thus runs once more than the loop needs and
// should have no side effects.
bool BootedGame::StepUntil(const std::function<bool()>& reached, int frames) {
    for (int i = 0; i < frames && !reached(); ++i) app_.Step();
    return reached();
}

bool BootedGame::AtMainMenu() {
    // The manager may not exist yet in the first frames, hence the null test before its window is
    // read.
    return StepUntil(
        [] { return BaseUIManager::Instance() && IsOpen(BaseUIManager::Instance()->MainMenuWindow); }, 3000);
}

bool BootedGame::InPlay() {
    if (!AtMainMenu()) return false;
    BaseUIManager::Instance()->MainMenuWindow->Button_PlayGame();
    return StepUntil(
        [] {
            return Torvane::GameManager::Instance() &&
                   Torvane::GameManager::Instance()->gameState() == Torvane::GameState::InGame;
        },
        4000);
}

bool BootedGame::WithSharks(int count) {
    EnemyManager& enemies = *EnemyManager::Instance();
    const auto swimming = [&] { return enemies.GetCountEnemyType(EnemyManager::EnemyType::Shark); };
    // Sets the timer one short of totalTimeDead, so the game's own spawning brings the first
    // shark; the wait below gives it 600 frames.
    enemies.timerSpawnShark = enemies.totalTimeDead - 1.0f;
    if (!StepUntil([&] { return swimming() >= 1; }, 600)) return false;
    // The game keeps one; more come as a room's master would make them.
    while (swimming() < count) {
        // The offset follows the number already swimming: the second shark appears 4 units along x
        // from the spawn point, the third 8. Each is stepped once before the count is read again.
        engine::SceneObject* made = app_.templates().Instantiate(
            enemies.sharkTemplate,
            enemies.spawnSharkPoint->position() + engine::Vector3(4.0f * swimming(), 0, 0),
            enemies.spawnSharkPoint->rotation());
        Shark* shark = made ? made->GetComponent<Shark>() : nullptr;
        if (!shark) return false;
        shark->SetEnable(true);
        app_.Step();
    }
    return true;
}

// Lays cells row by row in the smallest square that holds the count. For 500 floors the width is
// 23, so columns and rows run from -11 to 11, and 529 cells are more than enough. The count starts
// at 1 for the floor already there, whose cell is skipped.
bool BootedGame::GrowRaftTo(int count) {
    using Torvane::Building::BasePoolingBuilding;
    using Torvane::Building::Enums::BuildItemId;
    constexpr float kFloorSide = 2.0f;
    const BasePoolingBuilding* first = nullptr;
    // The loop has no break, so the last active floor in the cache becomes the grid's origin.
    for (const auto& piece : BasePoolingBuilding::Cache())
        if (piece && piece->buildItemId == BuildItemId::Floor && piece->gameObject().activeInHierarchy())
            first = piece.get();
    if (!first) return false;
    const engine::Vector3 origin = first->transform().position();
    // Both axes are turned by the floor's own rotation, so new pieces line up with a raft that is
    // not aligned to the world.
    const engine::Vector3 across = first->transform().rotation() * engine::Vector3(kFloorSide, 0.0f, 0.0f);
    const engine::Vector3 along = first->transform().rotation() * engine::Vector3(0.0f, 0.0f, kFloorSide);
    const int width = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    for (int cell = 0, made = 1; made < count; ++cell) {
        const int column = cell % width - width / 2;
        const int row = cell / width - width / 2;
        if (column == 0 && row == 0) continue;  // the starting floor
        const engine::Vector3 place =
            origin + across * static_cast<float>(column) + along * static_cast<float>(row);
        BasePoolingBuilding* piece = Torvane::Building::z_BuildingHelper::Build(
            BuildItemId::Floor, place, engine::Vector3(0.0f), nullptr);
        if (!piece) return false;
        piece->OnBuildHammer();
        ++made;
    }
    return true;
}

// The count includes the local player: 5 makes four more, at x offsets 1 to 4 from that player and
// 1 along z.
bool BootedGame::WithPlayers(int count) {
    const engine::Vector3 deck = Player::Instance()->transform().position();
    for (int i = 1; i < count; ++i)
        if (!app_.templates().Instantiate(PlayerSpawner::kPlayerNetTemplate,
                                          deck + engine::Vector3(1.0f * static_cast<float>(i), 0.0f, 1.0f),
                                          engine::kIdentityRotation))
            return false;
    return true;
}

// Stops at the first stage that fails and returns its message, so a null result means that all of
// them succeeded.
const char* BootedGame::OnBigRaft() {
    if (!InPlay()) return "the game did not start";
    if (!GrowRaftTo(500)) return "the raft did not grow";
    if (!WithSharks(3)) return "the sharks did not come";
    if (!WithPlayers(5)) return "the players were not made";
    app_.Step(120);  // the build effects die down
    return nullptr;
}

}  // namespace bench
