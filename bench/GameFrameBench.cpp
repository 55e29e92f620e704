#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <string>

#include "content/Content.hpp"
#include "engine/core/App.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/math/Quaternion.hpp"
#include "engine/math/Vector.hpp"
#include "game/building/BasePoolingBuilding.hpp"
#include "game/building/BuildItemId.hpp"
#include "game/building/helpers/z_BuildingHelper.hpp"
#include "game/core/GameManager.hpp"
#include "game/player/PlayerSpawner.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "game/ui/WindowPopup.hpp"
#include "game/world/EnemyManager.hpp"

namespace {

// A data folder of its own, removed afterwards.
class ScratchFolder {
public:
    ScratchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "driftwood-bench-XXXXXX").string();
        if (mkdtemp(pattern.data())) path_ = pattern;
    }
    ~ScratchFolder() {
        std::error_code ignored;
        if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// The booted game, headless, stepped until `reached`; false when it never is.
class BootedGame {
public:
    BootedGame() : app_(Options(data_.path())) {
        content::RegisterAll(app_);
        app_.scenes().LoadScene(content::kBootScene);
    }
    bool StepUntil(const std::function<bool()>& reached, int frames) {
        for (int i = 0; i < frames && !reached(); ++i) app_.Step();
        return reached();
    }
    bool AtMainMenu() {
        return StepUntil(
            [] { return BaseUIManager::Instance() && IsOpen(BaseUIManager::Instance()->MainMenuWindow); },
            3000);
    }
    bool InPlay() {
        if (!AtMainMenu()) return false;
        BaseUIManager::Instance()->MainMenuWindow->Button_PlayGame();
        return StepUntil(
            [] {
                return Torvane::GameManager::Instance() &&
                       Torvane::GameManager::Instance()->gameState() == Torvane::GameState::InGame;
            },
            4000);
    }
    // Sharks are due at once until `count` swim; false when they do not come.
    bool WithSharks(int count) {
        EnemyManager& enemies = *EnemyManager::Instance();
        const auto swimming = [&] { return enemies.GetCountEnemyType(EnemyManager::EnemyType::Shark); };
        enemies.timerSpawnShark = enemies.totalTimeDead - 1.0f;
        if (!StepUntil([&] { return swimming() >= 1; }, 600)) return false;
        // The game keeps one; more come as a room's master would make them.
        while (swimming() < count) {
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
    // The starting floor grown, floor by floor in its own grid, to a raft of `count` floors.
    bool GrowRaftTo(int count) {
        using Torvane::Building::BasePoolingBuilding;
        using Torvane::Building::Enums::BuildItemId;
        constexpr float kFloorSide = 2.0f;
        const BasePoolingBuilding* first = nullptr;
        for (const auto& piece : BasePoolingBuilding::Cache())
            if (piece && piece->buildItemId == BuildItemId::Floor && piece->gameObject().activeInHierarchy())
                first = piece.get();
        if (!first) return false;
        const engine::Vector3 origin = first->transform().position();
        const engine::Vector3 across =
            first->transform().rotation() * engine::Vector3(kFloorSide, 0.0f, 0.0f);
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
    // Players beside the local one, as others in a room show on this device.
    bool WithPlayers(int count) {
        const engine::Vector3 deck = Player::Instance()->transform().position();
        for (int i = 1; i < count; ++i)
            if (!app_.templates().Instantiate(PlayerSpawner::kPlayerNetTemplate,
                                              deck + engine::Vector3(1.0f * i, 0.0f, 1.0f),
                                              engine::kIdentityRotation))
                return false;
        return true;
    }
    engine::App& app() { return app_; }

private:
    static engine::AppOptions Options(const std::filesystem::path& folder) {
        engine::AppOptions options;
        options.dataFolder = folder.string();
        options.logToStderr = false;
        return options;
    }

    ScratchFolder data_;
    engine::App app_;
};

void BM_BootedFrameAtMainMenu(benchmark::State& state) {
    BootedGame game;
    if (!game.AtMainMenu()) {
        state.SkipWithError("the main menu did not open");
        return;
    }
    for (auto _ : state) game.app().Step();
    state.SetLabel("target <= 0.2 ms");
}
BENCHMARK(BM_BootedFrameAtMainMenu)->Unit(benchmark::kMillisecond);

void BM_BootedFrameInPlay(benchmark::State& state) {
    BootedGame game;
    if (!game.InPlay()) {
        state.SkipWithError("the game did not start");
        return;
    }
    for (auto _ : state) game.app().Step();
    state.SetLabel("target <= 0.5 ms");
}
BENCHMARK(BM_BootedFrameInPlay)->Unit(benchmark::kMillisecond);

// In play with a shark swimming: sharks are due at once until one is there.
void BM_BootedFrameInPlayWithShark(benchmark::State& state) {
    BootedGame game;
    if (!game.InPlay()) {
        state.SkipWithError("the game did not start");
        return;
    }
    if (!game.WithSharks(1)) {
        state.SkipWithError("no shark came");
        return;
    }
    for (auto _ : state) game.app().Step();
    state.SetLabel("starting raft, one shark");
}
BENCHMARK(BM_BootedFrameInPlayWithShark)->Unit(benchmark::kMillisecond);

// In play on a raft of 500 floors with three sharks about and five players aboard.
void BM_BootedFrameOnBigRaft(benchmark::State& state) {
    BootedGame game;
    const char* missing = !game.InPlay()          ? "the game did not start"
                          : !game.GrowRaftTo(500) ? "the raft did not grow"
                          : !game.WithSharks(3)   ? "the sharks did not come"
                          : !game.WithPlayers(5)  ? "the players were not made"
                                                  : nullptr;
    if (missing) {
        state.SkipWithError(missing);
        return;
    }
    game.app().Step(120);  // the build effects die down
    for (auto _ : state) game.app().Step();
    state.SetLabel("target <= 2 ms");
}
BENCHMARK(BM_BootedFrameOnBigRaft)->Unit(benchmark::kMillisecond);

}  // namespace
