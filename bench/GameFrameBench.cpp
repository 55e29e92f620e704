#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <filesystem>
#include <functional>
#include <string>

#include "content/Content.hpp"
#include "engine/core/App.hpp"
#include "game/core/GameManager.hpp"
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
    EnemyManager& enemies = *EnemyManager::Instance();
    enemies.timerSpawnShark = enemies.totalTimeDead - 1.0f;
    if (!game.StepUntil([&] { return enemies.GetCountEnemyType(EnemyManager::EnemyType::Shark) >= 1; },
                        600)) {
        state.SkipWithError("no shark came");
        return;
    }
    for (auto _ : state) game.app().Step();
    state.SetLabel("starting raft, one shark (the 500-piece, 3-shark, 5-player target is <= 2 ms)");
}
BENCHMARK(BM_BootedFrameInPlayWithShark)->Unit(benchmark::kMillisecond);

}  // namespace
